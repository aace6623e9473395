// Pictures of a loaded chart: the panel, walls, titles, legend, axes and
// every series the renderer knows how to draw, as SVG or PNG.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kel {
class TCustomChart;
}

namespace kel::render {

enum class PictureFormat { Svg, Png };

// "svg" or "png" (in any case) as a format; none for any other name.
std::optional<PictureFormat> PictureFormatNamed(std::string_view name);

// The file name extension of the format, without the dot.
std::string_view PictureExtension(PictureFormat format);

struct PictureSize {
  int width = 0;  // 0: the chart's own width
  int height = 0;
};

// The largest side of a picture, in pixels.
inline constexpr int kMaxPictureSide = 8192;

// The picture of the chart as the bytes of a file of the format, at `size`
// or, where it gives 0, the chart's own Width and Height (a side below 1 is
// taken as 1, one above kMaxPictureSide as kMaxPictureSide). Reads the chart
// and changes nothing in it.
std::string RenderChart(TCustomChart& chart, PictureFormat format, PictureSize size = {});

}  // namespace kel::render
