/*
 * Builds the test series and moves a series' point data to and from raw bytes through a memory
 * stream: BlockOf copies out what WriteSeriesData wrote, and ReadBlock hands bytes back to
 * ReadSeriesData.
 */
#include "tests/model/series/TestSeries.h"

#include "model/series/SeriesMarks.h"
#include "persist/Stream.h"

namespace kel::test {

KEL_PROPERTIES(TTestSeries,
               Published({u"Active", u"Marks", u"DataSource", u"PercentFormat", u"SeriesColor",
                          u"ShowInLegend", u"XValues", u"YValues"}))

TTestSeries::TTestSeries(TComponent* owner, bool horizontal, int extraLists) : TChartSeries(owner) {
  if (horizontal) SetHorizontal();
  // Every added list gets the same name, so extraLists = 2 adds two lists both called Extra.
  for (int i = 0; i < extraLists; ++i) AddValueList(u"Extra");
}

std::vector<uint8_t> BlockOf(TChartSeries& series) {
  TMemoryStream stream;
  series.WriteSeriesData(stream);
  return std::vector<uint8_t>(stream.Memory(), stream.Memory() + stream.Size());
}

void ReadBlock(TChartSeries& series, const std::vector<uint8_t>& bytes) {
  TMemoryStream stream(bytes);
  series.ReadSeriesData(stream);
}

}  // namespace kel::test
