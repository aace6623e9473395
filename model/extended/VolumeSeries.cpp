/*
 * A series kind that stores its Y values under the published name VolumeValues and keeps a YOrigin
 * value with a UseYOrigin flag. The constructor turns off FDrawArea and FClickableLine and hides
 * the pointer. The setters repaint only when a value actually changes.
 */
#include "model/extended/VolumeSeries.h"

#include "model/attributes/Pen.h"

namespace kel {

using V = TVolumeSeries;
// Published names are streamed in the listed order, and UseYOrigin carries a default of False.
KEL_PROPERTIES(TVolumeSeries,
               Published({u"OnGetPointerStyle", u"Active", u"ColorEachPoint", u"ColorSource",
                          u"Cursor", u"HorizAxis", u"Marks", u"ParentChart", u"DataSource",
                          u"PercentFormat", u"SeriesColor", u"ShowInLegend", u"Title",
                          u"Transparency", u"ValueFormat", u"VertAxis", u"XLabelsSource"}),
               Published(kSeriesEvents),
               Published({u"LinePen"}),
               Property(u"UseYOrigin", &V::UseYOrigin, &V::SetUseYOrigin).Default(false),
               Property(u"VolumeValues", &V::VolumeValues, &V::SetVolumeValues),
               Published({u"XValues"}),
               Property(u"YOrigin", &V::YOrigin, &V::SetYOrigin))

TVolumeSeries::TVolumeSeries(TComponent* owner) : TCustomSeries(owner) {
  FDrawArea = false;
  FClickableLine = false;
  Pointer()->SetVisible(false);
}

void TVolumeSeries::SetVolumeValues(TChartValueList* value) {
  // The existing Y list receives value's contents, because SetYValues assigns into FY and the list
  // object is never replaced.
  SetYValues(value);
  Repaint();
}

void TVolumeSeries::SetUseYOrigin(bool value) {
  if (FUseYOrigin == value) return;
  FUseYOrigin = value;
  Repaint();
}

void TVolumeSeries::SetYOrigin(double value) {
  if (FOrigin == value) return;
  FOrigin = value;
  Repaint();
}

void TVolumeSeries::SetSeriesColor(TColor value) {
  inherited::SetSeriesColor(value);
  // LinePen takes every new series colour, so it follows the colour set through SetSeriesColor.
  LinePen()->SetColor(value);
}

void TVolumeSeries::Assign(const TPersistent* source) {
  if (const auto* volume = dynamic_cast<const TVolumeSeries*>(source)) {
    FUseYOrigin = volume->FUseYOrigin;
    FOrigin = volume->FOrigin;
  }
  // The origin fields are copied first, then the inherited Assign copies the common series
  // settings and values.
  inherited::Assign(source);
}

}  // namespace kel
