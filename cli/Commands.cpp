#include "cli/Commands.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BatchInputs.h"
#include "cli/BatchRunner.h"
#include "cli/FileReport.h"
#include "cli/PathList.h"
#include "cli/ProgressLine.h"
#include "cli/WorkerCount.h"
#include "persist/Exceptions.h"
#include "persist/Stream.h"
#include "platform/MessageText.h"
#include "platform/Processors.h"
#include "store/AtomicFileStream.h"
#include "store/ChartConversion.h"
#include "store/ChartFile.h"
#include "store/InputStream.h"

namespace kel {
namespace {

using StreamConversion = std::function<void(TStream& input, TStream& output)>;

constexpr const char* kStandardOutput = "-";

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

// Writes `text` to standard output; raises EFWriteError
// "Cannot write standard output: REASON" when the system refuses it.
void WriteStandardOutput(std::ostream& out, std::string_view text) {
  errno = 0;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) {
    throw EFWriteError("Cannot write standard output" +
                       (errno != 0 ? ": " + std::string(std::strerror(errno)) : std::string()));
  }
}

void ConvertStream(const std::string& in,
                   const std::string& out,
                   std::ostream& standardOutput,
                   const StreamConversion& convert) {
  const std::unique_ptr<TStream> input = OpenInputStream(in);
  if (out != kStandardOutput) {
    WriteFileAtomically(out, [&](TStream& output) { convert(*input, output); });
    return;
  }
  // Standard output gets all of the result or, on failure, nothing.
  TMemoryStream output;
  convert(*input, output);
  WriteStandardOutput(standardOutput, {reinterpret_cast<const char*>(output.Memory()),
                                       static_cast<size_t>(output.Size())});
}

// The files of the batch: the PATHs, then the paths listed in the list file;
// a list that cannot be read is a failed item of its own.
std::vector<BatchItem> BatchItems(const CommandLine& line) {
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
  std::vector<BatchItem> items = CollectBatchItems(paths);
  if (listFailure) items.insert(items.begin(), BatchItem{line.filesFrom, listFailure, {}});
  return items;
}

// Converts one chart file; a strict conversion that dropped something fails
// with the warnings as its report.
FileReport ConvertOne(const BatchItem& item, const ConversionOptions& options) {
  try {
    return {ConvertChartFile(item.path, item.outputStem, options), {}};
  } catch (const EConversionWarnings& dropped) {
    return {dropped.Warnings(), {}, true};
  }
}

// Converts, or only loads (check), every file of the batch; true when none
// failed, and for a check when nothing was dropped either.
bool RunFiles(const CommandLine& line, std::ostream& errors) {
  std::vector<BatchItem> items = BatchItems(line);
  const bool check = line.command == Command::Check;
  // A check writes nothing, so its outputs cannot clash.
  if (!check) RefuseClashingBatchOutputs(items, line.conversion);
  ProgressLine progress(errors, items.size(),
                        items.size() > 1 && !line.quiet && StandardErrorIsTerminal());
  const ConversionOptions& options = line.conversion;
  const FileJob job = [check, &options](const BatchItem& item) {
    return check ? FileReport{CheckChartFile(item.path), {}, true} : ConvertOne(item, options);
  };
  const size_t outputs = check ? 0 : PossibleChartOutputNames("", options).size();
  const unsigned workers = BatchWorkerCount(line.jobs, ProcessorsAvailable(), items.size(), outputs,
                                            OpenFilesAvailable());
  return RunBatch(items, workers, job, errors, progress);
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
      const std::string& in = line.paths[0];
      allConverted = Attempt(in, errors, [&] { ConvertStream(in, line.paths[1], out, convert); });
      break;
    }
    case Command::Convert:
    case Command::Check:
      allConverted = RunFiles(line, errors);
      break;
  }
  return allConverted ? 0 : 1;
}

}  // namespace kel
