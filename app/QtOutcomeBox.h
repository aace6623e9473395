// The outcome box as a Qt message box: the outcome's text, its lines in the
// detailed text, an optional picture in place of the icon, and the buttons
// for what can be done next.
#pragma once

#include <QMessageBox>

#include "app/OutcomeBox.h"

namespace kel {

class QtOutcomeBox : public OutcomeBox {
 public:
  OutcomeAnswer Show(const ConversionOutcome& outcome) override;
};

// Fills `box` for `outcome`: its title, icon or picture, texts and buttons.
// Each button carries its answer as the property "answer".
void PrepareOutcomeBox(QMessageBox& box, const ConversionOutcome& outcome);

}  // namespace kel
