/*
 * Declares the point series, which draws neither area nor line and whose marks callout has length
 * 0. It republishes ColorEachPoint and Transparency with setters that also update the pointer.
 */
#include "model/standard/PointSeries.h"

#include "model/attributes/Brush.h"
#include "model/series/MarksCallout.h"
#include "model/series/SeriesMarks.h"

namespace kel {

using S = TChartSeries;
using P = TPointSeries;
KEL_PROPERTIES(TPointSeries,
               Published({u"OnGetPointerStyle", u"Active"}),
               // Set, it also makes the pointer's colour automatic.
               Property(u"ColorEachPoint", &S::ColorEachPoint, &P::SetPointColorEachPoint)
                   .NoDefault()
                   .StoredUnlessEqual(&S::DefaultColorEachPoint),
               Published({u"ColorSource", u"Cursor", u"Depth", u"HorizAxis", u"Marks",
                          u"ParentChart", u"DataSource", u"PercentFormat", u"SeriesColor",
                          u"ShowInLegend", u"Stacked", u"Title", u"ValueFormat", u"VertAxis",
                          u"XLabelsSource"}),
               Published(kSeriesEvents),
               Published({u"ClickableLine", u"ClickTolerance", u"Pointer"}),
               // Set, it also sets the pointer's transparency.
               Property(u"Transparency", &S::Transparency, &P::SetPointTransparency).Default(0),
               Published({u"XValues", u"YValues", u"OnClickPointer"}))

TPointSeries::TPointSeries(TComponent* owner) : TCustomSeries(owner) {
  FDrawArea = false;
  FDrawLine = false;
  FClickableLine = false;
  TMarksCallout* callout = Marks()->Callout();
  callout->SetLength(0);
  // DefaultLength records 0 as the callout's default, matching the length set above.
  callout->DefaultLength = 0;
}

// The series and its pointer get the same value from this single assignment, series first.
void TPointSeries::SetPointTransparency(TKelTransparency value) {
  SetTransparency(value);
  Pointer()->SetTransparency(value);
}

void TPointSeries::SetPointColorEachPoint(bool value) {
  SetColorEachPoint(value);
  // Turning the option on resets the pointer brush to clDefault. Turning it off leaves the pointer
  // brush colour as it was.
  if (value) Pointer()->Brush()->SetColor(clDefault);
}

}  // namespace kel
