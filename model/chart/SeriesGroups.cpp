/*
 * Implements the series groups. While running, a group keeps direct pointers to its member series,
 * but it streams them as decimal indices into the chart's series list. Those indices are held as
 * text until ResolveSeries turns them back into members once the series are loaded. The collection
 * passes ResolveSeries and RemoveSeries on to every group.
 */
#include "model/chart/SeriesGroups.h"

#include <algorithm>
#include <charconv>

#include "persist/Reader.h"
#include "persist/Unicode.h"
#include "persist/Writer.h"

namespace kel {

KEL_PROPERTIES(TSeriesGroup,
               Property(u"Active", &TSeriesGroup::Active, &TSeriesGroup::SetActive).Default(gaYes),
               Property(u"Name", &TSeriesGroup::FName, &TSeriesGroup::FName))

TSeriesGroup::TSeriesGroup(TCollection* collection) : TCollectionItem(collection) {
  // With no collection the name is Group0; with Count() returning 2 it is Group2.
  const int count = collection == nullptr ? 0 : collection->Count();
  FName = u"Group" + Utf8ToUtf16(std::to_string(count));
}

TSeriesGroupActive TSeriesGroup::Active() const {
  const auto active = std::count_if(Series.begin(), Series.end(),
                                    [](const IChartSeries* series) { return series->Active(); });
  // An empty group counts as gaYes, because zero active members equals a size of zero.
  if (active == static_cast<std::ptrdiff_t>(Series.size())) return gaYes;
  return active == 0 ? gaNo : gaSome;
}

void TSeriesGroup::SetActive(TSeriesGroupActive value) {
  // gaSome names no single state to apply, so it is ignored.
  if (value == gaSome) return;
  for (IChartSeries* series : Series) series->SetActive(value == gaYes);
}

namespace {

// The index a stored entry names, or -1 when it names none of count.
int StoredIndex(const std::u16string& text, int count) {
  const std::string digits = Utf16ToUtf8(text);
  int index = -1;
  // from_chars rejects leading spaces, a plus sign and any trailing text. For example, with 5
  // series, "3" gives 3, while "3x", "7" and "-1" all give -1.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size()) return -1;
  return index >= 0 && index < count ? index : -1;
}

}  // namespace

void TSeriesGroup::ResolveSeries(const TChartSeriesList& list) {
  for (const std::u16string& text : FStoredSeries) {
    const int index = StoredIndex(text, list.Count());
    if (index >= 0) Series.push_back(list[index]);
  }
  // Clearing the texts keeps a second call from adding the same members again.
  FStoredSeries.clear();
}

void TSeriesGroup::RemoveSeries(const IChartSeries* series) {
  std::erase(Series, series);
}

void TSeriesGroup::Assign(const TPersistent* source) {
  if (const auto* group = dynamic_cast<const TSeriesGroup*>(source)) {
    FName = group->FName;
    // The member pointers are copied, so both groups refer to the same series objects.
    Series = group->Series;
    return;
  }
  inherited::Assign(source);
}

void TSeriesGroup::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  const auto* groups = dynamic_cast<const TSeriesGroups*>(Collection());
  filer.DefineProperty(
      u"Series",
      [this](TReader& reader) {
        FStoredSeries.clear();
        reader.ReadListBegin();
        while (!reader.EndOfList()) FStoredSeries.push_back(reader.ReadString());
        reader.ReadListEnd();
      },
      [this, groups](TWriter& writer) {
        writer.WriteListBegin();
        for (const IChartSeries* series : Series) {
          // A member missing from the chart's list is written as -1, which StoredIndex drops on
          // reading.
          const int index = groups == nullptr ? -1 : groups->SeriesList().IndexOf(series);
          writer.WriteString(Utf8ToUtf16(std::to_string(index)));
        }
        writer.WriteListEnd();
      },
      !Series.empty());
}

KEL_PROPERTIES(TSeriesGroups)

TSeriesGroups::TSeriesGroups(TPersistent* owner, const TChartSeriesList& list)
    : TOwnedCollection(owner, TSeriesGroup::StaticClassInfo()), FList(&list) {}

void TSeriesGroups::ResolveSeries() {
  // FList must still point to the chart's series list here, and that list must already hold the
  // loaded series for the indices to match.
  for (int i = 0; i < Count(); ++i) Group(i)->ResolveSeries(*FList);
}

void TSeriesGroups::RemoveSeries(const IChartSeries* series) {
  for (int i = 0; i < Count(); ++i) Group(i)->RemoveSeries(series);
}

}  // namespace kel
