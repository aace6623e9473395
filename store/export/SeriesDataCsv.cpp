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

// The rows of one series.
class TCsvRows {
 public:
  TCsvRows(const TTidySeries& tidy, int furtherColumns) : FTidy(tidy), FSeries(*tidy.Series) {
    AppendCsvField(FPrefix, SeriesTitleText(FSeries));
    FPrefix += u',';
    AppendCsvField(FPrefix, SeriesTypeText(FSeries.ClassInfo()));
    FPrefix += u',';
    if (std::all_of(FPrefix.begin(), FPrefix.end(), [](char16_t c) { return c < 0x80; })) {
      FAsciiPrefix.assign(FPrefix.begin(), FPrefix.end());
    }
    // x, y, then the further columns, none where the series has no such list.
    FLists = {FSeries.ValueLists()[0], FSeries.ValueLists()[1]};
    FLists.resize(2 + static_cast<size_t>(furtherColumns));
    for (const auto& [list, column] : tidy.Further) FLists[2 + static_cast<size_t>(column)] = list;
  }

  size_t TypicalLineLength() const { return kCsvLineLength + FPrefix.size(); }

  // Appends rows first..last-1 to `text`.
  void Write(int first, int last, std::u16string& text) const {
    TLineBuffer line(text);
    TIndexText index(first);
    TColorText colors;
    for (int i = first; i < last; ++i, index.Next()) {
      if (FAsciiPrefix.empty()) {
        line.Document() += FPrefix;
      } else {
        AppendAscii(line, FAsciiPrefix);
      }
      line.Append(index.Text());
      line.Append(",");
      const std::u16string& label = FSeries.Labels().GetLabel(i);
      if (NeedsQuotes(label)) {
        AppendCsvField(line.Document(), label);
      } else {
        line.Append(label);
      }
      line.Append(",");
      if (const TColor color = FTidy.OwnColor(i); color != clDefault) {
        line.Append(colors.Of(color));
      }
      for (const TChartValueList* list : FLists) {
        line.Append(",");
        if (list == nullptr || FTidy.IsEmpty(list, i)) continue;
        line.CommitAscii(FormatValueTo(line.AsciiRoom(), list->Value(i), list->DateTime()));
      }
      line.Append("\n");
    }
  }

 private:
  const TTidySeries& FTidy;
  const TChartSeries& FSeries;
  // "series,type," of every row, and the same in ASCII when it is ASCII.
  std::u16string FPrefix;
  std::string FAsciiPrefix;
  // The value lists of the value columns.
  std::vector<const TChartValueList*> FLists;
};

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
  const TCsvRows rows(tidy, furtherColumns);
  WriteLinesInPieces(text, tidy.Series->Count(), rows.TypicalLineLength(), FPieceTexts,
                     [&rows](int first, int last, std::u16string& pieceText) {
                       rows.Write(first, last, pieceText);
                     });
}

}  // namespace kel
