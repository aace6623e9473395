/*
 * Checks LayOutBars on a Plot holding two bar series, each with points at X 0 and 1, under the
 * side-by-side, stacked and 100 percent stacked layouts. The TwoSeries fixture adds the series to
 * the chart, wraps each one as a Bar PlotSeries in chart order, lays the plot out and returns it.
 * Spans reduces a series' BarSpan list to from/to pairs for comparison. Side-by-side series each
 * get their own slot out of a shared count, while stacked ones share one slot.
 */
#include <gtest/gtest.h>

#include "model/standard/BarSeries.h"
#include "render/Plot.h"
#include "tests/model/SeriesChartTest.h"

namespace kel::render {
namespace {

class BarLayoutTest : public test::SeriesChartTest {
 protected:
  // Two bar series of the layout with points at X 0 and 1, and the plot
  // holding them.
  Plot TwoSeries(TMultiBar layout,
                 std::pair<double, double> first,
                 std::pair<double, double> second) {
    for (auto [a, b] : {first, second}) {
      auto* bars = AddSeries<TBarSeries>();
      bars->SetMultiBar(layout);
      bars->AddXY(0, a);
      bars->AddXY(1, b);
    }
    Plot plot;
    for (int i = 0; i < FChart.SeriesCount(); ++i) {
      PlotSeries s;
      // Each series was added as a TBarSeries, so its component can be cast to TChartSeries for
      // the plot.
      s.series = static_cast<TChartSeries*>(&FChart.Series(i)->SeriesComponent());
      s.kind = SeriesKind::Bar;
      plot.series.push_back(s);
    }
    LayOutBars(plot);
    return plot;
  }
};

std::vector<std::pair<double, double>> Spans(const PlotSeries& series) {
  std::vector<std::pair<double, double>> spans;
  for (const BarSpan& span : series.bars) spans.emplace_back(span.from, span.to);
  return spans;
}

using SpanList = std::vector<std::pair<double, double>>;

TEST_F(BarLayoutTest, SideBySideBarsStandOnTheOriginInSlotsOfTheirOwn) {
  const Plot plot = TwoSeries(mbSide, {2, -3}, {4, 5});
  EXPECT_EQ(Spans(plot.series[0]), (SpanList{{0, 2}, {0, -3}}));
  EXPECT_EQ(Spans(plot.series[1]), (SpanList{{0, 4}, {0, 5}}));
  EXPECT_EQ(plot.series[0].slot, 0);
  EXPECT_EQ(plot.series[1].slot, 1);
  EXPECT_EQ(plot.series[1].slots, 2);
}

TEST_F(BarLayoutTest, StackedBarsGoOnFromTheTopOfTheBarBelowEachSignApart) {
  // At X 0 the second series starts at the first series' top of 2 and reaches 2 + 4 = 6.
  const Plot plot = TwoSeries(mbStacked, {2, -3}, {4, 5});
  EXPECT_EQ(Spans(plot.series[0]), (SpanList{{0, 2}, {0, -3}}));
  // At X 1 the positive bar starts at 0: the negative one went down.
  EXPECT_EQ(Spans(plot.series[1]), (SpanList{{2, 6}, {0, 5}}));
  EXPECT_EQ(plot.series[1].slots, 1);
}

TEST_F(BarLayoutTest, HundredPercentStacksAreSharesOfEachPositionsTotal) {
  const Plot plot = TwoSeries(mbStacked100, {1, 2}, {3, 6});
  // Worked: at X 0 the total is 1 + 3 = 4, so the first series covers 0 to 25 and the second 25 to
  // 100; at X 1 the total 2 + 6 = 8 gives the same shares.
  EXPECT_EQ(Spans(plot.series[0]), (SpanList{{0, 25}, {0, 25}}));
  EXPECT_EQ(Spans(plot.series[1]), (SpanList{{25, 100}, {25, 100}}));
}

}  // namespace
}  // namespace kel::render
