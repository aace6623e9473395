/*
 * Writes the JSON Lines account of a batch. JsonString escapes text for JSON, and ReportLine
 * builds one input's object. BatchReportFile appends those lines to a file or to standard output,
 * keeping the first write failure as a message instead of letting it end the batch.
 */
#include "cli/BatchReport.h"

#include <cstdio>

#include "platform/Exceptions.h"
#include "platform/TemporaryFiles.h"
#include "platform/Utf.h"

namespace kel {
namespace {

std::string JsonStringList(const std::vector<std::string>& texts) {
  std::string list = "[";
  // The list holds more than "[" only after its first element, so the separator goes before the
  // second and later elements.
  for (const std::string& text : texts) list += (list.size() > 1 ? ", " : "") + JsonString(text);
  return list + "]";
}

std::string ReportStatus(const FileReport& report, bool check) {
  if (report.Failed()) return "failed";
  return check ? "checked" : "converted";
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  // The round trip through UTF-16 replaces invalid UTF-8 before escaping.
  for (const char c : Utf16ToUtf8(Utf8ToUtf16(text))) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\t') {
      json += "\\t";
    } else if (byte < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", byte);
      json += code;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string ReportLine(const std::string& input, const FileReport& report, bool check) {
  // A strict conversion fails by its warnings and has no message of its own.
  std::string error = "null";
  if (report.failure)
    error = JsonString(*report.failure);
  else if (report.Failed())
    error = JsonString("warning: " + report.warnings.front());
  return "{\"input\": " + JsonString(input) + ", \"status\": \"" + ReportStatus(report, check) +
         "\", \"outputs\": " + JsonStringList(report.outputs) +
         ", \"warnings\": " + JsonStringList(report.warnings) + ", \"error\": " + error + "}";
}

BatchReportFile::BatchReportFile(const std::string& fileName) : FFileName(fileName) {
  if (fileName != "-") {
    FFile.Create(fileName);
  } else if (const int error = FFile.AdoptCopyOf(File::StandardStream::Output)) {
    RaiseFileCreateError(fileName, error);
  }
}

void BatchReportFile::Write(const std::string& input, const FileReport& report, bool check) {
  // Once one write has failed, every later line is dropped.
  if (FFailure) return;
  const std::string line = ReportLine(input, report, check) + "\n";
  int error = 0;
  RunUninterrupted([&] {
    if (FFile.Write(line.data(), static_cast<int64_t>(line.size())) <
        static_cast<int64_t>(line.size()))
      error = FFile.LastWriteError();
  });
  if (error == 0) return;
  // Raising and catching at once gives the stored message the same wording as a raised write
  // error.
  try {
    RaiseFileWriteError(FFileName != "-" ? FFileName : "standard output", error);
  } catch (const Exception& failure) {
    FFailure = failure.what();
  }
}

}  // namespace kel
