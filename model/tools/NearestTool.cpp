/*
 * Declares the nearest-point tool, which owns a line pen that repaints the tool when it changes.
 * The constructor gives the tool a clear brush and a dotted white pen of width kNearestPenWidth.
 * SetLinePen and Assign copy into the owned line pen rather than replacing it.
 */
#include "model/tools/NearestTool.h"

#include "model/attributes/Brush.h"
#include "model/attributes/Pen.h"

namespace kel {

namespace {

constexpr int32_t kNearestPenWidth = 3;

}  // namespace

using N = TNearestTool;
KEL_PROPERTIES(TNearestTool,
               Published({u"Active", u"Brush"}),
               Property(u"Distance", &N::Distance, &N::Distance).Default(0),
               Property(u"DrawLine", &N::DrawLine, &N::SetDrawLine).Default(true),
               Property(u"FullRepaint", &N::FullRepaint, &N::FullRepaint).Default(true),
               Property(u"Hint", &N::Hint, &N::Hint).Default(false),
               Property(u"HintStyle", &N::HintStyle, &N::HintStyle).Default(smsLabelValue),
               Property(u"LinePen", &N::LinePen, &N::SetLinePen),
               Published({u"Pen", u"Series"}),
               Property(u"Size", &N::Size, &N::Size).Default(20),
               Property(u"Style", &N::Style, &N::Style).Default(hsCircle),
               Property(u"OnChange", &N::OnChange, &N::OnChange),
               Property(u"OnGetHint", &N::OnGetHint, &N::OnGetHint))

TNearestTool::TNearestTool(TComponent* owner)
    : TKelCustomToolSeries(owner), FLinePen(std::make_unique<TKelPen>([this] { Repaint(); })) {
  Brush()->SetStyle(bsClear);
  TKelPen* pen = Pen();
  pen->SetStyle(psDot);
  pen->SetColor(clWhite);
  pen->SetWidth(kNearestPenWidth);
  // DefaultWidth records this width as the pen's default.
  pen->DefaultWidth = kNearestPenWidth;
}

TNearestTool::~TNearestTool() = default;

// DrawLine keeps no field of its own; its getter and setter read and set the line pen's
// visibility.
bool TNearestTool::DrawLine() const {
  return FLinePen->Visible();
}

void TNearestTool::SetDrawLine(bool value) {
  FLinePen->SetVisible(value);
}

void TNearestTool::SetLinePen(TKelPen* value) {
  FLinePen->Assign(value);
}

void TNearestTool::Assign(const TPersistent* source) {
  // Only a TNearestTool source copies the line pen and the plain settings; every source then goes
  // to the inherited Assign.
  if (const auto* tool = dynamic_cast<const TNearestTool*>(source)) {
    FLinePen->Assign(tool->FLinePen.get());
    Distance = tool->Distance;
    FullRepaint = tool->FullRepaint;
    Hint = tool->Hint;
    HintStyle = tool->HintStyle;
    Size = tool->Size;
    Style = tool->Style;
  }
  inherited::Assign(source);
}

std::u16string TNearestTool::Description() const {
  return u"Nearest Point";
}

std::u16string TNearestTool::LongDescription() const {
  return u"Displays a graphical signal when the mouse is moving near a series point.";
}

}  // namespace kel
