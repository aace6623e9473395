// The machine-readable account of a batch: one JSON object per input, one a
// line (JSON Lines), written as each file ends, so that a script can follow
// a batch and read what an interrupted one did.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/FileReport.h"
#include "platform/File.h"

namespace kel {

// `text` (UTF-8) as a JSON string with its quotes; invalid UTF-8 becomes
// U+FFFD, so that the line is always valid JSON.
std::string JsonString(std::string_view text);

// The report line of one input, without the line break:
// {"input": ..., "status": ..., "outputs": [...], "warnings": [...], "error": ...}
// where status is "converted" or "failed" ("checked" or "failed" for a
// check) and error is the failure's message or null.
std::string ReportLine(const std::string& input, const FileReport& report, bool check);

class BatchReportFile {
 public:
  // Creates `fileName` anew, or takes standard output for "-". Raises
  // EFCreateError "Cannot create file "%s". %s".
  explicit BatchReportFile(const std::string& fileName);

  // Appends the line of one input whole: the signals that end the process
  // wait until it is written, so that no line is ever cut. After a failed
  // write nothing more is written.
  void Write(const std::string& input, const FileReport& report, bool check);

  // The message of the first failed write, or none.
  const std::optional<std::string>& Failure() const { return FFailure; }

 private:
  std::string FFileName;
  File FFile;
  std::optional<std::string> FFailure;
};

}  // namespace kel
