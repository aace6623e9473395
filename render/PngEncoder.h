// PNG files of Cairo image surfaces, encoded for speed: a chart's flat areas
// compress well with run-length deflate and no row filters, at a small
// fraction of the time libpng's default settings take.
#pragma once

#include <cairo.h>

#include <string>

namespace kel::render {

// The ARGB32 surface as a PNG file's bytes: RGB when every pixel is opaque,
// RGBA otherwise.
std::string EncodePng(cairo_surface_t* surface);

}  // namespace kel::render
