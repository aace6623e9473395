/*
 * Makes worksheet names from free texts. ValidName replaces forbidden characters, cuts the text to
 * length and fills in empty names. SheetNames then makes each name unique against earlier names
 * and the reserved "History", ignoring case, by comparing case-folded forms and adding " (n)"
 * suffixes.
 */
#include "store/export/SheetNames.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace kel {
namespace {

bool IsForbidden(char16_t c) {
  return c < 0x20 || std::u16string_view(u"[]:*?/\\").find(c) != std::u16string_view::npos;
}

// `text` cut to at most `units` UTF-16 units, never inside a surrogate pair.
std::u16string CutTo(std::u16string text, size_t units) {
  if (text.size() <= units) return text;
  // If the cut would end on a high surrogate, that surrogate is dropped too, so the name is one
  // unit shorter.
  if (units > 0 && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF) --units;
  text.resize(units);
  return text;
}

std::u16string Folded(std::u16string_view name) {
  std::u16string folded;
  // Case is folded one UTF-16 unit at a time, so surrogates pass through unchanged.
  for (char16_t c : name) folded += static_cast<char16_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT));
  return folded;
}

std::u16string ValidName(const std::u16string& text, size_t position) {
  std::u16string name = text;
  std::replace_if(name.begin(), name.end(), IsForbidden, u'_');
  name = CutTo(std::move(name), kMaxSheetName);
  // Apostrophes are checked after cutting, so a new last character is covered as well.
  if (!name.empty() && name.front() == u'\'') name.front() = u'_';
  if (!name.empty() && name.back() == u'\'') name.back() = u'_';
  if (name.empty()) {
    const std::string digits = std::to_string(position + 1);
    name = u"Sheet" + std::u16string(digits.begin(), digits.end());
  }
  return name;
}

}  // namespace

std::vector<std::u16string> SheetNames(const std::vector<std::u16string>& texts) {
  std::vector<std::u16string> names;
  std::vector<std::u16string> taken = {Folded(u"History")};
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::u16string base = ValidName(texts[i], i);
    std::u16string name = base;
    // Example: "Sales", "SALES", "sales" become "Sales", "SALES (2)", "sales (3)", because "sales
    // (2)" is already taken once folded.
    for (int suffix = 2; std::find(taken.begin(), taken.end(), Folded(name)) != taken.end();
         ++suffix) {
      const std::string digits = " (" + std::to_string(suffix) + ")";
      name =
          CutTo(base, kMaxSheetName - digits.size()) + std::u16string(digits.begin(), digits.end());
    }
    taken.push_back(Folded(name));
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace kel
