// The chart's pens, brushes, gradients and fonts as the canvas's strokes,
// fills and fonts.
#pragma once

#include <optional>

#include "persist/IntegerIdents.h"
#include "render/Canvas.h"

namespace kel {
class TCustomKelGradient;
class TKelBrush;
class TKelFont;
class TKelPen;
}  // namespace kel

namespace kel::render {

// The pen's stroke, or none when the pen draws nothing; clDefault takes
// `fallback`.
std::optional<Stroke> StrokeOf(const TKelPen& pen, Rgba fallback = {});

// The fill of a shape of this colour, through its gradient when the gradient
// is visible, laid across `box` in the gradient's direction; none when the
// colour is clNone.
std::optional<Fill> FillOf(Rgba color, const TCustomKelGradient* gradient, const Rect& box);

// The brush's fill: none when it is clear. clDefault takes `fallback`.
std::optional<Fill> BrushFill(const TKelBrush& brush, Rgba fallback, const Rect& box);

Font FontOf(const TKelFont& font);

}  // namespace kel::render
