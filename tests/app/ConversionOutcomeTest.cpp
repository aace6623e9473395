/*
 * Checks the summary and details texts of a conversion outcome and whether it offers to convert
 * the rest. Each case builds its outcome through Outcome, which records the converted files before
 * the failed ones. The case then sets the stopped or cancelled flag it needs, so every way a batch
 * can end is compared against its exact wording.
 */
#include <gtest/gtest.h>

#include "app/ConversionOutcome.h"
#include "persist/Unicode.h"

namespace kel {
namespace {

// An outcome of `chosen` files after the given conversions and failures.
ConversionOutcome Outcome(int chosen, int converted, std::vector<std::string> failedNames = {}) {
  ConversionOutcome outcome;
  outcome.folder = "/data/q1";
  outcome.chosen = chosen;
  // Converted files all share one name and get an empty warning list, so only their count reaches
  // the summary and no detail line is added for them.
  for (int k = 0; k < converted; ++k) outcome.AddConverted(u"x.kel", {});
  for (const std::string& name : failedNames)
    outcome.AddFailed(Utf8ToUtf16(name), u"Wrong *.kel file format");
  return outcome;
}

TEST(ConversionOutcomeTest, TextSaysWhatWasConvertedAndWhatWasNot) {
  // A stop with files left: 2109 converted plus 1 failed is 2110 of the 3001 chosen, so 891
  // remain. The text therefore ends with "the rest were not" and CanGoOn is true.
  ConversionOutcome stoppedInside = Outcome(3001, 2109, {"c1500.kel"});
  stoppedInside.stopped = true;
  // Here 2 converted plus 1 failed equals the 3 chosen, so nothing is left to go on with: the text
  // has no "the rest" clause and CanGoOn is false.
  ConversionOutcome stoppedAtLast = Outcome(3, 2, {"c.kel"});
  stoppedAtLast.stopped = true;
  ConversionOutcome single = Outcome(1, 0, {"sales.kel"});
  single.stopped = true;
  ConversionOutcome cancelled = Outcome(3000, 660);
  cancelled.cancelled = true;
  // In these cases only the batch stopped with unconverted files still left can go on; completed,
  // cancelled and gone-on batches cannot.
  struct Case {
    const char* name;
    ConversionOutcome outcome;
    std::u16string text;
    bool canGoOn;
  } cases[] = {
      {"every file", Outcome(3, 3), u"Conversion completed!", false},
      {"one file", Outcome(1, 1), u"Conversion completed!", false},
      {"no chart files", Outcome(0, 0),
       u"There are no chart files (*.kel) in \"/data/q1\": nothing was converted.", false},
      {"stopped inside", stoppedInside,
       u"c1500.kel: Wrong *.kel file format.\n"
       u"2109 of 3001 files were converted before it; the rest were not.",
       true},
      {"stopped at the last file", stoppedAtLast,
       u"c.kel: Wrong *.kel file format.\n2 of 3 files were converted before it.", false},
      {"single file", single, u"sales.kel: Wrong *.kel file format.", false},
      {"cancelled", cancelled,
       u"Conversion cancelled: 660 of 3000 files were converted; the rest were not.", false},
      {"gone on past failures", Outcome(5, 3, {"b.kel", "d.kel"}),
       u"3 of 5 files were converted; 2 files failed (see the details).", false},
      {"gone on past one failure", Outcome(2, 1, {"b.kel"}),
       u"1 of 2 files were converted; 1 file failed (see the details).", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutcomeText(c.outcome), c.text);
    EXPECT_EQ(c.outcome.CanGoOn(), c.canGoOn);
  }
}

TEST(ConversionOutcomeTest, WarningsAreCountedByFileAndListedInTheDetails) {
  ConversionOutcome outcome = Outcome(4, 0);
  outcome.AddConverted(u"a.kel", {"Error reading Series1: Class TNoSuchSeries not found"});
  outcome.AddConverted(u"b.kel", {});
  outcome.AddFailed(u"c.kel", u"Empty *.kel file");
  // The newline and the control byte must come out as the escapes \n and \x01 in the details, so
  // each warning stays on one line.
  outcome.AddConverted(u"d.kel", {"Error reading Chart1: Invalid property value\n\x01", "Second"});

  EXPECT_EQ(OutcomeText(outcome),
            u"3 of 4 files were converted; 1 file failed (see the details).\n\n"
            u"Something was left out of 2 files: see the details.");
  EXPECT_EQ(OutcomeDetails(outcome),
            u"a.kel: warning: Error reading Series1: Class TNoSuchSeries not found\n"
            u"c.kel: Empty *.kel file.\n"
            u"d.kel: warning: Error reading Chart1: Invalid property value\\n\\x01\n"
            u"d.kel: warning: Second");
}

// An outcome with nothing chosen reports the no-chart-files text, and the newline in the folder
// appears there as \n.
TEST(ConversionOutcomeTest, FolderWithControlCharactersIsShownOnOneLine) {
  ConversionOutcome outcome;
  outcome.folder = "/data/q\n1";
  EXPECT_EQ(OutcomeText(outcome),
            u"There are no chart files (*.kel) in \"/data/q\\n1\": nothing was converted.");
}

}  // namespace
}  // namespace kel
