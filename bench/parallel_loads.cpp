// Loads of one small chart on 1 and 2 threads of one process, each thread
// loading its own copy. The wall-clock time per chart stays flat from 1 to 2
// threads when nothing the loads share makes them take turns; on a machine
// with fewer free cores than threads it rises whatever the code does, so
// quote it with the load average.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/LineSeriesChart.h"
#include "model/catalogue/CatalogueRegistration.h"
#include "model/catalogue/Registration.h"
#include "persist/Stream.h"

namespace kel::bench {
namespace {

// A chart like the small ones of a batch: ten line series of 20 points.
constexpr int kPointsPerSeries = 20;

const std::vector<uint8_t>& SmallChartFile() {
  static const std::vector<uint8_t> bytes = [] {
    RegisterModelAreaClasses();
    static const TCatalogueRegistration catalogue;
    TChart chart(nullptr);
    AddLineSeries(chart, kPointsPerSeries);
    for (int s = 0; s < chart.SeriesCount(); ++s) {
      static_cast<TChartSeries&>(chart.Series(s)->SeriesComponent()).ManualData = true;
    }
    TMemoryStream stream;
    WriteChartToStream(chart, stream, true, false);
    return stream.TakeBytes();
  }();
  return bytes;
}

void LoadChartPerThread(benchmark::State& state) {
  const std::vector<uint8_t> copy = SmallChartFile();
  for (auto _ : state) {
    TMemoryStream stream(copy);
    TChart chart(nullptr);
    ReadChartFromStream(&chart, stream);
    benchmark::DoNotOptimize(chart.SeriesCount());
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(LoadChartPerThread)
    ->Threads(1)
    ->Threads(2)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kel::bench

BENCHMARK_MAIN();
