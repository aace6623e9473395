#include "cli/Commands.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchInputs.h"
#include "cli/BatchReport.h"
#include "cli/BatchRunner.h"
#include "cli/BatchSummary.h"
#include "cli/FileReport.h"
#include "cli/PathList.h"
#include "cli/ProgressLine.h"
#include "cli/StandardOutput.h"
#include "cli/UsageText.h"
#include "cli/WorkerCount.h"
#include "persist/AtomicFileStream.h"
#include "persist/Exceptions.h"
#include "persist/Stream.h"
#include "platform/Exceptions.h"
#include "platform/FileIdentity.h"
#include "platform/MessageText.h"
#include "platform/Processors.h"
#include "platform/Terminal.h"
#include "store/ChartConversion.h"
#include "store/ChartFile.h"
#include "store/InputStream.h"

namespace kel {
namespace {

using StreamConversion = std::function<void(TStream& input, TStream& output)>;

constexpr const char* kStandardOutput = "-";

// OUT of to-text and to-binary: standard output unless given.
std::string StreamOutput(const CommandLine& line) {
  return line.paths.size() > 1 ? line.paths[1] : kStandardOutput;
}

// Runs one stream conversion; a failure becomes one "PATH: MESSAGE" line.
bool Attempt(const std::string& path, std::ostream& errors, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    PrintFileReport(errors, path, {{}, FailureText(failure)});
    return false;
  }
}

void ConvertStream(const std::string& in,
                   const std::string& out,
                   std::ostream& standardOutput,
                   const StreamConversion& convert) {
  // A name that leads nowhere is said in the words of a batch.
  if (in != kStandardInput && !NameExists(in)) throw EFOpenError(std::strerror(ENOENT));
  const std::unique_ptr<TStream> input = OpenInputStream(in);
  if (out != kStandardOutput) {
    WriteFileAtomically(out, [&](TStream& output) { convert(*input, output); });
    return;
  }
  // Standard output gets all of the result or, on failure, nothing: a text
  // is checked to its record's end before its first large piece is written,
  // and a binary form is made whole before it is written.
  TStandardOutputStream output(standardOutput);
  convert(*input, output);
}

// The files of the batch: the PATHs, then the paths listed in the list file;
// a list that cannot be read is a failed item of its own.
BatchInputs CollectInputs(const CommandLine& line) {
  std::vector<std::string> paths = line.paths;
  std::optional<std::string> listFailure;
  if (!line.filesFrom.empty()) {
    try {
      for (std::string& path : ReadPathListFile(line.filesFrom, line.listSeparator))
        paths.push_back(std::move(path));
    } catch (const std::exception& failure) {
      listFailure = failure.what();
    }
  }
  BatchInputs inputs =
      CollectBatchItems(paths, {line.recursive, line.outputDir, line.command == Command::Convert});
  if (listFailure) inputs.items.insert(inputs.items.begin(), {line.filesFrom, listFailure, {}});
  return inputs;
}

// Makes the folder an output stem lies in, with every folder above it.
void MakeOutputFolder(const std::string& outputStem) {
  const std::string folder = std::filesystem::path(outputStem).parent_path().string();
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // What stands in the way is a file.
  if (error == std::errc::file_exists) error = std::make_error_code(std::errc::not_a_directory);
  if (error) throw EFCreateError("Cannot create folder \"" + folder + "\". " + error.message());
}

// Converts one chart file; a strict conversion that dropped something fails
// with the warnings as its report. A failure after some outputs were written
// still tells which.
FileReport ConvertOne(const BatchItem& item, const CommandLine& line) {
  std::vector<std::string> written;
  try {
    if (!line.outputDir.empty()) MakeOutputFolder(item.outputStem);
    ConversionWarnings warnings =
        ConvertChartFile(item.path, item.outputStem, line.conversion, &written);
    return {std::move(warnings), {}, false, std::move(written)};
  } catch (const EConversionWarnings& dropped) {
    return {dropped.Warnings(), {}, true};
  } catch (const std::exception& failure) {
    return {{}, FailureText(failure), false, std::move(written)};
  }
}

// An input whose own output it would be (note.txt, chart.xml) is read
// first: when it is no chart, that is the news; when it is, the refusal
// tells where the outputs can go instead. Takes these refusals out of the
// items, by input.
std::map<std::string, std::string> TakeOverwritingInputs(std::vector<BatchItem>& items) {
  std::map<std::string, std::string> refusals;
  const std::string ownInput = std::string(": ") + kOutputIsTheInput;
  for (BatchItem& item : items) {
    if (!item.failure || !item.failure->ends_with(ownInput)) continue;
    refusals.emplace(item.path, *item.failure + "; write the outputs elsewhere with -o DIR");
    item.failure.reset();
  }
  return refusals;
}

// The report file must be no input of the batch and no output: it would
// destroy the one or be replaced by the other. Raises the refusal.
void RefuseReportClash(const CommandLine& line, const std::vector<BatchItem>& items) {
  const std::string& report = line.reportFile;
  if (report == kStandardOutput) return;
  FileKeys keys;
  const std::string reportKey = keys.Of(report);
  for (const BatchItem& item : items) {
    if (item.path != kStandardInput && keys.Of(ChartInputName(item.path)) == reportKey)
      throw EFCreateError(OutputRefusal(report, "it is the input \"" + item.path + "\""));
    if (line.command != Command::Convert || item.failure) continue;
    for (const std::string& output : PossibleChartOutputNames(item.outputStem, line.conversion))
      if (keys.Of(output) == reportKey)
        throw EFCreateError(OutputRefusal(report, "it is written from \"" + item.path + "\""));
  }
}

// Converts, or only loads (check), every file of the batch; true when none
// failed, and for a check when nothing was dropped either.
bool RunFiles(const CommandLine& line, std::ostream& errors) {
  BatchInputs inputs = CollectInputs(line);
  std::vector<BatchItem>& items = inputs.items;
  const bool check = line.command == Command::Check;
  // A check writes nothing, so its outputs cannot clash.
  std::map<std::string, std::string> overwritingInputs;
  if (!check) {
    RefuseClashingBatchOutputs(items, line.conversion);
    overwritingInputs = TakeOverwritingInputs(items);
  }
  std::optional<BatchReportFile> report;
  if (!line.reportFile.empty()) {
    try {
      RefuseReportClash(line, items);
      report.emplace(line.reportFile);
    } catch (const std::exception& failure) {
      errors << "kelconv: " << EscapeControlCharacters(failure.what()) << '\n';
      return false;
    }
  }
  for (const EmptyFolder& empty : inputs.emptyFolders)
    PrintFileReport(errors, empty.folder, {{empty.warning}, {}});
  const bool terminal = StandardErrorIsTerminal();
  ProgressLine progress(
      errors, items.size(),
      items.size() > 1 && line.chatter != Chatter::Quiet && terminal && TerminalTakesEscapes());
  const FileJob job = [check, &line, &overwritingInputs](const BatchItem& item) {
    if (check) return FileReport{CheckChartFile(item.path), {}, true};
    if (const auto refused = overwritingInputs.find(item.path);
        refused != overwritingInputs.end()) {
      CheckChartFile(item.path);
      return FileReport{{}, refused->second};
    }
    return ConvertOne(item, line);
  };
  BatchTally tally;
  const FileEndHandler onFileEnd = [&](const BatchItem& item, const FileReport& fileReport) {
    tally.Count(fileReport);
    if (report) report->Write(item.path, fileReport, check);
  };
  const size_t outputs = check ? 0 : PossibleChartOutputNames("", line.conversion).size();
  const unsigned workers = BatchWorkerCount(line.jobs, ProcessorsAvailable(), items.size(), outputs,
                                            OpenFilesAvailable());
  bool allConverted = RunBatch(items, workers, job, errors, progress, onFileEnd);
  if (report && report->Failure()) {
    errors << "kelconv: " << EscapeControlCharacters(*report->Failure()) << '\n';
    allConverted = false;
  }
  if (line.chatter == Chatter::Verbose || (line.chatter == Chatter::Normal && terminal))
    errors << SummaryText(tally, check) << '\n';
  return allConverted;
}

// Standard output, when it is the output of a binary form or a picture, must
// not be a terminal: the bytes would only garble it.
void RefuseBinaryOnTerminal(const CommandLine& line) {
  if ((line.command == Command::ToBinary || line.command == Command::Preview) &&
      StreamOutput(line) == kStandardOutput && StandardOutputIsTerminal())
    throw UsageError(std::string(CommandRowOf(line.command).name) +
                     " does not write to a terminal; give OUT or redirect the output");
}

// Draws the chart file IN into OUT, or as PNG on standard output.
void PreviewFile(const CommandLine& line, std::ostream& standardOutput, std::ostream& errors) {
  const std::string& in = line.paths[0];
  const std::string out = StreamOutput(line);
  std::string picture;
  const ConversionWarnings warnings =
      PreviewChartFile(in, line.previewFormat, line.conversion.previewSize, picture);
  PrintFileReport(errors, in, {warnings, {}});
  const auto write = [&picture](TStream& output) {
    output.WriteBuffer(picture.data(), static_cast<int64_t>(picture.size()));
  };
  if (out != kStandardOutput) {
    WriteFileAtomically(out, write);
  } else {
    TStandardOutputStream output(standardOutput);
    write(output);
  }
}

}  // namespace

int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& errors) {
  bool allConverted = true;
  switch (line.command) {
    case Command::Help:
    case Command::Version:
      try {
        WriteStandardOutput(out, line.command == Command::Help
                                     ? std::string(UsageText())
                                     : "kelconv " + std::string(KEL_VERSION) + "\n");
      } catch (const std::exception& failure) {
        errors << "kelconv: " << failure.what() << '\n';
        allConverted = false;
      }
      break;
    case Command::ToText:
    case Command::ToBinary: {
      const StreamConversion convert =
          line.command == Command::ToText ? ChartBinaryToText : ChartTextToBinary;
      RefuseBinaryOnTerminal(line);
      const std::string& in = line.paths[0];
      allConverted =
          Attempt(in, errors, [&] { ConvertStream(in, StreamOutput(line), out, convert); });
      break;
    }
    case Command::Preview:
      RefuseBinaryOnTerminal(line);
      allConverted = Attempt(line.paths[0], errors, [&] { PreviewFile(line, out, errors); });
      break;
    case Command::Convert:
    case Command::Check:
      allConverted = RunFiles(line, errors);
      break;
  }
  return allConverted ? 0 : 1;
}

}  // namespace kel
