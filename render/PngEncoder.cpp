/*
 * Turns a Cairo ARGB32 image surface into PNG bytes in memory. EncodePng first scans for a
 * non-opaque pixel to choose RGB or RGBA, then un-premultiplies every pixel into a row buffer, and
 * finally lets libpng write those rows through AppendBytes into a string. Encoding favours speed:
 * no row filters, run-length deflate, level 1.
 */
#include "render/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <new>
#include <vector>

namespace kel::render {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

// Output goes to a string, so there is nothing to flush.
void Flush(png_structp) {}

// Passed as libpng's warning handler, so warnings are dropped; errors still end at the setjmp.
void Ignore(png_structp, png_const_charp) {}

}  // namespace

std::string EncodePng(cairo_surface_t* surface) {
  // Flushing makes pending Cairo drawing reach the pixel data read below.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  auto pixel = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x];
  };
  bool opaque = true;
  // The scan stops at the first pixel whose alpha byte is not 0xFF; an empty surface counts as
  // opaque.
  for (int y = 0; y < height && opaque; ++y)
    for (int x = 0; x < width && opaque; ++x) opaque = (pixel(x, y) >> 24) == 0xFF;
  const int channels = opaque ? 3 : 4;

  // Cairo keeps premultiplied native-endian ARGB; PNG wants straight RGB(A).
  std::vector<png_byte> rows(static_cast<size_t>(width) * channels * height);
  std::vector<png_bytep> rowPointers(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    png_bytep out = rows.data() + static_cast<size_t>(y) * width * channels;
    rowPointers[static_cast<size_t>(y)] = out;
    for (int x = 0; x < width; ++x) {
      const uint32_t argb = pixel(x, y);
      const unsigned alpha = argb >> 24;
      auto channel = [&](int shift) {
        const unsigned value = (argb >> shift) & 0xFF;
        // Straight colour is the premultiplied value times 255 over alpha, rounded: value 64 at
        // alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 and 255 pass the value through, which
        // also keeps alpha 0 out of the divisor.
        return static_cast<png_byte>(
            alpha == 0xFF || alpha == 0 ? value : (value * 255 + alpha / 2) / alpha);
      };
      *out++ = channel(16);
      *out++ = channel(8);
      *out++ = channel(0);
      if (!opaque) *out++ = static_cast<png_byte>(alpha);
    }
  }

  // libpng reports a failure, which can only be a lack of memory here, by
  // jumping back to the setjmp below; every object of ours is made before.
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Ignore);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::bad_alloc();
  }
  png_set_write_fn(png, &bytes, AppendBytes, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_strategy(png, Z_RLE);
  png_set_compression_level(png, 1);
  png_set_rows(png, info, rowPointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace kel::render
