// The series values as an Office Open XML workbook (.xlsx) for spreadsheet
// programs: one worksheet per exported series, named after it (SheetNames),
// holding the tidy table's columns less series and type, and only the
// further lists the series has.
//
// The first row holds the column names and is frozen. Values are numbers;
// values of date-time lists in the years 1900-03-01 to 9999 are numbers with
// a date format (before March 1900 the programs disagree on the day, so they
// stay plain numbers); a value that is not finite, which a sheet cannot hold
// as a number, is the text the CSV gives it. Labels and colours are texts.
// Empty cells are left out. The workbook is written row by row with constant
// memory through a nameless temporary file.
#pragma once

#include "store/export/ExportData.h"

namespace kel {

class TSeriesDataXLSX : public TSeriesData {
  KEL_CLASS(TSeriesDataXLSX, TSeriesData)

 public:
  TSeriesDataXLSX(TCustomChart* chart, TChartSeries* series);
  TSeriesDataXLSX(TCustomChart* chart, TChartSeries* series, const Locale& locale);

  // What a sheet holds: rows, and UTF-16 units of one text cell.
  static constexpr int kMaxRows = 1'048'576;
  static constexpr size_t kMaxText = 32'767;

  // Raises EConvertError "Too many rows for a spreadsheet: N (at most
  // 1048576)" for a series with more points than a sheet holds below its
  // header, or "Too long a text for a spreadsheet cell: N characters (at most
  // 32767)" for a label longer than a cell holds.
  void CheckExportable() override;
  // Raises CheckExportable's errors before writing anything, and EFWriteError
  // "Cannot write the spreadsheet: REASON" when the workbook cannot be made.
  void SaveToStream(TStream& stream) override;
};

}  // namespace kel
