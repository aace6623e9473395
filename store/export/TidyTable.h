// The long ("tidy") table of the data tools' documents (CSV, XLSX): one row
// per point of every series, with the same leading columns for every series
// and one column per further value list, named by the list's name.
//
// A cell is empty exactly where the XML point line has no attribute: the
// not-mandatory list when the series stores none (X of an ordinary series,
// the positions of a horizontal one), and the mandatory and further lists of
// a null point. Column x always holds list 0 (X, "Start" of a Gantt, the
// horizontal values of a horizontal series), y list 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/series/ChartSeries.h"
#include "model/series/ChartValueList.h"

namespace kel {

// The columns every row starts with, in order.
inline constexpr const char16_t* kTidyLeadingColumns[] = {u"series", u"type", u"index", u"label",
                                                          u"color",  u"x",    u"y"};
// How many of them the per-series sheets leave out (series and type).
inline constexpr int kTidySeriesColumns = 2;

// One series' part of the table.
struct TTidySeries {
  const TChartSeries* Series = nullptr;
  // Whether list 0 and list 1 are written where the point is not null.
  bool WritesX = true;
  bool WritesY = true;
  // The further lists (list 2 on) with the index of their column among the
  // further columns, in list order.
  std::vector<std::pair<const TChartValueList*, int>> Further;

  // Whether the cell of `list` is empty for point `index`: the list is not
  // stored, or the point is null and the list is not the not-mandatory one.
  bool IsEmpty(const TChartValueList* list, int index) const;
  // The point's own colour, or clDefault for none (a null point has none).
  TColor OwnColor(int index) const;
};

class TTidyTable {
 public:
  explicit TTidyTable(const std::vector<TChartSeries*>& series);

  const std::vector<TTidySeries>& Series() const { return FSeries; }
  // The names of the further columns, in first-seen order: a list's name,
  // shared by lists of that name in other series; a name that a leading
  // column has, or an earlier list of the same series, gets "_2", "_3"...;
  // an empty name is "_".
  const std::vector<std::u16string>& FurtherColumns() const { return FFurtherColumns; }

 private:
  std::vector<TTidySeries> FSeries;
  std::vector<std::u16string> FFurtherColumns;
};

}  // namespace kel
