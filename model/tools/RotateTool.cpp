/*
 * Declares the rotate tool. Its pen starts hidden, white and in XOR mode, and its table gives the
 * defaults used for the button, cursor, inertia, inversion, speed and style. Assign copies those
 * plain settings from another rotate tool before calling the inherited Assign.
 */
#include "model/tools/RotateTool.h"

#include "model/attributes/Pen.h"

namespace kel {

using R = TRotateTool;
KEL_PROPERTIES(TRotateTool,
               Published({u"Active"}),
               Property(u"Button", &R::Button, &R::Button).Default(mbLeft),
               Property(u"Cursor", &R::Cursor, &R::Cursor).Default(crHandPoint),
               Property(u"Inertia", &R::Inertia, &R::Inertia).Default(0),
               Property(u"Inverted", &R::Inverted, &R::Inverted).Default(false),
               Published({u"Pen"}),
               Property(u"Speed", &R::Speed, &R::Speed).Default(50),
               Property(u"Style", &R::Style, &R::Style).Default(rsAll),
               Property(u"OnRotate", &R::OnRotate, &R::OnRotate))

TRotateTool::TRotateTool(TComponent* owner) : TKelCustomTool(owner) {
  TKelPen* pen = Pen();
  pen->SetVisible(false);
  // DefaultVisible records the hidden state just set as the pen's default.
  pen->DefaultVisible = false;
  pen->SetMode(pmXor);
  pen->SetColor(clWhite);
}

void TRotateTool::Assign(const TPersistent* source) {
  // Only a TRotateTool source copies these fields; any other source goes straight to the inherited
  // Assign.
  if (const auto* tool = dynamic_cast<const TRotateTool*>(source)) {
    Button = tool->Button;
    Cursor = tool->Cursor;
    Inertia = tool->Inertia;
    Inverted = tool->Inverted;
    Speed = tool->Speed;
    Style = tool->Style;
  }
  inherited::Assign(source);
}

std::u16string TRotateTool::Description() const {
  return u"Rotate";
}

std::u16string TRotateTool::LongDescription() const {
  return u"Allows rotating Chart dragging with mouse button.";
}

}  // namespace kel
