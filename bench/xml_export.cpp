// The value documents of a large chart in every export format: 10 line
// series of 1,000,000 points each (X and Y values, so both are written;
// the .xls spreadsheet, which holds 65,536 rows, gets 65,535 points per
// series), saved with the converter's settings into a stream that drops the
// bytes. The formats are measured in turns, round after round, and the best
// round of each counts. Prints nanoseconds per value written for each
// format, its cost against the XML's, and the process's peak memory.
//
// Usage: bench_xml_export [POINTS_PER_SERIES [FORMAT]]
//   with a FORMAT, only that one is measured, so that the peak memory is its
//   own (beside the chart's).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/LineSeriesChart.h"
#include "model/catalogue/Registration.h"
#include "model/catalogue/SeriesGallery.h"
#include "model/chart/Chart.h"
#include "persist/Stream.h"
#include "platform/Locale.h"
#include "store/export/ChartExports.h"
#include "store/export/ExportData.h"

namespace {

constexpr int kDefaultPointsPerSeries = 1'000'000;
// The most points per series a sheet with its header row holds.
constexpr int kSheetPointsPerSeries = 65'535;
constexpr int kRounds = 3;

// Counts the bytes and keeps none, so that only the export is measured.
class CountingStream : public kel::TStream {
 public:
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void*, int64_t count) override {
    FBytes += count;
    return count;
  }
  int64_t Seek(int64_t, kel::TSeekOrigin) override { return FBytes; }
  int64_t Bytes() const { return FBytes; }

 private:
  int64_t FBytes = 0;
};

struct Timing {
  double seconds = 1e30;
  double cpuSeconds = 1e30;
  int64_t bytes = 0;
};

// One saving of the chart's values in the format.
Timing Measure(kel::TChart& chart, kel::TExportFormat format, const kel::Locale& locale) {
  const std::unique_ptr<kel::TSeriesData> exporter =
      kel::CreateConverterExport(chart, format, locale);
  CountingStream stream;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  exporter->SaveToStream(stream);
  Timing timing;
  timing.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  timing.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  timing.bytes = stream.Bytes();
  return timing;
}

// The best of two measures, against the noise of a shared machine.
Timing Faster(const Timing& a, const Timing& b) {
  Timing best = b;
  best.seconds = std::min(a.seconds, b.seconds);
  best.cpuSeconds = std::min(a.cpuSeconds, b.cpuSeconds);
  return best;
}

// The most memory the process has held so far, in MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  const int pointsPerSeries = argc > 1 ? std::atoi(argv[1]) : kDefaultPointsPerSeries;
  std::vector<kel::TExportFormatInfo> formats = kel::ExportFormats();
  if (argc > 2) {
    const auto format = kel::ExportFormatNamed(argv[2]);
    if (!format) {
      std::fprintf(stderr, "unknown format %s\n", argv[2]);
      return 2;
    }
    formats = {*format};
  }
  kel::RegisterModelClasses();
  kel::TChart chart(nullptr);
  kel::bench::AddLineSeries(chart, pointsPerSeries);
  const int sheetPoints = std::min(pointsPerSeries, kSheetPointsPerSeries);
  kel::TChart sheetChart(nullptr);
  kel::bench::AddLineSeries(sheetChart, sheetPoints);
  const kel::FixedLocale locale(u'.', "en");
  std::printf("chart built: %.0f MB\n", PeakMegabytes());

  std::vector<Timing> best(formats.size());
  for (int round = 0; round < kRounds; ++round) {
    for (size_t f = 0; f < formats.size(); ++f) {
      const bool sheet = formats[f].Format == kel::TExportFormat::Xls;
      best[f] = Faster(best[f], Measure(sheet ? sheetChart : chart, formats[f].Format, locale));
    }
  }
  double xmlNanoseconds = 0;
  for (size_t f = 0; f < formats.size(); ++f) {
    const bool sheet = formats[f].Format == kel::TExportFormat::Xls;
    const double values = 2.0 * kel::bench::kSeriesCount * (sheet ? sheetPoints : pointsPerSeries);
    const double nanoseconds = best[f].seconds * 1e9 / values;
    if (formats[f].Format == kel::TExportFormat::Xml) xmlNanoseconds = nanoseconds;
    // Processor time beside wall-clock time: on a shared machine the first
    // also counts the time other programs had the processor.
    std::printf("%-4s %.0f values, %.1f MB: %.1f ns per value written",
                std::string(formats[f].Name).c_str(), values, best[f].bytes / 1e6, nanoseconds);
    if (xmlNanoseconds > 0) std::printf(" (%.2f x xml)", nanoseconds / xmlNanoseconds);
    std::printf(", %.1f ns of processor time\n", best[f].cpuSeconds * 1e9 / values);
  }
  std::printf("peak memory: %.0f MB\n", PeakMegabytes());
  return 0;
}
