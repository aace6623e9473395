/*
 * Converts a chart colour to the canvas's RGBA with channels from 0 to 1, handling the default and
 * none colours, indexed system colours and plain 0x00BBGGRR values, then scales alpha by a
 * transparency percentage.
 */
#include "render/Colors.h"

#include <algorithm>
#include <cstdint>

namespace kel::render {
namespace {

Rgba FromBgr(uint32_t bgr) {
  return {(bgr & 0xFF) / 255.0, ((bgr >> 8) & 0xFF) / 255.0, ((bgr >> 16) & 0xFF) / 255.0, 1};
}

// The system colours, as 0x00BBGGRR, in the order of their numbers.
constexpr uint32_t kSystemColors[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};

}  // namespace

Rgba ToRgba(TColor color, Rgba fallback, int transparency) {
  Rgba rgba;
  const auto value = static_cast<uint32_t>(color);
  if (color == clDefault) {
    rgba = fallback;
  } else if (color == clNone) {
    return {0, 0, 0, 0};
  } else if ((value & 0xFF000000u) == 0xFF000000u) {
    const uint32_t index = value & 0xFF;
    rgba = index < std::size(kSystemColors) ? FromBgr(kSystemColors[index]) : Rgba{};
  } else {
    rgba = FromBgr(value & 0xFFFFFF);
  }
  // A transparency of 25 multiplies alpha by 0.75.
  rgba.a *= 1 - std::clamp(transparency, 0, 100) / 100.0;
  return rgba;
}

}  // namespace kel::render
