#include "store/export/TidyTable.h"

#include <algorithm>
#include <string>

#include "model/series/SeriesData.h"

namespace kel {
namespace {

bool IsLeadingColumn(const std::u16string& name) {
  return std::any_of(std::begin(kTidyLeadingColumns), std::end(kTidyLeadingColumns),
                     [&](const char16_t* column) { return name == column; });
}

// The column of a further list named `listName` of a series that already
// has the further columns `used`: the first column of that name (or of the
// name with a suffix) the series does not use yet, added when it is new.
int FurtherColumn(std::u16string listName,
                  std::vector<std::u16string>& columns,
                  const std::vector<int>& used) {
  if (listName.empty()) listName = u"_";
  std::u16string name = listName;
  for (int suffix = 2;; ++suffix) {
    if (!IsLeadingColumn(name)) {
      const auto found = std::find(columns.begin(), columns.end(), name);
      const int column = static_cast<int>(found - columns.begin());
      if (found == columns.end()) {
        columns.push_back(name);
        return column;
      }
      if (std::find(used.begin(), used.end(), column) == used.end()) return column;
    }
    const std::string digits = std::to_string(suffix);
    name = listName + u"_" + std::u16string(digits.begin(), digits.end());
  }
}

}  // namespace

bool TTidySeries::IsEmpty(const TChartValueList* list, int index) const {
  const bool notMandatory = list == Series->NotMandatoryValueList();
  if (notMandatory) return list == Series->ValueLists()[0] ? !WritesX : !WritesY;
  return Series->IsNull(index);
}

TColor TTidySeries::OwnColor(int index) const {
  const TColor color = Series->StoredColor(index);
  return color == clNone ? clDefault : color;
}

TTidyTable::TTidyTable(const std::vector<TChartSeries*>& series) {
  for (const TChartSeries* s : series) {
    TTidySeries part;
    part.Series = s;
    // The not-mandatory list is written only when it is not the plain
    // index sequence, as in the XML.
    const bool storesNotMandatory = (SeriesContentFlags(*s) & scfXValues) != 0;
    const bool xIsNotMandatory = s->NotMandatoryValueList() == s->ValueLists()[0];
    part.WritesX = !xIsNotMandatory || storesNotMandatory;
    part.WritesY = xIsNotMandatory || storesNotMandatory;
    std::vector<int> used;
    const TChartValueLists& lists = s->ValueLists();
    for (int l = 2; l < lists.Count(); ++l) {
      used.push_back(FurtherColumn(lists[l]->Name(), FFurtherColumns, used));
      part.Further.emplace_back(lists[l], used.back());
    }
    FSeries.push_back(std::move(part));
  }
}

}  // namespace kel
