// The one conversion path of the program, shared by the window and kelconv:
// one chart file in, its text form (and, with data, its value documents) out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "persist/AtomicFileStream.h"
#include "persist/Exceptions.h"
#include "persist/Stream.h"
#include "render/ChartPicture.h"
#include "store/export/ChartExports.h"

namespace kel {

class TCustomChart;

// The name of the outputs of the input `path` beside it, without their
// extensions: the path without its file name's extension.
std::string ChartOutputStem(const std::string& path);

// The name of an output beside the input path: its file name's extension
// replaced by `extension` (given without the dot), added when it has none.
std::string ChartOutputName(const std::string& path, const std::string& extension);

// What a conversion writes.
struct ConversionOptions {
  // The series' values: the "Data" blocks of the text form and the value
  // documents.
  bool includeData = true;
  // The documents of the series' values written with data.
  std::vector<TExportFormat> exports = {TExportFormat::Xml};
  // Anything dropped while reading fails the file before an output is written.
  bool strict = false;
  // Pictures of the chart, whether or not data are wanted; `previewSize`
  // overrides the chart's own size where it is not 0.
  std::vector<render::PictureFormat> previews = {};
  render::PictureSize previewSize = {};
};

// The message of an output that may not be written:
// "Cannot write file "OUTPUT": REASON".
std::string OutputRefusal(const std::string& output, const std::string& reason);
// The reason given for an output that is the conversion's own input.
inline constexpr const char* kOutputIsTheInput = "it is the input file";

// What the reader had to drop from a chart file, one message per entry, in
// reading order.
using ConversionWarnings = std::vector<std::string>;

// A strict conversion that dropped something. Its message is the first
// warning after "warning: ".
class EConversionWarnings : public Exception {
 public:
  explicit EConversionWarnings(ConversionWarnings warnings);
  const ConversionWarnings& Warnings() const { return FWarnings; }

 private:
  ConversionWarnings FWarnings;
};

// One file a conversion writes: where it goes and what fills it, and
// whether the chart fits it at all.
struct ChartOutput : StreamReplacement {
  // Raises, before anything is written, when the chart does not fit this
  // document's format at all; none when it always does.
  std::function<void()> check;
};

// Every file a conversion with these options may write to the names
// `outputStem` + "." + extension, whatever the chart holds: the names
// ChartOutputs can give, known before loading.
std::vector<std::string> PossibleChartOutputNames(const std::string& outputStem,
                                                  const ConversionOptions& options);

// The files a conversion of `chart` writes, in order: `outputStem` + ".txt"
// with the text form and, when the options include data and the chart has
// series, one document of the values per export format, in the order of
// ExportFormats(), named with the format's extension; then one picture per
// preview format, named with its extension.
std::vector<ChartOutput> ChartOutputs(TCustomChart& chart,
                                      const std::string& outputStem,
                                      const ConversionOptions& options);

// Converts the chart file at `path` (read from ChartInputName(path)) and
// writes its ChartOutputs, named from `outputStem`, together: all of them are
// replaced, or on failure none. A document the chart does not fit (its
// check raises) is left out and its failure raised after the others are
// written. Raises the loading, reading or file failure as an exception
// carrying its message; returns what the reader dropped. A strict
// conversion raises EConversionWarnings instead of writing when anything
// was dropped. An input that is one of its own possible outputs (the same
// file, also through a link) is refused before anything is read:
// EFCreateError "Cannot write file "OUT": it is the input file". The names
// of the files written go to `written` when given, also when a refused
// document is raised after them.
ConversionWarnings ConvertChartFile(const std::string& path,
                                    const std::string& outputStem,
                                    const ConversionOptions& options,
                                    std::vector<std::string>* written = nullptr);
// ConvertChartFile with the outputs beside the input (ChartOutputStem).
ConversionWarnings ConvertChartFile(const std::string& path, const ConversionOptions& options);

// Loads the chart file at `path` (- for standard input) and draws it into
// `picture` as a file of the format; returns what the reader dropped.
ConversionWarnings PreviewChartFile(const std::string& path,
                                    render::PictureFormat format,
                                    render::PictureSize size,
                                    std::string& picture);

// Loads the chart file at `path` as ConvertChartFile does and writes
// nothing; returns what the reader dropped.
ConversionWarnings CheckChartFile(const std::string& path);

}  // namespace kel
