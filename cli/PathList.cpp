/*
 * Reads a list of paths, from a named file or from standard input, into a vector. ReadPathListFile
 * reads the whole source into one string, raising an open or read error on failure, and hands that
 * text to ReadPathList, which splits it on the separator.
 */
#include "cli/PathList.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/DirectorySearch.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

namespace kel {

std::vector<std::string> ReadPathList(std::istream& list, char separator) {
  std::vector<std::string> paths;
  for (std::string path; std::getline(list, path, separator);) {
    // Only with line breaks is a trailing '\r' dropped, so "a\r\nb" gives "a" and "b"; with NUL
    // separators a '\r' stays part of the name.
    if (separator == '\n' && !path.empty() && path.back() == '\r') path.pop_back();
    // Empty entries, as from "a\n\nb" or a final separator, are skipped.
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

std::vector<std::string> ReadPathListFile(const std::string& fileName, char separator) {
  const bool standardInput = fileName == "-";
  const auto raiseReadError = [&](int error) {
    if (standardInput)
      throw EFReadError("Cannot read standard input: " + std::string(std::strerror(error)));
    RaiseFileReadError(fileName, error);
  };
  File list;
  if (standardInput) {
    if (const int error = list.AdoptCopyOf(File::StandardStream::Input)) raiseReadError(error);
  } else {
    // A folder is refused before any open, raised as an open error with EISDIR.
    if (IsFolder(fileName)) RaiseFileOpenError(fileName, EISDIR);
    list.Open(fileName, File::Access::Read);
  }
  std::string text;
  char chunk[1 << 16];
  // Reads in 64 KiB chunks until Read returns zero or less; whether that was the end or a failure
  // is told only afterwards, by LastReadError.
  for (int64_t read; (read = list.Read(chunk, sizeof chunk)) > 0;)
    text.append(chunk, static_cast<size_t>(read));
  if (list.LastReadError() != 0) raiseReadError(list.LastReadError());
  std::istringstream paths(std::move(text));
  return ReadPathList(paths, separator);
}

}  // namespace kel
