// The pictures' cost. First a small chart (the sales sample, loaded from
// memory each time): its SVG and PNG preview against its conversion to text,
// timed in turns, best of several rounds; the goal is at most twice the
// text's time. Then the 10 x 1,000,000-point line chart drawn as PNG and SVG,
// with the growth of the process's peak memory while drawing.
//
// Usage: bench_preview SAMPLE.kel [POINTS_PER_SERIES]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/LineSeriesChart.h"
#include "model/catalogue/Registration.h"
#include "persist/Stream.h"
#include "render/ChartPicture.h"
#include "store/ChartStore.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 7;
constexpr int kCallsPerRound = 20;

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Loads the chart file's bytes into a fresh chart and hands it to `use`.
template <class Use>
void WithLoadedChart(const std::vector<uint8_t>& file, Use use) {
  kel::TComponent host(nullptr);
  auto* chart = new kel::TChart(&host);
  kel::TMemoryStream input(file);
  kel::ReadChartFromStream(chart, input, true, {}, {});
  use(*chart);
}

struct Side {
  const char* name;
  std::function<void(kel::TChart&)> work;
  double best = 1e300;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SAMPLE.kel [POINTS_PER_SERIES]\n", argv[0]);
    return 2;
  }
  kel::RegisterModelClasses();
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  const int points = argc > 2 ? std::atoi(argv[2]) : 1'000'000;

  std::vector<Side> sides = {
      {"text",
       [](kel::TChart& chart) {
         kel::TMemoryStream output;
         kel::WriteChartTextStreamed(chart, output, true);
       }},
      {"svg",
       [](kel::TChart& chart) {
         kel::render::RenderChart(chart, kel::render::PictureFormat::Svg);
       }},
      {"png",
       [](kel::TChart& chart) {
         kel::render::RenderChart(chart, kel::render::PictureFormat::Png);
       }},
  };
  for (int round = 0; round < kRounds; ++round) {
    for (Side& side : sides) {
      const auto start = Clock::now();
      for (int call = 0; call < kCallsPerRound; ++call) WithLoadedChart(file, side.work);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      side.best = std::min(side.best, seconds / kCallsPerRound);
    }
  }
  std::printf("small chart (%s), load + output, best of %d rounds of %d:\n", argv[1], kRounds,
              kCallsPerRound);
  for (const Side& side : sides)
    std::printf("  %-4s %8.1f us  (%.2fx text)\n", side.name, side.best * 1e6,
                side.best / sides[0].best);

  kel::TChart chart(nullptr);
  kel::bench::AddLineSeries(chart, points);
  std::printf("10 x %d-point line chart:\n", points);
  for (const auto format : {kel::render::PictureFormat::Png, kel::render::PictureFormat::Svg}) {
    const long before = PeakKilobytes();
    const auto start = Clock::now();
    const std::string picture = kel::render::RenderChart(chart, format);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("  %s: %.3f s, %zu bytes, peak memory grew by %ld KiB\n",
                std::string(kel::render::PictureExtension(format)).c_str(), seconds, picture.size(),
                PeakKilobytes() - before);
  }
  return 0;
}
