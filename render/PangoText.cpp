/*
 * Builds Pango layouts for measuring and drawing text. MeasuringContext supplies a context of the
 * Cairo font map at 96 pixels per inch, and TextLayout turns a text and a Font into a layout on
 * such a context and releases it when destroyed. Extent reads the laid-out size and baseline in
 * pixels.
 */
#include "render/PangoText.h"

namespace kel::render {

TextLayout::TextLayout(PangoContext* context, const std::string& text, const Font& font)
    : FLayout(pango_layout_new(context)) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, font.family.c_str());
  // The absolute size is in Pango units, so a pixelSize of 12 becomes 12 * PANGO_SCALE and is not
  // scaled by the resolution.
  pango_font_description_set_absolute_size(description, font.pixelSize * PANGO_SCALE);
  pango_font_description_set_weight(description,
                                    font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description,
                                   font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(FLayout, description);
  pango_font_description_free(description);
  if (font.underline) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(FLayout, attributes);
    pango_attr_list_unref(attributes);
  }
  pango_layout_set_text(FLayout, text.data(), static_cast<int>(text.size()));
}

TextLayout::~TextLayout() {
  g_object_unref(FLayout);
}

TextExtent TextLayout::Extent() const {
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(FLayout, &width, &height);
  // The baseline comes in Pango units and is divided down to pixels to match the width and height.
  return {static_cast<double>(width), static_cast<double>(height),
          pango_layout_get_baseline(FLayout) / static_cast<double>(PANGO_SCALE)};
}

MeasuringContext::MeasuringContext()
    : FContext(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  pango_cairo_context_set_resolution(FContext, 96);
}

MeasuringContext::~MeasuringContext() {
  g_object_unref(FContext);
}

}  // namespace kel::render
