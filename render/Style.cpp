/*
 * Turns the chart model's pen, brush, gradient and font attributes into the canvas's Stroke, Fill
 * and Font values, giving nothing where the attribute would draw nothing. BrushFill resolves the
 * brush colour and hands it to FillOf, which lays a visible gradient's end points across the
 * shape's box.
 */
#include "render/Style.h"

#include "model/attributes/Brush.h"
#include "model/attributes/Font.h"
#include "model/attributes/Gradient.h"
#include "model/attributes/Pen.h"
#include "platform/Utf.h"
#include "render/Colors.h"

namespace kel::render {

std::optional<Stroke> StrokeOf(const TKelPen& pen, Rgba fallback) {
  // Any of these makes the pen draw nothing, so callers skip the stroke instead of drawing a
  // transparent one.
  if (!pen.Visible() || pen.Style() == psClear || pen.Color() == clNone) return std::nullopt;
  DashStyle dash = DashStyle::Solid;
  switch (pen.Style()) {
    case psDash:
      dash = DashStyle::Dash;
      break;
    case psDot:
    // psAlternate is drawn as dots; any style not listed stays solid.
    case psAlternate:
      dash = DashStyle::Dot;
      break;
    case psDashDot:
      dash = DashStyle::DashDot;
      break;
    case psDashDotDot:
      dash = DashStyle::DashDotDot;
      break;
    default:
      break;
  }
  // A width below 1 is raised to 1, so a zero-width pen still draws.
  return Stroke{ToRgba(pen.Color(), fallback), static_cast<double>(std::max(pen.Width(), 1)), dash};
}

std::optional<Fill> FillOf(Rgba color, const TCustomKelGradient* gradient, const Rect& box) {
  if (gradient != nullptr && gradient->Visible()) {
    const Rgba start = ToRgba(gradient->StartColor(), color);
    const Rgba end = ToRgba(gradient->EndColor(), color);
    // Top to bottom by default; the cases below move one or both ends, e.g. gdRightLeft on a box
    // from x 10 to 110 runs from 110 to 10 along the top edge.
    Point from{box.left, box.top};
    Point to{box.left, box.bottom};
    switch (gradient->Direction()) {
      case gdBottomTop:
        std::swap(from, to);
        break;
      case gdLeftRight:
        to = {box.right, box.top};
        break;
      case gdRightLeft:
        from = {box.right, box.top};
        to = {box.left, box.top};
        break;
      case gdFromTopLeft:
      case gdDiagonalDown:
        to = {box.right, box.bottom};
        break;
      case gdFromBottomLeft:
      case gdDiagonalUp:
        from = {box.left, box.bottom};
        to = {box.right, box.top};
        break;
      default:
        break;
    }
    return Fill{start, end, from, to};
  }
  // Without a visible gradient, a colour with no opacity yields no fill; an empty end colour marks
  // the fill as solid.
  if (color.a <= 0) return std::nullopt;
  return Fill{color, std::nullopt, {}, {}};
}

std::optional<Fill> BrushFill(const TKelBrush& brush, Rgba fallback, const Rect& box) {
  if (brush.Style() == bsClear) return std::nullopt;
  const TCustomKelGradient* gradient =
      brush.HasGradient() ? const_cast<TKelBrush&>(brush).Gradient() : nullptr;
  return FillOf(ToRgba(brush.Color(), fallback), gradient, box);
}

Font FontOf(const TKelFont& font) {
  Font result;
  result.family = Utf16ToUtf8(font.Name().empty() ? FontDefaultName : font.Name());
  // A negative height is the characters' own height in pixels, a positive
  // one that of their cell.
  const double pixels = font.Height() < 0   ? -font.Height()
                        : font.Height() > 0 ? font.Height() * 0.8
                                            : FontDefaultSize * kDisplayPixelsPerInch / 72.0;
  // A cell height of 20 gives 16 pixels and a height of -12 gives 12; zero takes the default point
  // size converted at the display's pixels per inch, and anything under one pixel becomes one.
  result.pixelSize = std::max(1.0, pixels);
  result.bold = font.Style().Contains(fsBold);
  result.italic = font.Style().Contains(fsItalic);
  result.underline = font.Style().Contains(fsUnderline);
  // A clDefault font colour resolves to opaque black.
  result.color = ToRgba(font.Color(), {0, 0, 0, 1});
  return result;
}

}  // namespace kel::render
