// kelconv's options as the user meets them: the usage text, the manual page
// and the bash completion list the same ones, the completion offers what
// each place takes, and the options of this front end do what they say.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/OptionTable.h"
#include "cli/UsageText.h"
#include "tests/cli/ShellRun.h"
#include "tests/cli/SmallChart.h"
#include "tests/cli/TerminalRun.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

// A name as the manual page's source writes it: every '-' as "\-".
std::string RoffName(std::string_view name) {
  std::string roff;
  // Each '-' turns into the two characters backslash and minus, so "--no-data" gives \-\-no\-data,
  // the form in which the tag words are compared.
  for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

// The words of the tag lines of the manual page (the line after each .TP).
std::vector<std::set<std::string>> ManPageTags() {
  std::istringstream page(test::ReadFile(KEL_MAN_PAGE));
  std::vector<std::set<std::string>> tags;
  bool tagNext = false;
  for (std::string line; std::getline(page, line);) {
    if (tagNext) {
      // Quotes become spaces so a quoted piece splits into bare words: a tag line .BR \-o ", "
      // \-\-output\-dir yields the words .BR, \-o, "," and \-\-output\-dir.
      std::replace(line.begin(), line.end(), '"', ' ');
      std::istringstream words(line);
      tags.emplace_back(std::istream_iterator<std::string>(words),
                        std::istream_iterator<std::string>());
    }
    // The flag is set only after the current line has been handled, so just the line right after
    // ".TP" becomes a tag; a line ".TP " with a trailing space does not count.
    tagNext = line == ".TP";
  }
  return tags;
}

bool HasTagWith(const std::vector<std::set<std::string>>& tags,
                const std::vector<std::string>& words) {
  // True when one single tag line holds every word, so an option's short and long names must share
  // a line. With an empty word list this holds as soon as the page has any tag.
  return std::any_of(tags.begin(), tags.end(), [&](const std::set<std::string>& tag) {
    return std::all_of(words.begin(), words.end(), [&](auto& w) { return tag.count(w) > 0; });
  });
}

class KelconvOptionsTest : public ::testing::Test {
 protected:
  test::ShellRun Kelconv(const std::vector<std::string>& arguments, const std::string& env = "") {
    // `env` is pasted in front of the command as it stands, so callers end it with a space or "&&
    // ", as in "VAR=value " or "cd dir && ".
    return test::RunShell(env + test::KelconvCommand(arguments), folder);
  }

  // What the bash completion offers for the command line `words` (the last
  // one being completed), run in `folder`, sorted.
  std::set<std::string> Complete(const std::vector<std::string>& words) {
    std::string array;
    // `words` must not be empty: its size minus one becomes COMP_CWORD, the index of the word
    // being completed, so "kelconv --out" gives COMP_CWORD=1.
    for (const std::string& word : words) array += " " + test::ShellQuote(word);
    const std::string script = "source " + test::ShellQuote(KEL_BASH_COMPLETION) +
                               "; COMP_WORDS=(" + array +
                               "); COMP_CWORD=" + std::to_string(words.size() - 1) +
                               "; _kelconv; printf '%s\\n' \"${COMPREPLY[@]}\"";
    // The completion runs inside folder/place, so file and folder offers come from there; a test
    // must create that folder before it calls this.
    const test::ShellRun run = test::RunShell(
        "cd " + test::ShellQuote(folder / "place") + " && bash -c " + test::ShellQuote(script),
        folder);
    EXPECT_EQ(run.err, "");
    std::set<std::string> offered;
    std::istringstream lines(run.out);
    // Empty lines are dropped, so an empty COMPREPLY gives an empty set. The set also hides the
    // order of the offers and any duplicate.
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) offered.insert(line);
    return offered;
  }

  test::TempFolder folder;
};

TEST_F(KelconvOptionsTest, EveryOptionAndCommandIsInTheHelpManualAndCompletion) {
  // Complete changes into this folder, which must exist.
  ASSERT_EQ(::mkdir((folder / "place").c_str(), 0755), 0);
  const std::string help = Kelconv({"--help"}).out;
  const auto tags = ManPageTags();
  // For each option row: the help text holds its synopsis, one manual tag names all its names, and
  // completing each name offers it.
  for (const OptionRow& option : OptionRows()) {
    SCOPED_TRACE(std::string(option.Name()));
    EXPECT_NE(help.find(OptionSynopsis(option)), std::string::npos);
    std::vector<std::string> manWords;
    for (const std::string_view name : {option.shortName, option.longName})
      if (!name.empty()) manWords.push_back(RoffName(name));
    EXPECT_TRUE(HasTagWith(tags, manWords));
    for (const std::string_view name : {option.shortName, option.longName}) {
      if (!name.empty()) {
        // count == 1 shows only that the name is among the offers, not that it is the only one.
        EXPECT_EQ(Complete({"kelconv", std::string(name)}).count(std::string(name)), 1u);
      }
    }
  }
  for (const CommandRow& command : CommandRows()) {
    // A row with an empty name has no word to look for in the help, the page or the completion.
    if (command.name.empty()) continue;
    SCOPED_TRACE(std::string(command.name));
    // The trailing space requires the command word to be followed by more text in the usage line.
    EXPECT_NE(help.find("kelconv " + std::string(command.name) + " "), std::string::npos);
    EXPECT_TRUE(HasTagWith(tags, {RoffName(command.name)}));
    EXPECT_EQ(Complete({"kelconv", std::string(command.name)}).count(std::string(command.name)),
              1u);
  }
}

TEST_F(KelconvOptionsTest, CompletionOffersWhatEachPlaceTakes) {
  ASSERT_EQ(::mkdir((folder / "place").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((folder / "place/sub").c_str(), 0755), 0);
  // The mix of a.kel, B.KEL, notes.txt and sub tells apart offers of chart files (any case of the
  // extension), of any file and of folders only.
  test::WriteFile(folder / "place/a.kel", "");
  test::WriteFile(folder / "place/B.KEL", "");
  test::WriteFile(folder / "place/notes.txt", "");
  using Words = std::vector<std::string>;
  using Offer = std::set<std::string>;
  const struct {
    Words words;
    Offer offered;
  } cases[] = {
      {{"kelconv", "--out"}, {"--output-dir"}},
      {{"kelconv", "-r", "--no"}, {"--no-data", "--no-user-options"}},
      {{"kelconv", "--export", "j"}, {"json"}},
      {{"kelconv", "--export", "xml,h"}, {"xml,html"}},
      // --export=j, as bash splits it.
      {{"kelconv", "--export", "=", "j"}, {"json"}},
      {{"kelconv", "--output-dir", "="}, {"sub"}},
      {{"kelconv", "-o", ""}, {"sub"}},
      {{"kelconv", "--output-dir", "s"}, {"sub"}},
      {{"kelconv", "--report", "n"}, {"notes.txt"}},
      {{"kelconv", "-j", ""}, {}},
      // Paths: folders and chart files; the commands only in the first place.
      {{"kelconv", ""}, {"sub", "a.kel", "B.KEL", "check", "preview", "to-binary", "to-text"}},
      {{"kelconv", "-r", ""}, {"sub", "a.kel", "B.KEL"}},
      {{"kelconv", "to"}, {"to-binary", "to-text"}},
      // A command's own options and arguments.
      {{"kelconv", "check", "--no"}, {}},
      {{"kelconv", "check", "--rep"}, {"--report"}},
      {{"kelconv", "to-text", "n"}, {"notes.txt"}},
      {{"kelconv", "to-binary", "--s"}, {}},
  };
  for (const auto& c : cases) {
    // Every case has at least two words, so the word before the last always exists.
    SCOPED_TRACE(c.words.back() + " after " + c.words[c.words.size() - 2]);
    EXPECT_EQ(Complete(c.words), c.offered);
  }
}

TEST_F(KelconvOptionsTest, ShortHelpAndVersionAreTheLongOnes) {
  const test::ShellRun help = Kelconv({"-h"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, Kelconv({"--help"}).out);
  // -h and --help both print exactly UsageText().
  EXPECT_EQ(help.out, UsageText());
  const test::ShellRun version = Kelconv({"-V"});
  EXPECT_EQ(version.status, 0);
  // KEL_VERSION is a string literal, so it joins the two literals around it at compile time.
  EXPECT_EQ(version.out, "kelconv " KEL_VERSION "\n");
}

TEST_F(KelconvOptionsTest, MistakesOnTheCommandLineAreNamed) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--export=", "a.kel"}, "--export needs a value, not an empty one"},
      {{"--export", "", "a.kel"}, "--export needs a value, not an empty one"},
      {{"-o", "", "a.kel"}, "--output-dir needs a value, not an empty one"},
      {{"--report=", "a.kel"}, "--report needs a value, not an empty one"},
      {{"--files-from", ""}, "--files-from needs a value, not an empty one"},
      {{"-j", "", "a.kel"}, "--jobs needs a value, not an empty one"},
      {{"-o", "x", "-o", "y", "a.kel"}, "--output-dir given more than once"},
      {{"a.kel", "check"}, "the command check must come first"},
      {{"check", "--no-data", "a.kel"}, "--no-data does not go with check"},
      {{"check", "-o", "out", "a.kel"}, "--output-dir does not go with check"},
      {{"to-text", "-r", "a.kel"}, "--recursive does not go with to-text"},
      {{"to-binary", "a.kel", "b.kel", "c.kel"}, "to-binary needs IN and at most one OUT"},
      {{"to-text"}, "to-text needs IN and at most one OUT"},
      {{"-q", "--verbose", "a.kel"}, "--quiet and --verbose do not go together"},
      {{"-h", "a.kel"}, "--help takes no other argument"},
      {{"-V", "-r"}, "--version takes no other argument"},
      {{"-x", "a.kel"}, "unknown option -x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const test::ShellRun run = Kelconv(c.arguments);
    // Every command-line mistake ends with status 2 and names itself, followed by the hint to run
    // --help.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kelconv: " + c.message + "\nTry 'kelconv --help'.\n");
  }
}

TEST_F(KelconvOptionsTest, ACommandWordAfterDashesOrAsAValueIsNoCommand) {
  // The chart is stored under the name "check" so that the command word doubles as a file name.
  test::WriteFile(folder / "check", test::BinaryChart());
  const std::string cd = "cd " + test::ShellQuote(folder.Path()) + " && ";
  const test::ShellRun afterDashes = Kelconv({"--no-data", "--", "check"}, cd);
  EXPECT_EQ(afterDashes.status, 0);
  EXPECT_EQ(afterDashes.err, "");
  // After "--" the word is a path, so the chart "check" converts to check.txt.
  EXPECT_EQ(test::ReadFile(folder / "check.txt"), test::kConvertedText);

  const test::ShellRun asValue = Kelconv({"--report", "to-text", "--", "check"}, cd);
  EXPECT_EQ(asValue.status, 0);
  EXPECT_EQ(asValue.err, "");
  // "to-text" is taken as the value of --report, so a report by that name appears, and "check"
  // after "--" is again a file.
  EXPECT_TRUE(std::filesystem::exists(folder / "to-text"));
}

TEST_F(KelconvOptionsTest, ToTextWritesStandardOutputWhenOutIsLeftOut) {
  test::WriteFile(folder / "in.kel", test::BinaryChart());
  const test::ShellRun toText = Kelconv({"to-text", folder / "in.kel"});
  EXPECT_EQ(toText.status, 0);
  EXPECT_EQ(toText.out, test::kChartText);
  EXPECT_EQ(toText.err, "");

  const test::ShellRun toBinary =
      Kelconv({"to-binary", "-"}, "<" + test::ShellQuote(folder / "in.kel") + " ");
  EXPECT_EQ(toBinary.status, 0);
  EXPECT_EQ(toBinary.out, test::BinaryChart());
}

TEST_F(KelconvOptionsTest, ToBinaryRefusesToWriteOnATerminal) {
  test::WriteFile(folder / "in.kel", test::BinaryChart());
  const test::TerminalRun refused = test::KelconvOnTerminal({"to-binary", folder / "in.kel"});
  EXPECT_EQ(refused.status, 2);
  // The terminal turns each "\n" into "\r\n", which is why the message lines end in "\r\n".
  EXPECT_EQ(refused.received,
            "kelconv: to-binary does not write to a terminal; give OUT or redirect the "
            "output\r\nTry 'kelconv --help'.\r\n");
  // The text form is for reading there.
  const test::TerminalRun shown = test::KelconvOnTerminal({"to-text", folder / "in.kel"});
  EXPECT_EQ(shown.status, 0);
  // The text already ends its lines in "\r\n", and the terminal turns each "\n" into "\r\n", so
  // "end\r\n" arrives as "end\r\r\n".
  EXPECT_EQ(shown.received, "object TChart\r\r\n  Width = 400\r\r\nend\r\r\n");
}

TEST_F(KelconvOptionsTest, NoUserOptionsMakesTheOutputIndependentOfTheOptionsFile) {
  ASSERT_EQ(::mkdir((folder / "config").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((folder / "config/kelchart").c_str(), 0755), 0);
  test::WriteFile(folder / "config/kelchart/options",
                  "DefaultPalette=3\nDefaultCanvas=TMyCanvas\n");
  test::WriteFile(folder / "chart.kel", test::BinaryChart());
  // With XDG_CONFIG_HOME pointing here, the options file is read from config/kelchart/options. The
  // trailing space keeps the assignment apart from the command.
  const std::string env = "XDG_CONFIG_HOME=" + test::ShellQuote(folder / "config") + " ";

  ASSERT_EQ(Kelconv({folder / "chart.kel"}, env).status, 0);
  const std::string withOptions = test::ReadFile(folder / "chart.txt");
  EXPECT_NE(withOptions.find("  DefaultCanvas = 'TMyCanvas'\r\n"), std::string::npos);
  // DefaultPalette=3 in the options file shows up in the text as ColorPaletteIndex = 3.
  EXPECT_NE(withOptions.find("  ColorPaletteIndex = 3\r\n"), std::string::npos);

  ASSERT_EQ(Kelconv({"--no-user-options", folder / "chart.kel"}, env).status, 0);
  // With --no-user-options the same chart gives exactly kConvertedText, just as if no options file
  // existed.
  EXPECT_EQ(test::ReadFile(folder / "chart.txt"), test::kConvertedText);
}

}  // namespace
}  // namespace kel
