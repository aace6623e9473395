/*
 * Builds the series-value documents a conversion writes, one exporter per export format.
 * ExportFormats is the fixed table of formats with their names and file extensions, and
 * ExportFormatNamed looks a format up in it. CreateConverterExport makes the exporter for a format
 * through CreateExport and turns on its header, colors, index and labels, using the system locale
 * unless one is given.
 */
#include "store/export/ChartExports.h"

#include "platform/Locale.h"
#include "store/export/SeriesDataCsv.h"
#include "store/export/SeriesDataHtml.h"
#include "store/export/SeriesDataJson.h"
#include "store/export/SeriesDataText.h"
#include "store/export/SeriesDataXls.h"
#include "store/export/SeriesDataXlsx.h"
#include "store/export/SeriesDataXml.h"

namespace kel {
namespace {

// Xls leaves the switch by its break and gets the exporter of the final return, as does any value
// outside the listed cases.
std::unique_ptr<TSeriesData> CreateExport(TCustomChart& chart,
                                          TExportFormat format,
                                          const Locale& locale) {
  switch (format) {
    case TExportFormat::Xml:
      return std::make_unique<TSeriesDataXML>(&chart, nullptr, locale);
    case TExportFormat::Text:
      return std::make_unique<TSeriesDataText>(&chart, nullptr, locale);
    case TExportFormat::Html:
      return std::make_unique<TSeriesDataHTML>(&chart, nullptr, locale);
    case TExportFormat::Json:
      return std::make_unique<TSeriesDataJSON>(&chart, nullptr, locale);
    case TExportFormat::Csv:
      return std::make_unique<TSeriesDataCSV>(&chart, nullptr, locale);
    case TExportFormat::Xlsx:
      return std::make_unique<TSeriesDataXLSX>(&chart, nullptr, locale);
    case TExportFormat::Xls:
      break;
  }
  return std::make_unique<TSeriesDataXLS>(&chart, nullptr, locale);
}

}  // namespace

// Built on the first call. The order is the one ChartOutputs writes documents in; Text has the
// name "text" but the extension "tsv".
const std::vector<TExportFormatInfo>& ExportFormats() {
  static const std::vector<TExportFormatInfo> formats = {
      {TExportFormat::Xml, "xml", "xml"},    {TExportFormat::Text, "text", "tsv"},
      {TExportFormat::Html, "html", "html"}, {TExportFormat::Json, "json", "json"},
      {TExportFormat::Xls, "xls", "xls"},    {TExportFormat::Csv, "csv", "csv"},
      {TExportFormat::Xlsx, "xlsx", "xlsx"},
  };
  return formats;
}

// Compares the name exactly, not the extension: "text" finds the Text format, "tsv" finds nothing
// and gives nullopt.
std::optional<TExportFormatInfo> ExportFormatNamed(std::string_view name) {
  for (const TExportFormatInfo& info : ExportFormats()) {
    if (info.Name == name) return info;
  }
  return std::nullopt;
}

std::unique_ptr<TSeriesData> CreateConverterExport(TCustomChart& chart, TExportFormat format) {
  return CreateConverterExport(chart, format, SystemLocale());
}

std::unique_ptr<TSeriesData> CreateConverterExport(TCustomChart& chart,
                                                   TExportFormat format,
                                                   const Locale& locale) {
  std::unique_ptr<TSeriesData> exporter = CreateExport(chart, format, locale);
  exporter->IncludeHeader = true;
  exporter->IncludeColors = true;
  exporter->IncludeIndex = true;
  exporter->IncludeLabels = true;
  return exporter;
}

}  // namespace kel
