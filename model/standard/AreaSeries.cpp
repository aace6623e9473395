/*
 * Declares the area series' properties and maps two of them onto other state. MultiArea is a view
 * of the series' stacked mode, and Gradient reads and writes the area brush's gradient. The
 * horizontal variant makes the series horizontal and sets its gradient direction.
 */
#include "model/standard/AreaSeries.h"

#include "model/attributes/Gradient.h"

namespace kel {

using A = TAreaSeries;
// Lists the series' properties in order; each entry is either a published name or an accessor or
// field pair with its default.
KEL_PROPERTIES(TAreaSeries,
               Published({u"OnGetPointerStyle", u"Active", u"ColorEachLine", u"ColorEachPoint",
                          u"ColorSource", u"Cursor", u"Depth"}),
               // The area brush's gradient.
               Property(u"Gradient", &A::AreaGradient, &A::SetAreaGradient),
               Published({u"HorizAxis", u"Marks", u"ParentChart", u"DataSource", u"PercentFormat",
                          u"SeriesColor", u"ShowInLegend", u"Title", u"ValueFormat", u"VertAxis",
                          u"XLabelsSource"}),
               Published(kSeriesEvents),
               Property(u"AreaBrush", &A::AreaBrush, &A::SetAreaBrush).Default(bsSolid),
               Published({u"AreaChartBrush", u"AreaColor", u"AreaLinesPen", u"ClickableLine",
                          u"ClickTolerance", u"Dark3D", u"DrawArea", u"DrawStyle",
                          u"InflateMargins", u"InvertedStairs", u"LinePen"}),
               Property(u"MultiArea", &A::MultiArea, &A::SetMultiArea).Default(maNone),
               Published({u"Pointer", u"PointerBehind", u"Stairs"}),
               Property(u"StackGroup", &A::FStackGroup, &A::FStackGroup).Default(0),
               Published({u"Transparency", u"TreatNulls"}),
               Property(u"UseYOrigin", &A::FUseYOrigin, &A::FUseYOrigin).Default(false),
               Published({u"XValues"}),
               Property(u"YOrigin", &A::FYOrigin, &A::FYOrigin),
               Published({u"YValues", u"OnClickPointer"}))

TAreaSeries::TAreaSeries(TComponent* owner) : TCustomSeries(owner) {
  FDrawArea = true;
  AllowSinglePoint = false;
  // The default flag stays True, so every area series writes Pointer.Visible.
  Pointer()->SetVisible(false);
  DrawBetweenPoints = true;
}

// Stacked modes other than cssStack and cssStack100 read as maNone.
TMultiArea TAreaSeries::MultiArea() const {
  switch (Stacked()) {
    case cssStack:
      return maStacked;
    case cssStack100:
      return maStacked100;
    default:
      return maNone;
  }
}

void TAreaSeries::SetMultiArea(TMultiArea value) {
  // Compared with the derived value, so an unchanged value does not reset the stacked mode.
  // Setting maNone while another unlisted stacked mode is active also returns here.
  if (value == MultiArea()) return;
  switch (value) {
    case maNone:
      SetStacked(cssNone);
      break;
    case maStacked:
      SetStacked(cssStack);
      break;
    case maStacked100:
      SetStacked(cssStack100);
      break;
  }
}

// Nothing is stored in the series itself; both accessors go through the area brush.
TKelGradient* TAreaSeries::AreaGradient() const {
  return AreaChartBrush()->Gradient();
}

void TAreaSeries::SetAreaGradient(TKelGradient* value) {
  AreaChartBrush()->SetGradient(value);
}

KEL_PROPERTIES(THorizAreaSeries)

THorizAreaSeries::THorizAreaSeries(TComponent* owner) : TAreaSeries(owner) {
  SetHorizontal();
  // Only the value: every horizontal area series writes Gradient.Direction.
  AreaGradient()->SetDirection(gdRightLeft);
}

}  // namespace kel
