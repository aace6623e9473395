/*
 * Gives the fast line series its published property table and keeps its pen colour in step with
 * the series colour. The constructor starts the pen at clDefault. SetSeriesColor and
 * SetAutomaticColor pass their colour on to the pen after the inherited setter runs. SetPen goes
 * the other way and takes the series colour from the new pen. SetParentChart gives a series still
 * at clDefault the pen colour EffectiveColor returns, once a chart is attached.
 */
#include "model/standard/FastLineSeries.h"

#include "model/attributes/Pen.h"

namespace kel {

using F = TFastLineSeries;
// TreatNulls is republished with the default tnIgnore, which is the value the constructor sets, so
// a new series does not write it.
KEL_PROPERTIES(TFastLineSeries,
               Published({u"Active", u"Cursor", u"Depth", u"HorizAxis", u"Marks", u"ParentChart",
                          u"DataSource", u"PercentFormat", u"SeriesColor", u"ShowInLegend",
                          u"Title", u"ValueFormat", u"VertAxis", u"XLabelsSource"}),
               Published(kSeriesEvents),
               Property(u"AutoRepaint", &F::FAutoRepaint, &F::FAutoRepaint).Default(true),
               Published({u"ClickTolerance"}),
               Property(u"DrawAllPoints", &F::FDrawAllPoints, &F::FDrawAllPoints).Default(true),
               Property(u"DrawAllPointsStyle", &F::FDrawAllPointsStyle, &F::FDrawAllPointsStyle)
                   .Default(daFirst),
               Property(u"DrawStyle", &F::FDrawStyle, &F::FDrawStyle).Default(flSegments),
               Property(u"FastPen", &F::FFastPen, &F::FFastPen).Default(false),
               Property(u"IgnoreNulls", &F::FIgnoreNulls, &F::FIgnoreNulls).Default(true),
               Published({u"InvertedStairs", u"LinePen", u"Stairs"}),
               Redeclared(u"TreatNulls").Default(tnIgnore),
               Published({u"XValues", u"YValues"}))

TFastLineSeries::TFastLineSeries(TComponent* owner) : TCustomLineSeries(owner) {
  Pen()->SetColor(clDefault);
  AllowSinglePoint = false;
  DrawBetweenPoints = true;
  // The field is set directly, so none of the TreatNulls setter's side effects run during
  // construction.
  FTreatNulls = tnIgnore;
}

void TFastLineSeries::SetSeriesColor(TColor value) {
  inherited::SetSeriesColor(value);
  Pen()->SetColor(value);
}

void TFastLineSeries::SetAutomaticColor(TColor value) {
  inherited::SetAutomaticColor(value);
  Pen()->SetColor(value);
}

void TFastLineSeries::SetPen(TKelPen* value) {
  inherited::SetPen(value);
  // The colour is read back from the pen after it is assigned, so the series colour follows the
  // new pen; SetSeriesColor then writes that same colour to the pen again.
  SetSeriesColor(Pen()->Color());
}

void TFastLineSeries::SetParentChart(TCustomAxisPanel* value) {
  inherited::SetParentChart(value);
  // The chart assigns an automatic series its colour while attaching it.
  if (value != nullptr && SeriesColor() == clDefault) Pen()->SetColor(EffectiveColor());
}

}  // namespace kel
