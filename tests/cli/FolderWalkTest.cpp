// Finding the chart files of a folder argument, one level deep or with its
// subfolders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/FolderWalk.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

std::vector<std::string> Relatives(const std::vector<FoundChart>& found) {
  std::vector<std::string> relatives;
  for (const FoundChart& chart : found) {
    EXPECT_FALSE(chart.failure) << *chart.failure;
    relatives.push_back(chart.relative);
  }
  return relatives;
}

class FolderWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"b", "a", "a/z", ".hidden", "b/sub.kel"})
      ASSERT_EQ(::mkdir((folder / dir).c_str(), 0755), 0) << dir;
    for (const char* file : {"top.kel", "b/2.kel", "b/1.KEL", "a/z/deep.kel", "a/notes.txt",
                             "a/.secret.kel", ".hidden/x.kel"})
      test::WriteFile(folder / file, "");
    // A link to a folder above: followed, it would loop for ever.
    ASSERT_EQ(::symlink(folder.Path().c_str(), (folder / "a/loop").c_str()), 0);
    // A link to a chart file is a chart file of the folder.
    ASSERT_EQ(::symlink((folder / "top.kel").c_str(), (folder / "a/link.kel").c_str()), 0);
  }

  test::TempFolder folder;
};

TEST_F(FolderWalkTest, OneLevelFindsTheFolderItsOwnChartFiles) {
  EXPECT_EQ(Relatives(FindChartFiles(folder.Path(), false)), std::vector<std::string>{"top.kel"});
}

TEST_F(FolderWalkTest, RecursiveWalksSubfoldersInSortedOrderWithoutLinksOrHiddenEntries) {
  const std::vector<FoundChart> found = FindChartFiles(folder.Path(), true);
  EXPECT_EQ(Relatives(found), (std::vector<std::string>{"top.kel", "a/link.kel", "a/z/deep.kel",
                                                        "b/1.KEL", "b/2.kel"}));
  ASSERT_EQ(found.size(), 5u);
  EXPECT_EQ(found[2].path, folder / "a/z/deep.kel");
}

TEST_F(FolderWalkTest, AnUnreadableSubfolderIsOneFailureAndTheWalkGoesOn) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  ASSERT_EQ(::chmod((folder / "a").c_str(), 0), 0);
  const std::vector<FoundChart> found = FindChartFiles(folder.Path(), true);
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[1].relative, "a");
  EXPECT_EQ(found[1].failure, "Cannot open folder \"" + folder / "a" + "\". Permission denied");
  EXPECT_EQ(found[3].relative, "b/2.kel");
  ::chmod((folder / "a").c_str(), 0755);
}

}  // namespace
}  // namespace kel
