/*
 * Raster backend of Canvas. One ARGB32 Cairo image surface is made per canvas, with a Cairo
 * context on it and a Pango context for text. The destructor frees all three in reverse order.
 * DrawPath traces each outline as a subpath, fills it with the non-zero rule (Cairo's default) and
 * then strokes it. DrawText lays the text out through TextLayout under a translated and rotated
 * transform. Clips nest through cairo_save and cairo_restore, so PushClip and PopClip calls must
 * pair up. Png encodes whatever the surface holds at the moment it is called.
 */
#include "render/CairoCanvas.h"

#include <cmath>
#include <new>

#include "render/PangoText.h"
#include "render/PngEncoder.h"

namespace kel::render {
namespace {

void SetColor(cairo_t* cairo, const Rgba& color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

// Dash lengths are multiples of the line width, but never below 1 pixel. Example: width 0.5 still
// gives dashes of 4 and gaps of 2 pixels; width 3 gives 12 and 6.
void SetDash(cairo_t* cairo, DashStyle dash, double width) {
  const double unit = std::max(width, 1.0);
  const double dot[] = {unit, 2 * unit};
  const double dashed[] = {4 * unit, 2 * unit};
  const double dashDot[] = {4 * unit, 2 * unit, unit, 2 * unit};
  const double dashDotDot[] = {4 * unit, 2 * unit, unit, 2 * unit, unit, 2 * unit};
  switch (dash) {
    case DashStyle::Solid:
      // A count of 0 turns dashing off, so a solid stroke after a dashed one is not left dashed.
      cairo_set_dash(cairo, nullptr, 0, 0);
      break;
    case DashStyle::Dash:
      cairo_set_dash(cairo, dashed, 2, 0);
      break;
    case DashStyle::Dot:
      cairo_set_dash(cairo, dot, 2, 0);
      break;
    case DashStyle::DashDot:
      cairo_set_dash(cairo, dashDot, 4, 0);
      break;
    case DashStyle::DashDotDot:
      cairo_set_dash(cairo, dashDotDot, 6, 0);
      break;
  }
}

}  // namespace

// Cairo does not return null on failure; it returns an object in an error state. So all three are
// made first and the surface status is checked once.
CairoCanvas::CairoCanvas(int width, int height)
    : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      FCairo(cairo_create(FSurface)),
      FPango(pango_cairo_create_context(FCairo)) {
  // A failed surface, for example one of impossible size, is reported as bad_alloc after freeing
  // what was made.
  if (cairo_surface_status(FSurface) != CAIRO_STATUS_SUCCESS) {
    g_object_unref(FPango);
    cairo_destroy(FCairo);
    cairo_surface_destroy(FSurface);
    throw std::bad_alloc();
  }
  // Pango's resolution for this context is fixed at 96 dots per inch.
  pango_cairo_context_set_resolution(FPango, 96);
  // Round joins keep sharp corners of thick lines from growing long mitre spikes.
  cairo_set_line_join(FCairo, CAIRO_LINE_JOIN_ROUND);
}

CairoCanvas::~CairoCanvas() {
  g_object_unref(FPango);
  cairo_destroy(FCairo);
  cairo_surface_destroy(FSurface);
}

void CairoCanvas::SetSource(const Fill& fill) {
  // Without an end colour the fill is the plain colour.
  if (!fill.endColor) {
    SetColor(FCairo, fill.color);
    return;
  }
  // The gradient runs along the line from `from` (offset 0) to `to` (offset 1) in canvas
  // coordinates.
  cairo_pattern_t* pattern =
      cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y);
  cairo_pattern_add_color_stop_rgba(pattern, 0, fill.color.r, fill.color.g, fill.color.b,
                                    fill.color.a);
  const Rgba& end = *fill.endColor;
  cairo_pattern_add_color_stop_rgba(pattern, 1, end.r, end.g, end.b, end.a);
  cairo_set_source(FCairo, pattern);
  // cairo_set_source keeps its own reference to the pattern, so this local one is dropped at once.
  cairo_pattern_destroy(pattern);
}

void CairoCanvas::DrawPath(const Path& path, const Fill* fill, const Stroke* stroke) {
  // Clears any path left in the context, so this call draws only its own outlines.
  cairo_new_path(FCairo);
  for (const std::vector<Point>& outline : path.outlines) {
    if (outline.empty()) continue;
    cairo_move_to(FCairo, outline.front().x, outline.front().y);
    for (size_t i = 1; i < outline.size(); ++i) cairo_line_to(FCairo, outline[i].x, outline[i].y);
    // Closing each outline joins its last point to its first for both the fill and the stroke.
    if (path.closed) cairo_close_path(FCairo);
  }
  // Open paths are never filled, only stroked.
  if (fill != nullptr && path.closed) {
    SetSource(*fill);
    // The _preserve forms keep the path, so the stroke follows the same outlines as the fill.
    cairo_fill_preserve(FCairo);
  }
  if (stroke != nullptr) {
    SetColor(FCairo, stroke->color);
    cairo_set_line_width(FCairo, stroke->width);
    SetDash(FCairo, stroke->dash, stroke->width);
    cairo_stroke_preserve(FCairo);
  }
  // The path is dropped at the end, so later calls start clean.
  cairo_new_path(FCairo);
}

void CairoCanvas::DrawText(const std::string& text,
                           double x,
                           double y,
                           TextAnchor anchor,
                           const Font& font,
                           double angle) {
  const TextLayout layout(FPango, text, font);
  const double width = layout.Extent().width;
  cairo_save(FCairo);
  cairo_translate(FCairo, x, y);
  // Cairo's y axis points down, so the angle is negated to turn counter-clockwise on screen; 90
  // reads from bottom to top.
  cairo_rotate(FCairo, -angle * M_PI / 180);
  // The text is shifted left by none, half or all of its width, so (x, y) is its start, middle or
  // end.
  const double shift = anchor == TextAnchor::Start    ? 0
                       : anchor == TextAnchor::Middle ? width / 2
                                                      : width;
  cairo_move_to(FCairo, -shift, 0);
  SetColor(FCairo, font.color);
  // Pango draws the layout with its top-left corner at the current point, so y is the top of the
  // text box.
  pango_cairo_show_layout(FCairo, layout.Layout());
  // Restores the transform and source set above for later drawing.
  cairo_restore(FCairo);
}

void CairoCanvas::PushClip(const Rect& clip) {
  // The save comes before the clip, so the matching PopClip restores the earlier clip region.
  cairo_save(FCairo);
  cairo_rectangle(FCairo, clip.left, clip.top, clip.Width(), clip.Height());
  cairo_clip(FCairo);
}

void CairoCanvas::PopClip() {
  cairo_restore(FCairo);
}

TextExtent CairoCanvas::Measure(const std::string& text, const Font& font) {
  return TextLayout(FPango, text, font).Extent();
}

std::string CairoCanvas::Png() {
  return EncodePng(FSurface);
}

}  // namespace kel::render
