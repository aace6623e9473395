// Text layout with Pango, shared by both canvases so that a text takes the
// same room in every picture.
#pragma once

#include <pango/pangocairo.h>

#include <string>

#include "render/Canvas.h"

namespace kel::render {

// A Pango layout of one text in one font; frees it with itself.
class TextLayout {
 public:
  TextLayout(PangoContext* context, const std::string& text, const Font& font);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;
  PangoLayout* Layout() const { return FLayout; }
  TextExtent Extent() const;

 private:
  PangoLayout* FLayout;
};

// A Pango context of the Cairo font map at 96 pixels per inch, for measuring
// without a surface.
class MeasuringContext {
 public:
  MeasuringContext();
  ~MeasuringContext();
  MeasuringContext(const MeasuringContext&) = delete;
  MeasuringContext& operator=(const MeasuringContext&) = delete;
  PangoContext* Context() const { return FContext; }

 private:
  PangoContext* FContext;
};

}  // namespace kel::render
