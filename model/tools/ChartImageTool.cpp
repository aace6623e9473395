/*
 * Declares an image tool that owns a picture; each change to the picture repaints the tool. The
 * pen starts hidden. SetPicture and Assign copy picture contents into the owned picture instead of
 * replacing it. Assign copies the picture before handing over to the inherited Assign.
 */
#include "model/tools/ChartImageTool.h"

#include "model/attributes/Pen.h"
#include "model/attributes/Picture.h"

namespace kel {

using I = TChartImageTool;
KEL_PROPERTIES(TChartImageTool,
               Published({u"Active", u"Pen"}),
               Property(u"Picture", &I::Picture, &I::SetPicture),
               Published({u"Series"}))

TChartImageTool::TChartImageTool(TComponent* owner)
    : TKelCustomToolSeries(owner), FPicture(std::make_unique<TKelPicture>([this] { Repaint(); })) {
  Pen()->SetVisible(false);
}

TChartImageTool::~TChartImageTool() = default;

void TChartImageTool::SetPicture(TKelPicture* value) {
  FPicture->Assign(value);
}

void TChartImageTool::Assign(const TPersistent* source) {
  // A source of another class skips the picture and goes straight to the inherited Assign.
  if (const auto* tool = dynamic_cast<const TChartImageTool*>(source)) {
    FPicture->Assign(tool->FPicture.get());
  }
  inherited::Assign(source);
}

std::u16string TChartImageTool::Description() const {
  return u"Image";
}

std::u16string TChartImageTool::LongDescription() const {
  return u"Displays a picture using the specified Series axes as boundaries. When the axis are "
         u"zoomed or scrolled, the picture will follow the new boundaries.";
}

}  // namespace kel
