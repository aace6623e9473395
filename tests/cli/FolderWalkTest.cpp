// Finding the chart files of a folder argument, one level deep or with its
// subfolders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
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

// Runs `walk` in a child process without root's right to read every
// folder; true when it returned true.
bool WalkedWithoutPrivileges(const std::string& root, const std::function<bool()>& walk) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      if (::chmod(root.c_str(), 0755) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(2);
    }
    ::_exit(walk() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FolderWalkTest, AnUnreadableSubfolderIsOneFailureAndTheWalkGoesOn) {
  ASSERT_EQ(::chmod((folder / "a").c_str(), 0), 0);
  const std::string a = folder / "a";
  EXPECT_TRUE(WalkedWithoutPrivileges(folder.Path(), [&] {
    const std::vector<FoundChart> found = FindChartFiles(folder.Path(), true);
    return found.size() == 4 && found[1].relative == "a" &&
           found[1].failure == "Cannot open folder \"" + a + "\". Permission denied" &&
           found[3].relative == "b/2.kel";
  }));
  ::chmod(a.c_str(), 0755);
}

}  // namespace
}  // namespace kel
