/*
 * Builds the user-facing account of a conversion batch. AddConverted and AddFailed are called once
 * per file as the batch runs, updating the counters, lastFailure and the details list. OutcomeText
 * then picks one main message from those counters in a fixed priority: no files, stopped,
 * cancelled, all converted, partly converted. It appends a note when any file had warnings.
 * OutcomeDetails joins the detail lines.
 */
#include "app/ConversionOutcome.h"

#include "platform/FailureReport.h"
#include "platform/MessageText.h"
#include "platform/Utf.h"

namespace kel {

namespace {

std::u16string Number(int n) {
  return Utf8ToUtf16(std::to_string(n));
}

// "1 file", "2 files".
std::u16string Files(int n) {
  return Number(n) + (n == 1 ? u" file" : u" files");
}

// "660 of 3000 files".
std::u16string ConvertedOfChosen(const ConversionOutcome& outcome) {
  return Number(outcome.converted) + u" of " + Files(outcome.chosen);
}

std::u16string MainText(const ConversionOutcome& outcome) {
  // An empty choice is checked first, since no other case can apply without files; the folder is
  // escaped before it is shown.
  if (outcome.chosen == 0) {
    return u"There are no chart files (*.kel) in \"" +
           Utf8ToUtf16(EscapeControlCharacters(outcome.folder)) + u"\": nothing was converted.";
  }
  if (outcome.stopped) {
    // With a single chosen file the failure line says everything, so no count follows it.
    if (outcome.chosen == 1) return outcome.lastFailure;
    // Example: 3000 chosen, 660 converted, 1 failed gives NotReached 2339, so the text ends "660
    // of 3000 files were converted before it; the rest were not."
    return outcome.lastFailure + u"\n" + ConvertedOfChosen(outcome) +
           (outcome.NotReached() > 0 ? u" were converted before it; the rest were not."
                                     : u" were converted before it.");
  }
  if (outcome.cancelled) {
    return u"Conversion cancelled: " + ConvertedOfChosen(outcome) +
           u" were converted; the rest were not.";
  }
  if (outcome.AllConverted()) return u"Conversion completed!";
  // Reached when the user went on past failures, e.g. 10 chosen, 8 converted, 2 failed: "8 of 10
  // files were converted; 2 files failed (see the details)."
  return ConvertedOfChosen(outcome) + u" were converted; " + Files(outcome.failed) +
         u" failed (see the details).";
}

}  // namespace

void ConversionOutcome::AddConverted(std::u16string_view name,
                                     const std::vector<std::string>& warnings) {
  ++converted;
  // A file without warnings adds no detail line and is not counted in filesWithWarnings.
  if (warnings.empty()) return;
  ++filesWithWarnings;
  // The file counts once in filesWithWarnings, but each warning gets its own detail line.
  for (const std::string& warning : warnings) {
    details.push_back(std::u16string(name) + u": warning: " +
                      Utf8ToUtf16(EscapeControlCharacters(warning)));
  }
}

void ConversionOutcome::AddFailed(std::u16string_view name, std::u16string_view message) {
  ++failed;
  // Overwritten on every failure, so it holds the latest one, which is what a stopped batch
  // reports.
  lastFailure = std::u16string(name) + u": " + FailureReportText(message);
  details.push_back(lastFailure);
}

std::u16string OutcomeText(const ConversionOutcome& outcome) {
  std::u16string text = MainText(outcome);
  if (outcome.filesWithWarnings > 0) {
    text += u"\n\nSomething was left out of " + Files(outcome.filesWithWarnings) +
            u": see the details.";
  }
  return text;
}

std::u16string OutcomeDetails(const ConversionOutcome& outcome) {
  std::u16string text;
  for (const std::u16string& line : outcome.details) {
    // The separator goes only between lines, so there is no leading or trailing newline, and empty
    // details give empty text.
    if (!text.empty()) text += u'\n';
    text += line;
  }
  return text;
}

}  // namespace kel
