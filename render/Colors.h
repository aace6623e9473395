// The chart's colours as the canvas's: 0x00BBGGRR values, the system
// colours of a light desktop theme, and the special "none" and "default".
#pragma once

#include "persist/IntegerIdents.h"
#include "render/Canvas.h"

namespace kel::render {

// The colour, or `fallback` for clDefault; clNone is fully transparent.
// `transparency` is the percentage (0 to 100) to see through.
Rgba ToRgba(TColor color, Rgba fallback = {}, int transparency = 0);

}  // namespace kel::render
