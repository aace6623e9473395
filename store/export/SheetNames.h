// Worksheet names that every spreadsheet program accepts, made from free
// texts such as series titles.
#pragma once

#include <string>
#include <vector>

namespace kel {

// The longest worksheet name, in UTF-16 units.
inline constexpr size_t kMaxSheetName = 31;

// A name for each text, in order: the characters []:*?/\ and control
// characters become '_', as does an apostrophe at either end; the name is cut
// to kMaxSheetName units (never inside a surrogate pair); an empty one is
// "Sheet" and its position from 1. A name equal, ignoring case, to an earlier
// one or to the reserved "History" gets " (2)", " (3)"..., its text cut to
// leave room.
std::vector<std::u16string> SheetNames(const std::vector<std::u16string>& texts);

}  // namespace kel
