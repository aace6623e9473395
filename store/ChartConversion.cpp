/*
 * Converts one chart file into its text, data export and picture outputs. Output names are a stem
 * plus an extension, and each output is a writer closure over the loaded chart with an optional
 * check run first. ConvertChartFile refuses outputs that are the input, loads the chart under a
 * short-lived host, drops outputs whose check fails and writes the rest together before reporting
 * the first refusal. Preview and check share the loading step.
 */
#include "store/ChartConversion.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "model/chart/Chart.h"
#include "persist/AtomicFileStream.h"
#include "persist/Exceptions.h"
#include "platform/Exceptions.h"
#include "platform/FileIdentity.h"
#include "platform/Path.h"
#include "store/ChartFile.h"
#include "store/ChartStore.h"
#include "store/InputStream.h"
#include "store/export/ExportData.h"

namespace kel {
namespace {

// The export formats the options ask for, in the order of ExportFormats().
std::vector<TExportFormatInfo> RequestedExports(const ConversionOptions& options) {
  std::vector<TExportFormatInfo> formats;
  // Without data no export is requested, whatever options.exports lists.
  if (!options.includeData) return formats;
  for (const TExportFormatInfo& info : ExportFormats()) {
    if (std::find(options.exports.begin(), options.exports.end(), info.Format) !=
        options.exports.end())
      formats.push_back(info);
  }
  return formats;
}

std::string OutputName(const std::string& outputStem, std::string_view extension) {
  // e.g. stem dir/plot and extension svg give dir/plot.svg.
  return outputStem + "." + std::string(extension);
}

// Loads the chart file `inputName` into chart, tolerating what cannot be
// read; returns what was left out.
ConversionWarnings LoadChartFile(TCustomChart& chart, const std::string& inputName) {
  ConversionWarnings warnings;
  const std::unique_ptr<TStream> input = OpenInputStream(inputName);
  ReadChartFromStream(&chart, *input, true, {}, [&warnings](const std::string& description) {
    // Each description of what could not be read becomes one warning instead of failing the load.
    warnings.push_back(description);
  });
  return warnings;
}

}  // namespace

std::string OutputRefusal(const std::string& output, const std::string& reason) {
  return CannotWriteFileText(output, reason);
}

std::string ChartOutputStem(const std::string& path) {
  // Only the file name's own extension goes, never a dot in a folder name
  // or an earlier dot of the base name.
  const PathParts parts = SplitPath(path, kAnyPlatformSeparators);
  // data/v1.2/plot.old.kel gives data/v1.2/plot.old; a name with no dot is kept whole, since rfind
  // gives npos and substr then takes everything.
  return std::string(parts.folder) + std::string(parts.name.substr(0, parts.name.rfind('.')));
}

std::string ChartOutputName(const std::string& path, const std::string& extension) {
  return OutputName(ChartOutputStem(path), extension);
}

std::vector<std::string> PossibleChartOutputNames(const std::string& outputStem,
                                                  const ConversionOptions& options) {
  // Exports are listed even for a chart without series, which ChartOutputs leaves out, so checks
  // made before loading cover every name that could be written.
  std::vector<std::string> names{OutputName(outputStem, "txt")};
  for (const TExportFormatInfo& info : RequestedExports(options))
    names.push_back(OutputName(outputStem, info.Extension));
  for (render::PictureFormat format : options.previews)
    names.push_back(OutputName(outputStem, render::PictureExtension(format)));
  return names;
}

std::vector<ChartOutput> ChartOutputs(TCustomChart& chart,
                                      const std::string& outputStem,
                                      const ConversionOptions& options) {
  const bool includeData = options.includeData;
  std::vector<ChartOutput> outputs;
  outputs.push_back({{OutputName(outputStem, "txt"),
                      [&chart, includeData](TStream& stream) {
                        WriteChartTextStreamed(chart, stream, includeData);
                      }},
                     {}});
  if (chart.SeriesCount() > 0) {
    for (const TExportFormatInfo& info : RequestedExports(options)) {
      outputs.push_back({{OutputName(outputStem, info.Extension),
                          [&chart, format = info.Format](TStream& stream) {
                            CreateConverterExport(chart, format)->SaveToStream(stream);
                          }},
                         [&chart, format = info.Format] {
                           CreateConverterExport(chart, format)->CheckExportable();
                         }});
    }
  }
  for (render::PictureFormat format : options.previews) {
    outputs.push_back({{OutputName(outputStem, render::PictureExtension(format)),
                        [&chart, format, size = options.previewSize](TStream& stream) {
                          const std::string picture = render::RenderChart(chart, format, size);
                          stream.WriteBuffer(picture.data(), static_cast<int64_t>(picture.size()));
                        }},
                       {}});
  }
  return outputs;
}

EConversionWarnings::EConversionWarnings(ConversionWarnings warnings)
    : Exception("warning: " + warnings.front()), FWarnings(std::move(warnings)) {}

ConversionWarnings ConvertChartFile(const std::string& path,
                                    const std::string& outputStem,
                                    const ConversionOptions& options,
                                    std::vector<std::string>* written) {
  const std::string inputName = ChartInputName(path);
  // Checked before loading, so an output that is the input stops the file with nothing read or
  // written.
  for (const std::string& output : PossibleChartOutputNames(outputStem, options)) {
    // The output first: it is usually missing, which one call tells.
    if (AreSameFile(output, inputName))
      throw EFCreateError(OutputRefusal(output, kOutputIsTheInput));
  }
  // The chart belongs to a host component for the length of one file, as it
  // would to a window: references to its children are written relative to it.
  TComponent host(nullptr);
  auto* chart = new TChart(&host);
  ConversionWarnings warnings = LoadChartFile(*chart, inputName);
  // In strict mode any warning fails the file before an output is written.
  if (options.strict && !warnings.empty()) throw EConversionWarnings(std::move(warnings));
  // A document the chart does not fit is left out; the others are still
  // written, together, and the first refusal is the file's failure.
  std::vector<StreamReplacement> outputs;
  std::exception_ptr refused;
  for (ChartOutput& output : ChartOutputs(*chart, outputStem, options)) {
    try {
      if (output.check) output.check();
    } catch (const Exception&) {
      // Only the first refusal is kept; later failing checks still drop their outputs.
      if (!refused) refused = std::current_exception();
      continue;
    }
    outputs.push_back(std::move(output));
  }
  // The remaining outputs are replaced together and listed in written when it is given; only then
  // is the first refusal rethrown, so the caller learns both what was written and what was
  // refused.
  WriteFilesAtomically(outputs);
  if (written)
    for (const StreamReplacement& output : outputs) written->push_back(output.fileName);
  if (refused) std::rethrow_exception(refused);
  return warnings;
}

ConversionWarnings ConvertChartFile(const std::string& path, const ConversionOptions& options) {
  // Outputs go beside the input, under its own stem.
  return ConvertChartFile(path, ChartOutputStem(path), options);
}

ConversionWarnings PreviewChartFile(const std::string& path,
                                    render::PictureFormat format,
                                    render::PictureSize size,
                                    std::string& picture) {
  TComponent host(nullptr);
  auto* chart = new TChart(&host);
  // Loads path as given, not through ChartInputName.
  ConversionWarnings warnings = LoadChartFile(*chart, path);
  picture = render::RenderChart(*chart, format, size);
  return warnings;
}

ConversionWarnings CheckChartFile(const std::string& path) {
  TComponent host(nullptr);
  auto* chart = new TChart(&host);
  // Only loads, returning what would be warned about; nothing is written.
  return LoadChartFile(*chart, ChartInputName(path));
}

}  // namespace kel
