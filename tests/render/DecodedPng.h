// A PNG file's bytes decoded with Cairo, for tests that look at pictures.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kel::test {

// On a failed decode ok stays false, the sizes stay 0 and pixels stays empty.
struct DecodedPng {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, row by row
};

// Reads the PNG from memory through a Cairo read callback, then paints it onto a new ARGB32
// surface so that any input pixel format ends up as 32-bit premultiplied pixels. The pixels are
// then copied out row by row.
inline DecodedPng DecodePng(const std::string& bytes) {
  struct Source {
    const std::string& bytes;
    size_t offset = 0;
  } source{bytes};
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto& from = *static_cast<Source*>(closure);
        // A read past the end fails the whole decode instead of returning a short read, so
        // truncated bytes give ok false.
        if (from.offset + length > from.bytes.size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, from.bytes.data() + from.offset, length);
        from.offset += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &source);
  DecodedPng decoded;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_t* argb =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                   cairo_image_surface_get_height(image));
    cairo_t* cairo = cairo_create(argb);
    cairo_set_source_surface(cairo, image, 0, 0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(argb);
    decoded.ok = true;
    decoded.width = cairo_image_surface_get_width(argb);
    decoded.height = cairo_image_surface_get_height(argb);
    // A row can take more than width × 4 bytes, so each row is found by the stride and only its
    // first width pixels are copied.
    const int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    for (int y = 0; y < decoded.height; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      decoded.pixels.insert(decoded.pixels.end(), row, row + decoded.width);
    }
    cairo_surface_destroy(argb);
  }
  // Cairo returns a surface in an error state rather than null on failure, so the image is
  // destroyed on both paths.
  cairo_surface_destroy(image);
  return decoded;
}

}  // namespace kel::test
