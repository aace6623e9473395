/*
 * Checks AreSameFile, which compares two paths by the file they lead to, and FollowLinks, which
 * follows symbolic links to the last path they reach and reports when the way leads through an
 * open-file link such as /proc/self/fd.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/FileIdentity.h"
#include "platform/Path.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

TEST(AreSameFileTest, FollowsLinksAndOtherSpellings) {
  test::TempFolder folder;
  test::WriteFile(folder / "chart.kel", "chart");
  test::WriteFile(folder / "other.kel", "chart");
  ASSERT_EQ(::symlink((folder / "chart.kel").c_str(), (folder / "soft.txt").c_str()), 0);
  ASSERT_EQ(::link((folder / "chart.kel").c_str(), (folder / "hard.txt").c_str()), 0);
  // Another spelling, a symbolic link and a hard link all count as the same file. Equal contents
  // do not, and a missing file matches nothing, not even itself.
  const struct {
    std::string first;
    std::string second;
    bool same;
  } cases[] = {
      {folder / "chart.kel", folder / "chart.kel", true},
      {folder / "chart.kel", folder.Path() + "/./chart.kel", true},
      {folder / "chart.kel", folder / "soft.txt", true},
      {folder / "chart.kel", folder / "hard.txt", true},
      {folder / "chart.kel", folder / "other.kel", false},
      {folder / "chart.kel", folder / "missing.txt", false},
      {folder / "missing.txt", folder / "missing.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " " + c.second);
    EXPECT_EQ(AreSameFile(c.first, c.second), c.same);
  }
}

TEST(FollowLinksTest, EndsWhereTheLastLinkLeadsAndTellsOfOpenFileLinks) {
  test::TempFolder folder;
  // The temporary folder may itself be reached through links, so expected ends are built from its
  // resolved name.
  const std::string real = ResolvedFolderName(folder.Path());
  ASSERT_EQ(::mkdir((folder / "sub").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("sub", (folder / "dir").c_str()), 0);
  // Relative links are read from the link's own folder: dir/first leads up to next, which leads on
  // to a file that need not exist.
  ASSERT_EQ(::symlink("../next", (folder / "sub/first").c_str()), 0);
  ASSERT_EQ(::symlink("sub/missing.txt", (folder / "next").c_str()), 0);
  ASSERT_EQ(::symlink("/proc/self/fd/1", (folder / "out").c_str()), 0);
  const struct {
    std::string path;
    std::string end;
    bool openFile;
  } cases[] = {
      {folder / "plain.txt", real + "/plain.txt", false},
      {folder / "dir/first", real + "/sub/missing.txt", false},
      {folder / "out", "", true},
      {"/dev/fd/0", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const LinkEnd end = FollowLinks(c.path);
    EXPECT_EQ(end.throughOpenFileLink, c.openFile);
    // The folders stay as the links write them.
    const PathParts parts = SplitPath(end.path);
    // Open-file links have no end path to compare. Other ends are compared after resolving their
    // folder part, since that part keeps the spelling the links gave it.
    if (!c.openFile)
      EXPECT_EQ(JoinPath(ResolvedFolderName(std::string(parts.folder)), parts.name), c.end);
  }
}

}  // namespace
}  // namespace kel
