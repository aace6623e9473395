/*
 * Tests RefuseClashingOutputs, which takes each input with its output stem and returns, for each
 * input, either nothing or a "Cannot write file" message. The fixture makes a folder "sub" and a
 * symbolic link "link" to it, so the same file can be named in two ways. Refusals turns the
 * results into strings, with "" where there is none. The cases cover outputs shared by several
 * inputs, outputs that are also inputs, and links that lead to another output.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/BatchOutputPlan.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

// The refusal of each input with its outputs beside it, "" where there is
// none.
std::vector<std::string> Refusals(const std::vector<std::string>& inputs,
                                  const ConversionOptions& options = {}) {
  std::vector<PlannedConversion> conversions;
  for (const std::string& input : inputs) conversions.push_back({input, ChartOutputStem(input)});
  std::vector<std::string> refusals;
  // One result comes back for each planned conversion, in input order, so the refusals line up
  // with the inputs.
  for (const auto& refusal : RefuseClashingOutputs(conversions, options))
    refusals.push_back(refusal.value_or(""));
  return refusals;
}

std::string Refusal(const std::string& output, const std::string& reason) {
  return "Cannot write file \"" + output + "\": " + reason;
}

class BatchOutputPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkdir((folder / "sub").c_str(), 0755), 0);
    // "link" points to "sub", so folder/link/e.txt and folder/sub/e.txt are the same file.
    ASSERT_EQ(::symlink((folder / "sub").c_str(), (folder / "link").c_str()), 0);
  }

  test::TempFolder folder;
};

TEST_F(BatchOutputPlanTest, InputsThatWriteTheSameOutputFailBoth) {
  const std::string a = folder / "a.kel";
  // Extensions that differ only in case, and the linked spelling of the folder, give two inputs
  // that write one file, and each refusal names the other input. An input spelled without its
  // extension, or with "/./", is the same input as a, so the pair does not clash. With three
  // writers, the later two are each told of a and a is told of the second.
  const struct {
    const char* title;
    std::vector<std::string> inputs;
    std::vector<std::string> refusals;
  } cases[] = {
      {"different names", {a, folder / "b.kel"}, {"", ""}},
      {"extensions differing in case",
       {a, folder / "a.KEL"},
       {Refusal(folder / "a.txt", "it is also written from \"" + folder / "a.KEL" + "\""),
        Refusal(folder / "a.txt", "it is also written from \"" + a + "\"")}},
      {"another spelling of the folder",
       {folder / "sub/e.kel", folder / "link/e.KEL"},
       {Refusal(folder / "sub/e.txt", "it is also written from \"" + folder / "link/e.KEL" + "\""),
        Refusal(folder / "link/e.txt",
                "it is also written from \"" + folder / "sub/e.kel" + "\"")}},
      {"a path without its extension names the same input", {a, folder / "a"}, {"", ""}},
      {"one input listed twice", {a, folder.Path() + "/./a.kel"}, {"", ""}},
      {"three writers, each told of another",
       {a, folder / "a.KEL", folder / "a.Kel"},
       {Refusal(folder / "a.txt", "it is also written from \"" + folder / "a.KEL" + "\""),
        Refusal(folder / "a.txt", "it is also written from \"" + a + "\""),
        Refusal(folder / "a.txt", "it is also written from \"" + a + "\"")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(Refusals(c.inputs), c.refusals);
  }
}

TEST_F(BatchOutputPlanTest, AnOutputThatIsAnInputFailsItsWriterWhereverTheInputStands) {
  test::WriteFile(folder / "d.txt", "object TChart\nend\n");
  test::WriteFile(folder / "a.txt", "object TChart\nend\n");
  // The input l.kel is a link to a.txt, which is a.kel's output.
  ASSERT_EQ(::symlink("a.txt", (folder / "l.kel").c_str()), 0);
  // A link that leads nowhere yet: writing o.txt would make c.txt.
  ASSERT_EQ(::symlink("c.txt", (folder / "o.txt").c_str()), 0);
  const std::string d = folder / "d.kel";
  // d.kel writes d.txt, which is itself an input, so d.kel's refusal names that input, and d.txt's
  // own conversion, whose output would overwrite it, is refused as "the input file" whichever
  // comes first. Through l.kel only a.kel is refused. Writing o.txt would make c.txt, so o.kel and
  // c.kel clash even though their output names differ.
  const struct {
    const char* title;
    std::vector<std::string> inputs;
    std::vector<std::string> refusals;
  } cases[] = {
      {"the input comes later",
       {d, folder / "d.txt"},
       {Refusal(folder / "d.txt", "it is the input \"" + folder / "d.txt" + "\""),
        Refusal(folder / "d.txt", "it is the input file")}},
      {"the input comes earlier, and is its own output",
       {folder / "d.txt", d},
       {Refusal(folder / "d.txt", "it is the input file"),
        Refusal(folder / "d.txt", "it is the input \"" + folder / "d.txt" + "\"")}},
      {"the input is a link to the output",
       {folder / "a.kel", folder / "l.kel"},
       {Refusal(folder / "a.txt", "it is the input \"" + folder / "l.kel" + "\""), ""}},
      {"the output is a link to where another input writes",
       {folder / "o.kel", folder / "c.kel"},
       {Refusal(folder / "o.txt", "it is also written from \"" + folder / "c.kel" + "\""),
        Refusal(folder / "c.txt", "it is also written from \"" + folder / "o.kel" + "\"")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(Refusals(c.inputs), c.refusals);
  }
}

}  // namespace
}  // namespace kel
