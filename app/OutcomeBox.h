// The box that tells the user what a conversion came to and offers what can
// be done next.
#pragma once

#include "app/ConversionOutcome.h"

namespace kel {

enum class OutcomeAnswer {
  Close,
  OpenFolder,  // open the folder holding the outputs (offered once a file was converted)
  GoOn,        // convert the rest of a batch that stopped at a failure
};

class OutcomeBox {
 public:
  virtual ~OutcomeBox() = default;

  // Shows OutcomeText and OutcomeDetails and waits for the user's answer.
  virtual OutcomeAnswer Show(const ConversionOutcome& outcome) = 0;
};

}  // namespace kel
