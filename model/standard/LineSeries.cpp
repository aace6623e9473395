/*
 * Declares the property tables of the line series and of its horizontal variant. The line series
 * starts with its line drawn and its pointer hidden. The horizontal variant only adds a call to
 * SetHorizontal on top of those settings.
 */
#include "model/standard/LineSeries.h"

namespace kel {

KEL_PROPERTIES(
    TLineSeries,
    Published({u"OnGetPointerStyle", u"Active",        u"ColorEachLine", u"ColorEachPoint",
               u"ColorSource",       u"Cursor",        u"Depth",         u"Emboss",
               u"Gradient",          u"HorizAxis",     u"Marks",         u"ParentChart",
               u"DataSource",        u"PercentFormat", u"SeriesColor",   u"Shadow",
               u"ShowInLegend",      u"Stacked",       u"Title",         u"ValueFormat",
               u"VertAxis",          u"XLabelsSource"}),
    Published(kSeriesEvents),
    Published({u"Brush", u"ClickableLine", u"ClickTolerance", u"Dark3D", u"DrawStyle",
               u"InflateMargins", u"InvertedStairs", u"LineBrush", u"LineHeight", u"LinePen",
               u"OutLine", u"Pointer", u"PointerBehind", u"Stairs", u"TreatNulls", u"XValues",
               u"YValues", u"Transparency", u"OnClickPointer"}))

TLineSeries::TLineSeries(TComponent* owner) : TCustomSeries(owner) {
  FDrawLine = true;
  AllowSinglePoint = false;
  Pointer()->SetVisible(false);
  // DefaultVisible records the hidden state just set as the pointer's default.
  Pointer()->DefaultVisible = false;
  DrawBetweenPoints = true;
}

KEL_PROPERTIES(THorizLineSeries)

THorizLineSeries::THorizLineSeries(TComponent* owner) : TLineSeries(owner) {
  // The base constructor has already run, so the horizontal series keeps every line series setting
  // and changes only its orientation.
  SetHorizontal();
}

}  // namespace kel
