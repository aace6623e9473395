// What one press of the button (or one drop) came to, told to the user as
// it is: how many of the chosen chart files were converted, the failure that
// stopped the batch, a cancel, and what the reader had to leave out.
#pragma once

#include <string>
#include <vector>

namespace kel {

struct ConversionOutcome {
  // The folder chosen, or the one holding the chosen file: where the outputs
  // go. A platform path.
  std::string folder;
  int chosen = 0;  // chart files chosen
  int converted = 0;
  int failed = 0;
  int filesWithWarnings = 0;
  bool stopped = false;    // the last failure stopped the batch
  bool cancelled = false;  // the user stopped the batch
  // "NAME: MESSAGE." of the last failed file.
  std::u16string lastFailure;
  // One line per failure ("NAME: MESSAGE.") and per dropped entry
  // ("NAME: warning: MESSAGE"), in the batch's order.
  std::vector<std::u16string> details;
  // The PNG bytes of a picture shown beside the text: the preview of the one
  // converted chart; empty for none.
  std::string picture;

  // Counts the file `name` as converted with the reader's `warnings`.
  void AddConverted(std::u16string_view name, const std::vector<std::string>& warnings);
  // Counts the file `name` as failed with `message` (as FailureMessage gives
  // it).
  void AddFailed(std::u16string_view name, std::u16string_view message);

  // Chosen files neither converted nor failed.
  int NotReached() const { return chosen - converted - failed; }
  // The batch stopped at a failure with files still to convert.
  bool CanGoOn() const { return stopped && NotReached() > 0; }
  bool AllConverted() const { return chosen > 0 && converted == chosen; }
};

// The outcome's message: "Conversion completed!" only when every chosen file
// was converted; otherwise what was converted and what was not.
std::u16string OutcomeText(const ConversionOutcome& outcome);

// The outcome's detail lines, one a line.
std::u16string OutcomeDetails(const ConversionOutcome& outcome);

}  // namespace kel
