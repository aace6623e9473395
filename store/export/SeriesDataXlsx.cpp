/*
 * Writes the exported series as an xlsx workbook through libxlsxwriter. SaveToStream checks the
 * sheet limits, builds the tidy table and unique sheet names from the series titles, and opens a
 * constant-memory workbook in an unnamed temporary file. For each series, WriteSheet fills one
 * sheet through a TWorksheetWriter, which holds that sheet, the bold header format and the date
 * format shared by all sheets, and a reused UTF-8 buffer. Only after workbook_close succeeds are
 * the file's bytes copied to the stream.
 */
#include "store/export/SeriesDataXlsx.h"

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "persist/Exceptions.h"
#include "persist/Stream.h"
#include "platform/UnnamedTemporaryFile.h"
#include "platform/Utf.h"
#include "store/export/SeriesDataXml.h"
#include "store/export/SheetNames.h"
#include "store/export/TidyTable.h"

namespace kel {

KEL_PROPERTIES(TSeriesDataXLSX)

namespace {

// The first and the day after the last date-time value that the programs
// show alike as a date (1900-03-01 and 10000-01-01).
constexpr double kFirstSheetDate = 61;
constexpr double kEndSheetDate = 2958466;
// Past this many points in all, the archive may outgrow the 4 GB of a plain
// ZIP file.
constexpr int64_t kZip64Points = 50'000'000;
constexpr double kDateColumnWidth = 19;

[[noreturn]] void RaiseWorkbookError(lxw_error error) {
  // lxw_strerror gives the library's message for the error code.
  throw EFWriteError(std::string("Cannot write the spreadsheet: ") + lxw_strerror(error));
}

// Writes one series' sheet, cell by cell, row by row.
class TWorksheetWriter {
 public:
  TWorksheetWriter(lxw_worksheet* sheet, lxw_format* header, lxw_format* date)
      : FSheet(sheet), FHeader(header), FDate(date) {}

  void HeaderRow(const std::vector<std::u16string>& names) {
    for (size_t c = 0; c < names.size(); ++c) {
      worksheet_write_string(FSheet, 0, static_cast<lxw_col_t>(c), Utf16ToUtf8(names[c]).c_str(),
                             FHeader);
    }
    // Freezes the header row so it stays visible while scrolling.
    worksheet_freeze_panes(FSheet, 1, 0);
  }

  void Number(lxw_row_t row, lxw_col_t column, double value, bool dateTime) {
    // A sheet cannot hold inf or NaN as a number, so the text std::to_chars gives it is written
    // instead; one char is kept back for the terminator.
    if (!std::isfinite(value)) {
      char text[32];
      *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
      Ascii(row, column, text);
      return;
    }
    // Example: 60 in a date-time list stays a plain number, because it is below kFirstSheetDate,
    // while 61 gets the date format.
    const bool date = dateTime && value >= kFirstSheetDate && value < kEndSheetDate;
    worksheet_write_number(FSheet, row, column, value, date ? FDate : nullptr);
  }

  void Ascii(lxw_row_t row, lxw_col_t column, const char* text) {
    worksheet_write_string(FSheet, row, column, text, nullptr);
  }

  void Text(lxw_row_t row, lxw_col_t column, std::u16string_view text) {
    // An empty label writes no cell at all, so the cell stays empty.
    if (text.empty()) return;
    // Most labels are ASCII: no conversion then.
    FText.clear();
    bool ascii = true;
    for (char16_t c : text) {
      if (c >= 0x80) {
        ascii = false;
        break;
      }
      FText += static_cast<char>(c);
    }
    // Once a non-ASCII unit is found, the partial ASCII copy is thrown away and the whole text is
    // converted.
    if (!ascii) FText = Utf16ToUtf8(text);
    worksheet_write_string(FSheet, row, column, FText.c_str(), nullptr);
  }

  void DateColumn(lxw_col_t column) {
    worksheet_set_column(FSheet, column, column, kDateColumnWidth, nullptr);
  }

 private:
  lxw_worksheet* FSheet;
  lxw_format* FHeader;
  lxw_format* FDate;
  std::string FText;
};

void WriteSheet(TWorksheetWriter& sheet,
                const TTidySeries& tidy,
                const std::vector<std::u16string>& furtherColumns) {
  const TChartSeries& series = *tidy.Series;
  // The sheet leaves out the leading per-series columns (the first kTidySeriesColumns names),
  // since the sheet itself stands for the series.
  std::vector<std::u16string> names(std::begin(kTidyLeadingColumns) + kTidySeriesColumns,
                                    std::end(kTidyLeadingColumns));
  // The value lists by column: x, y, then the series' further lists.
  std::vector<const TChartValueList*> lists = {series.ValueLists()[0], series.ValueLists()[1]};
  for (const auto& [list, column] : tidy.Further) {
    names.push_back(furtherColumns[static_cast<size_t>(column)]);
    lists.push_back(list);
  }
  // Column 0 holds the index, 1 the label and 2 the colour, so value lists start at column 3.
  constexpr lxw_col_t kFirstValueColumn = 3;
  for (size_t l = 0; l < lists.size(); ++l) {
    if (lists[l]->DateTime()) sheet.DateColumn(kFirstValueColumn + static_cast<lxw_col_t>(l));
  }
  sheet.HeaderRow(names);

  // One extra char holds the terminator that libxlsxwriter needs.
  char color[kMaxColorHexText + 1];
  for (int i = 0; i < series.Count(); ++i) {
    // Row 0 is the header, so point i goes to row i + 1.
    const auto row = static_cast<lxw_row_t>(i + 1);
    sheet.Number(row, 0, i, false);
    sheet.Text(row, 1, series.Labels().GetLabel(i));
    if (const TColor own = tidy.OwnColor(i); own != clDefault) {
      color[FormatColorHexTo(color, own)] = '\0';
      sheet.Ascii(row, 2, color);
    }
    for (size_t l = 0; l < lists.size(); ++l) {
      // Empty values write no cell.
      if (tidy.IsEmpty(lists[l], i)) continue;
      sheet.Number(row, kFirstValueColumn + static_cast<lxw_col_t>(l), lists[l]->Value(i),
                   lists[l]->DateTime());
    }
  }
}

}  // namespace

TSeriesDataXLSX::TSeriesDataXLSX(TCustomChart* chart, TChartSeries* series)
    : TSeriesData(chart, series) {}

TSeriesDataXLSX::TSeriesDataXLSX(TCustomChart* chart, TChartSeries* series, const Locale& locale)
    : TSeriesData(chart, series, locale) {}

void TSeriesDataXLSX::CheckExportable() {
  for (const TChartSeries* series : ExportedSeries()) {
    // The +1 counts the header row: 1,048,576 points need 1,048,577 rows and are rejected.
    const int rows = series->Count() + 1;
    if (rows > kMaxRows) {
      throw EConvertError("Too many rows for a spreadsheet: " + std::to_string(rows) +
                          " (at most " + std::to_string(kMaxRows) + ")");
    }
    const TLabelsList& labels = series->Labels();
    // Only labels are measured, in UTF-16 units; titles and column names are not checked.
    for (int i = 0; i < labels.Count(); ++i) {
      const size_t length = labels.GetLabel(i).size();
      if (length > kMaxText) {
        throw EConvertError("Too long a text for a spreadsheet cell: " + std::to_string(length) +
                            " characters (at most " + std::to_string(kMaxText) + ")");
      }
    }
  }
}

void TSeriesDataXLSX::SaveToStream(TStream& stream) {
  CheckExportable();
  const std::vector<TChartSeries*> exported = ExportedSeries();
  const TTidyTable table(exported);
  std::vector<std::u16string> titles;
  int64_t points = 0;
  for (const TChartSeries* series : exported) {
    titles.push_back(SeriesTitleText(*series));
    points += series->Count();
  }
  const std::vector<std::u16string> sheetNames = SheetNames(titles);

  const UnnamedTemporaryFile file;
  // The library's own temporary files (one per sheet) go beside it.
  std::string temporaryFolder = TemporaryFolder();
  // In constant-memory mode the library writes each row out as it goes, so rows must be written in
  // increasing order, as WriteSheet does.
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  // options.tmpdir points into temporaryFolder, which lives until the end of this function, after
  // the workbook is closed.
  options.tmpdir = temporaryFolder.data();
  options.use_zip64 = points > kZip64Points ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* workbook = workbook_new_opt(file.Path().c_str(), &options);
  // A null workbook is reported as an allocation failure, since no other reason is given.
  if (workbook == nullptr) RaiseWorkbookError(LXW_ERROR_MEMORY_MALLOC_FAILED);
  // Closing writes the file; a failure on the way frees it unwritten.
  std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> unclosed(workbook, lxw_workbook_free);
  lxw_format* header = workbook_add_format(workbook);
  format_set_bold(header);
  lxw_format* date = workbook_add_format(workbook);
  format_set_num_format(date, "yyyy-mm-dd hh:mm:ss");
  for (size_t s = 0; s < table.Series().size(); ++s) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, Utf16ToUtf8(sheetNames[s]).c_str());
    // A null worksheet is reported as a name that is already used.
    if (worksheet == nullptr) RaiseWorkbookError(LXW_ERROR_SHEETNAME_ALREADY_USED);
    TWorksheetWriter sheet(worksheet, header, date);
    WriteSheet(sheet, table.Series()[s], table.FurtherColumns());
  }
  if (const lxw_error error = workbook_close(unclosed.release()); error != LXW_NO_ERROR) {
    RaiseWorkbookError(error);
  }
  file.ReadAll([&stream](const char* bytes, size_t count) {
    stream.WriteBuffer(bytes, static_cast<int64_t>(count));
  });
}

}  // namespace kel
