// The raster canvas: Cairo draws, Pango sets the texts; the picture is
// written as PNG.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "render/Canvas.h"

namespace kel::render {

class CairoCanvas : public Canvas {
 public:
  CairoCanvas(int width, int height);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void PushClip(const Rect& clip) override;
  void PopClip() override;
  TextExtent Measure(const std::string& text, const Font& font) override;

  // The picture drawn so far as a PNG file's bytes.
  std::string Png();

 protected:
  void DrawPath(const Path& path, const Fill* fill, const Stroke* stroke) override;
  void DrawText(const std::string& text,
                double x,
                double y,
                TextAnchor anchor,
                const Font& font,
                double angle) override;

 private:
  void SetSource(const Fill& fill);
  cairo_surface_t* FSurface;
  cairo_t* FCairo;
  PangoContext* FPango;
};

}  // namespace kel::render
