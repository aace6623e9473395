// The SVG canvas: writes the drawing as a plain SVG document in which every
// text is a <text> element, measured with the same Pango layout as the
// raster picture.
#pragma once

#include <string>

#include "render/Canvas.h"
#include "render/PangoText.h"

namespace kel::render {

class SvgCanvas : public Canvas {
 public:
  SvgCanvas(int width, int height);

  void PushClip(const Rect& clip) override;
  void PopClip() override;
  TextExtent Measure(const std::string& text, const Font& font) override;

  // The whole document; drawing afterwards is not allowed.
  std::string Finish();

 protected:
  void DrawPath(const Path& path, const Fill* fill, const Stroke* stroke) override;
  void DrawText(const std::string& text,
                double x,
                double y,
                TextAnchor anchor,
                const Font& font,
                double angle) override;

 private:
  // The fill attributes, defining a gradient first when the fill has one.
  std::string FillAttributes(const Fill& fill);
  std::string FSvg;
  int FNextId = 0;
  int FOpenClips = 0;
  MeasuringContext FMeasuring;
};

// The text with XML's special characters escaped and the characters XML
// cannot hold (controls other than tab and line breaks, unpaired
// surrogates' replacement) left out.
std::string XmlEscaped(const std::string& text);

}  // namespace kel::render
