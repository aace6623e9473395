// The series values as CSV for data tools (RFC 4180, UTF-8 without byte-order
// mark, "\n" line ends): the tidy table (store/export/TidyTable.h) with a
// header row of its column names.
//
// Numbers are the shortest text that reads back as the same double, with the
// full stop whatever the locale; values of date-time lists are ISO 8601
// ("2024-01-02T00:00:00"); colours are the points' own ("#RRGGBB"), empty for
// a point without one. Fields holding a comma, a quote or a line break are
// quoted, with quotes doubled.
#pragma once

#include <string>
#include <vector>

#include "store/export/ExportData.h"

namespace kel {

struct TTidySeries;

class TSeriesDataCSV : public TSeriesData {
  KEL_CLASS(TSeriesDataCSV, TSeriesData)

 public:
  TSeriesDataCSV(TCustomChart* chart, TChartSeries* series);
  TSeriesDataCSV(TCustomChart* chart, TChartSeries* series, const Locale& locale);

  // The document in FileEncoding, or in UTF-8 without a byte-order mark.
  void SaveToStream(TStream& stream) override;

 protected:
  void WriteDocument(TDocumentText& text) override;

 private:
  void WriteSeries(TDocumentText& text, const TTidySeries& series, int furtherColumns);

  std::vector<std::u16string> FPieceTexts;
};

// Appends `field` as a CSV field: quoted, with quotes doubled, when it holds
// a comma, a quote, a carriage return or a line feed; as it is otherwise.
void AppendCsvField(std::u16string& out, std::u16string_view field);

}  // namespace kel
