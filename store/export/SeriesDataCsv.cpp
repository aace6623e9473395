#include "store/export/SeriesDataCsv.h"

#include <algorithm>
#include <charconv>

#include "model/catalogue/SeriesGallery.h"
#include "model/series/ChartSeries.h"
#include "persist/FloatFormat.h"
#include "store/export/DateTimeText.h"
#include "store/export/ExportColumns.h"
#include "store/export/LineBuffer.h"
#include "store/export/SeriesDataXml.h"
#include "store/export/TidyTable.h"

namespace kel {

KEL_PROPERTIES(TSeriesDataCSV)

namespace {

constexpr size_t kCsvLineLength = 48;

bool NeedsQuotes(std::u16string_view field) {
  return field.find_first_of(u",\"\r\n") != std::u16string_view::npos;
}

// Writes the cell text of a value: the ISO date-time of a date-time list's
// value, else the shortest text that reads back as the value: in fixed
// notation for the common short decimals, as std::to_chars writes it (fixed
// or scientific, whichever is shorter) for the rest.
size_t FormatValueTo(char* out, double value, bool dateTime) {
  static_assert(kMaxAsciiText >= kMaxIsoDateTimeText && kMaxAsciiText >= kMaxFloatText);
  if (dateTime) {
    if (const size_t length = FormatIsoDateTimeTo(out, value)) return length;
  }
  if (const size_t length = FormatShortDecimalTo(out, value)) return length;
  return static_cast<size_t>(std::to_chars(out, out + kMaxAsciiText, value).ptr - out);
}

// An ASCII text of any length into the line.
void AppendAscii(TLineBuffer& line, std::string_view text) {
  for (size_t at = 0; at < text.size(); at += kMaxAsciiText) {
    line.Append(text.substr(at, kMaxAsciiText));
  }
}

}  // namespace

void AppendCsvField(std::u16string& out, std::u16string_view field) {
  if (!NeedsQuotes(field)) {
    out += field;
    return;
  }
  out += u'"';
  for (char16_t c : field) {
    if (c == u'"') out += u'"';
    out += c;
  }
  out += u'"';
}

TSeriesDataCSV::TSeriesDataCSV(TCustomChart* chart, TChartSeries* series)
    : TSeriesData(chart, series) {}

TSeriesDataCSV::TSeriesDataCSV(TCustomChart* chart, TChartSeries* series, const Locale& locale)
    : TSeriesData(chart, series, locale) {}

void TSeriesDataCSV::SaveToStream(TStream& stream) {
  SaveEncodedOrUtf8(stream);
}

void TSeriesDataCSV::WriteDocument(TDocumentText& text) {
  const TTidyTable table(ExportedSeries());
  std::u16string& out = text.Text();
  for (const char16_t* column : kTidyLeadingColumns) {
    out += column;
    out += u',';
  }
  out.pop_back();
  for (const std::u16string& column : table.FurtherColumns()) {
    out += u',';
    AppendCsvField(out, column);
  }
  out += u'\n';
  const int furtherColumns = static_cast<int>(table.FurtherColumns().size());
  for (const TTidySeries& series : table.Series()) WriteSeries(text, series, furtherColumns);
}

void TSeriesDataCSV::WriteSeries(TDocumentText& text, const TTidySeries& tidy, int furtherColumns) {
  const TChartSeries& series = *tidy.Series;
  // "series,type," of every row, and the further lists by column.
  std::u16string prefix;
  AppendCsvField(prefix, SeriesTitleText(series));
  prefix += u',';
  AppendCsvField(prefix, SeriesTypeText(series.ClassInfo()));
  prefix += u',';
  const bool asciiPrefix =
      std::all_of(prefix.begin(), prefix.end(), [](char16_t c) { return c < 0x80; });
  const std::string ascii(prefix.begin(), prefix.end());
  std::vector<const TChartValueList*> further(static_cast<size_t>(furtherColumns));
  for (const auto& [list, column] : tidy.Further) further[static_cast<size_t>(column)] = list;
  const TChartValueList* x = series.ValueLists()[0];
  const TChartValueList* y = series.ValueLists()[1];

  WriteLinesInPieces(text, series.Count(), kCsvLineLength + prefix.size(), FPieceTexts,
                     [&](int first, int last, std::u16string& pieceText) {
                       TLineBuffer line(pieceText);
                       TIndexText index(first);
                       TColorText colors;
                       std::u16string field;
                       const auto value = [&](const TChartValueList* list, int i) {
                         line.Append(",");
                         if (list == nullptr || tidy.IsEmpty(list, i)) return;
                         char* room = line.AsciiRoom();
                         line.CommitAscii(FormatValueTo(room, list->Value(i), list->DateTime()));
                       };
                       for (int i = first; i < last; ++i, index.Next()) {
                         if (asciiPrefix) {
                           AppendAscii(line, ascii);
                         } else {
                           line.Document() += prefix;
                         }
                         line.Append(index.Text());
                         line.Append(",");
                         const std::u16string& label = series.Labels().GetLabel(i);
                         if (NeedsQuotes(label)) {
                           field.clear();
                           AppendCsvField(field, label);
                           line.Append(field);
                         } else {
                           line.Append(label);
                         }
                         line.Append(",");
                         const TColor color = tidy.OwnColor(i);
                         if (color != clDefault) line.Append(colors.Of(color));
                         value(x, i);
                         value(y, i);
                         for (const TChartValueList* list : further) value(list, i);
                         line.Append("\n");
                       }
                     });
}

}  // namespace kel
