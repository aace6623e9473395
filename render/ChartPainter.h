// Draws a whole chart on a canvas: panel, titles, legend, walls, axes,
// series and the notes naming what is not drawn.
#pragma once

#include "render/Canvas.h"

namespace kel {
class TCustomChart;
}

namespace kel::render {

void PaintChart(Canvas& canvas, TCustomChart& chart, int width, int height);

}  // namespace kel::render
