// kelconv -o and -r: outputs under a folder of their own, with the structure
// below each folder argument, and the words for the common mistakes of a
// batch (a path that names nothing, a folder without charts, standard
// input).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/cli/ShellRun.h"
#include "tests/cli/SmallChart.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

// Each test gets its own TempFolder. Kelconv runs the program after a cd into that folder, so
// relative arguments such as "archive" or "out/new" name paths inside it, and the messages echo
// them exactly as given.
class KelconvOutputDirTest : public ::testing::Test {
 protected:
  // The optional input is a path whose file becomes standard input through a shell "<"
  // redirection. An empty string adds no redirection, so the program then inherits the test's own
  // standard input.
  test::ShellRun Kelconv(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::string command = test::KelconvCommand(arguments);
    // ShellQuote keeps a temporary path with spaces or shell characters as one word, both here and
    // in the cd below.
    if (!input.empty()) command += " <" + test::ShellQuote(input);
    return test::RunShell("cd " + test::ShellQuote(folder.Path()) + " && " + command, folder);
  }

  // Folders are made in the order given, so a parent must come before its child, e.g. "archive"
  // before "archive/sub". A failing ASSERT inside this void helper returns only from the helper;
  // the test goes on but is marked failed.
  void MakeFolders(const std::vector<std::string>& names) {
    for (const std::string& name : names)
      ASSERT_EQ(::mkdir((folder / name).c_str(), 0755), 0) << name;
  }

  // Every file below `dir` (by its path relative to `dir`) with its content.
  std::map<std::string, std::string> Tree(const std::string& dir) {
    // Keys are paths relative to `dir`, so trees under different roots compare equal. std::map
    // sorts them, so the directory's iteration order does not matter.
    std::map<std::string, std::string> tree;
    // The default recursive_directory_iterator does not descend through directory symlinks, so
    // "archive/sub/up" (pointing at "..") is neither followed nor, being no regular file,
    // recorded.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / dir)) {
      if (entry.is_regular_file())
        tree[std::filesystem::relative(entry.path(), folder / dir)] = test::ReadFile(entry.path());
    }
    return tree;
  }

  test::TempFolder folder;
};

// The inputs cover a nested folder, a hidden folder, a hidden chart, a symlink back up the tree
// and a loose file argument. The expected tree shows which of them become outputs.
TEST_F(KelconvOutputDirTest, OutputsGoUnderTheFolderWithTheStructureBelowEachFolderArgument) {
  MakeFolders({"archive", "archive/sub", "archive/sub/deeper", "archive/.hidden"});
  for (const char* chart : {"archive/a.kel", "archive/sub/b.kel", "archive/sub/deeper/c.kel",
                            "archive/.hidden/d.kel", "archive/sub/.e.kel", "single.kel"})
    test::WriteFile(folder / chart, test::BinaryChart());
  ASSERT_EQ(::symlink("..", (folder / "archive/sub/up").c_str()), 0);
  // The snapshot is taken after the symlink exists, so the later comparison checks only for files
  // the run would add.
  const std::map<std::string, std::string> archive = Tree("archive");

  // "out/new" does not exist yet, so the run must create both levels.
  const test::ShellRun recursive = Kelconv({"-r", "-o", "out/new", "archive", "single.kel"});
  EXPECT_EQ(recursive.status, 0);
  EXPECT_EQ(recursive.err, "");
  const std::string text = test::kConvertedText;
  // The folder argument's own name ("archive") is not in the output paths. ".hidden/d.kel" and
  // "sub/.e.kel" give nothing, so names starting with a dot are skipped. Nothing comes through
  // "sub/up" either, and single.kel lands directly in "new".
  EXPECT_EQ(Tree("out"), (std::map<std::string, std::string>{{"new/a.txt", text},
                                                             {"new/sub/b.txt", text},
                                                             {"new/sub/deeper/c.txt", text},
                                                             {"new/single.txt", text}}));
  // Nothing is written beside the inputs.
  EXPECT_EQ(Tree("archive"), archive);

  // One level deep without -r.
  const test::ShellRun flat = Kelconv({"--output-dir", "flat", "archive"});
  // Without -r only the charts directly in "archive" are taken, so a.kel is the only output.
  EXPECT_EQ(flat.status, 0);
  EXPECT_EQ(Tree("flat"), (std::map<std::string, std::string>{{"a.txt", text}}));
}

// p/s.kel and q/s.kel would both become out/s.txt. Each input gets its own line naming the other,
// and "out" is never created, so the clash is found before any folder or file is made.
TEST_F(KelconvOutputDirTest, InputsThatWouldMeetUnderTheFolderFailBeforeAnyWrite) {
  MakeFolders({"p", "q"});
  test::WriteFile(folder / "p/s.kel", test::BinaryChart());
  test::WriteFile(folder / "q/s.kel", test::BinaryChart());
  const test::ShellRun run = Kelconv({"-o", "out", "p/s.kel", "q/s.kel"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "p/s.kel: Cannot write file \"out/s.txt\": it is also written from \"q/s.kel\"\n"
            "q/s.kel: Cannot write file \"out/s.txt\": it is also written from \"p/s.kel\"\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));

  // Two folder arguments whose charts have the same names below them meet too.
  const test::ShellRun folders = Kelconv({"-o", "out", "p", "q"});
  // Two folder arguments also flatten into the top of "out", so their s.kel files meet there. The
  // run again fails before creating anything.
  EXPECT_EQ(folders.status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));

  // Below a folder argument that holds both, -r keeps them apart.
  const test::ShellRun apart = Kelconv({"-r", "-o", "out", "."});
  // With -r on ".", the structure below "." is kept, giving out/p/s.txt and out/q/s.txt, and
  // nothing clashes.
  EXPECT_EQ(apart.status, 0);
  EXPECT_EQ(apart.err, "");
  EXPECT_TRUE(std::filesystem::exists(folder / "out/p/s.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "out/q/s.txt"));
}

TEST_F(KelconvOutputDirTest, AFileInTheWayOfTheFolderFailsEachInput) {
  test::WriteFile(folder / "a.kel", test::BinaryChart());
  test::WriteFile(folder / "taken", "a file");
  // "taken" is a regular file, so making "taken/out" fails with the system's "Not a directory"
  // text, reported against the input.
  const test::ShellRun run = Kelconv({"-o", "taken/out", "a.kel"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "a.kel: Cannot create folder \"taken/out\". Not a directory\n");
  // The failure leaves the file that blocked the folder untouched.
  EXPECT_EQ(test::ReadFile(folder / "taken"), "a file");
}

TEST_F(KelconvOutputDirTest, StandardInputInABatchNeedsTheOutputFolder) {
  test::WriteFile(folder / "a.kel", test::BinaryChart());
  // The second argument is redirected to standard input, so "-" reads a.kel's bytes. Without -o
  // there is no file name to derive outputs from, so the run is refused.
  const test::ShellRun refused = Kelconv({"-"}, folder / "a.kel");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "-: standard input has no name for its outputs: give -o DIR (they are then named "
            "stdin.txt and so on)\n");

  // With -o, the standard input's output is named stdin.txt and sits beside a.txt from the named
  // file.
  const test::ShellRun converted = Kelconv({"-o", "out", "-", "a.kel"}, folder / "a.kel");
  EXPECT_EQ(converted.status, 0);
  EXPECT_EQ(converted.err, "");
  EXPECT_EQ(Tree("out"), (std::map<std::string, std::string>{{"stdin.txt", test::kConvertedText},
                                                             {"a.txt", test::kConvertedText}}));
  // A check needs no names.
  EXPECT_EQ(Kelconv({"check", "-"}, folder / "a.kel").status, 0);
}

// Paths that name nothing fail with exit status 1. Empty folders only warn, with status 0.
TEST_F(KelconvOutputDirTest, PathsThatNameNothingAndFoldersWithoutCharts) {
  MakeFolders({"empty", "notes", "notes/sub"});
  test::WriteFile(folder / "notes/sub/read.me", "");
  test::WriteFile(folder / "chart.kel", test::BinaryChart());
  // Each case gives the arguments, the expected exit status and the exact standard error text.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"nosuch"}, 1, "nosuch: No such file or directory\n"},
      {{"nosuch.txt"}, 1, "nosuch.txt: No such file or directory\n"},
      {{"nosuchdir/"}, 1, "nosuchdir/: No such file or directory\n"},
      // A name without extension still finds its chart file.
      {{"chart"}, 0, ""},
      {{"empty"}, 0, "empty: warning: no *.kel file in this folder\n"},
      {{"-r", "notes"}, 0, "notes: warning: no *.kel file in this folder or its subfolders\n"},
  };
  for (const auto& c : cases) {
    // The last argument labels the case, so the "-r notes" case is traced as "notes".
    SCOPED_TRACE(c.arguments.back());
    const test::ShellRun run = Kelconv(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
  // The "chart" case found chart.kel even though the argument had no extension, and it wrote
  // chart.txt beside it.
  EXPECT_EQ(test::ReadFile(folder / "chart.txt"), test::kConvertedText);
}

}  // namespace
}  // namespace kel
