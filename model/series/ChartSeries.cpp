/*
 * Keeps a series' points as parallel value lists (X first, Y second, then extras) plus colour and
 * label lists that start only once a point needs them and stay in step on insert, delete and swap.
 * A point is added by staging values in each list's TempValue, letting X choose the index and
 * inserting the rest there. A source series records its dependants in FLinkedSeries and tells them
 * of clears, adds, deletes and refreshes; a FUpdating count mutes those notices until the
 * outermost EndUpdate. A function component, when set, computes points from the source instead of
 * copying them.
 */
#include "model/series/ChartSeries.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/attributes/Brush.h"
#include "model/axes/AxisIndexEntry.h"
#include "model/axes/ChartAxis.h"
#include "model/axes/ChartCustomAxes.h"
#include "model/base/ChartException.h"
#include "model/chart/Chart.h"
#include "model/series/SeriesData.h"
#include "model/series/SeriesFunction.h"
#include "model/series/SeriesLegend.h"
#include "model/series/SeriesMarks.h"
#include "model/series/SeriesSource.h"
#include "persist/ClassRegistry.h"
#include "persist/Reader.h"
#include "persist/ScopeRestore.h"
#include "persist/Unicode.h"
#include "persist/Writer.h"

namespace kel {

namespace {

// A ValueFormat equal to this default is not written; IsValueFormatStored compares against it.
const std::u16string kDefaultValueFormat = u"#,##0.###";
// Same rule for PercentFormat through IsPercentFormatStored.
const std::u16string kDefaultPercentFormat = u"##0.## %";
// Six bits, matching the six TChartSeriesStyleItem values; higher bits are dropped on both read
// and write.
constexpr uint32_t kStyleMask = 0x3F;

}  // namespace

// --- TCustomChartSeries ---

KEL_PROPERTIES(TCustomChartSeries)

TCustomChartSeries::TCustomChartSeries(TComponent* owner) : TCustomChartElement(owner) {}

TCustomChartSeries::~TCustomChartSeries() = default;

TSeriesLegend* TCustomChartSeries::Legend() {
  // Made on first use with the chart as parent; LegendTitle and ShowInLegend read without creating
  // it.
  if (!FLegend) FLegend = std::make_unique<TSeriesLegend>(FParent);
  return FLegend.get();
}

void TCustomChartSeries::SetLegend(TSeriesLegend* value) {
  // The settings of value are copied into the series' own legend; the pointer itself is not kept.
  Legend()->Assign(value);
}

void TCustomChartSeries::SetTitle(const std::u16string& value) {
  if (FTitle == value) return;
  FTitle = value;
  Repaint();
}

std::u16string TCustomChartSeries::LegendTitle() const {
  return FLegend ? FLegend->Text() : std::u16string();
}

void TCustomChartSeries::SetLegendTitle(const std::u16string& value) {
  Legend()->SetText(value);
}

bool TCustomChartSeries::ShowInLegend() const {
  // A series whose legend object was never made counts as shown.
  return !FLegend || FLegend->Visible();
}

void TCustomChartSeries::SetShowInLegend(bool value) {
  Legend()->SetVisible(value);
}

void TCustomChartSeries::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // Identifier is written only when non-empty, and Style only when at least one item is set.
  filer.DefineProperty(
      u"Identifier", [this](TReader& reader) { FIdentifier = reader.ReadString(); },
      [this](TWriter& writer) { writer.WriteString(FIdentifier); }, !FIdentifier.empty());
  filer.DefineProperty(
      u"Style",
      [this](TReader& reader) {
        // Masking on read keeps unknown bits from a stream out of FStyle.
        FStyle =
            TChartSeriesStyle::FromBits(static_cast<uint32_t>(reader.ReadInteger()) & kStyleMask);
      },
      [this](TWriter& writer) {
        writer.WriteInteger(static_cast<int32_t>(FStyle.Bits() & kStyleMask));
      },
      !FStyle.Empty());
}

// --- TChartSeries ---

using S = TChartSeries;
// The rows after LegendTitle are declared here and published by each series
// class, by name, in its own stream order.
KEL_PROPERTIES(
    TChartSeries,
    Property(u"Legend", &S::Legend, &S::SetLegend),
    Property(u"LegendTitle", &S::LegendTitle, &S::SetLegendTitle),
    Declared(Property(u"Active", &S::Active, &S::SetActive).Default(true)),
    // Classes that start with it set write it when False.
    Declared(Property(u"ColorEachPoint", &S::ColorEachPoint, &S::SetColorEachPoint)
                 .NoDefault()
                 .StoredUnlessEqual(&S::DefaultColorEachPoint)),
    Declared(Property(u"ColorSource", &S::ColorSource, &S::SetColorSource)),
    Declared(Property(u"Cursor", &S::Cursor, &S::SetCursor).Default(crDefault)),
    Declared(Property(u"Depth", &S::Depth, &S::SetDepth).Default(-1)),
    Declared(Property(u"HorizAxis", &S::HorizAxis, &S::SetHorizAxis).Default(aBottomAxis)),
    Declared(Property(u"Marks", &S::Marks, &S::SetMarks)),
    Declared(Property(u"ParentChart", &S::ParentChartComponent, &S::SetParentChartComponent)
                 .Stored(false)),
    Declared(
        Property(u"DataSource", &S::DataSource, &S::SetDataSource).Stored(&S::IsDataSourceStored)),
    Declared(Property(u"PercentFormat", &S::PercentFormat, &S::SetPercentFormat)
                 .Stored(&S::IsPercentFormatStored)),
    Declared(Property(u"SeriesColor", &S::SeriesColor, &S::SetSeriesColor).Default(clDefault)),
    Declared(Property(u"ShowInLegend", &S::ShowInLegend, &S::SetShowInLegend).Default(true)),
    Declared(Property(u"Title", &S::Title, &S::SetTitle)),
    Declared(Property(u"Transparency", &S::Transparency, &S::SetTransparency).Default(0)),
    Declared(Property(u"ValueFormat", &S::ValueFormat, &S::SetValueFormat)
                 .Stored(&S::IsValueFormatStored)),
    Declared(Property(u"VertAxis", &S::VertAxis, &S::SetVertAxis).Default(aLeftAxis)),
    Declared(Property(u"XLabelsSource", &S::XLabelsSource, &S::SetXLabelsSource)),
    Declared(Property(u"XValues", &S::XValues, &S::SetXValues)),
    Declared(Property(u"YValues", &S::YValues, &S::SetYValues)),
    Declared(Property(u"Brush", &S::Brush, &S::SetBrush)),
    Declared(Property(u"AfterDrawValues", &S::AfterDrawValues, &S::AfterDrawValues)),
    Declared(Property(u"BeforeDrawValues", &S::BeforeDrawValues, &S::BeforeDrawValues)),
    Declared(Property(u"OnAfterAdd", &S::OnAfterAdd, &S::OnAfterAdd)),
    Declared(Property(u"OnBeforeAdd", &S::OnBeforeAdd, &S::OnBeforeAdd)),
    Declared(Property(u"OnClearValues", &S::OnClearValues, &S::OnClearValues)),
    Declared(Property(u"OnClick", &S::OnClick, &S::OnClick)),
    Declared(Property(u"OnDblClick", &S::OnDblClick, &S::OnDblClick)),
    Declared(Property(u"OnGetMarkText", &S::OnGetMarkText, &S::OnGetMarkText)),
    Declared(Property(u"OnMouseEnter", &S::OnMouseEnter, &S::OnMouseEnter)),
    Declared(Property(u"OnMouseLeave", &S::OnMouseLeave, &S::OnMouseLeave)))

TChartSeries::TChartSeries(TComponent* owner)
    : TCustomChartSeries(owner),
      FX(AddValueList(u"X")),
      FY(AddValueList(u"Y")),
      FMandatory(FY),
      FNotMandatory(FX),
      FMarks(std::make_unique<TSeriesMarks>(this)),
      FValueFormat(kDefaultValueFormat),
      FPercentFormat(kDefaultPercentFormat) {
  // X starts as the ordered list: its AddValue picks the index that InsertPoint then uses for
  // every other list.
  FX->SetOrder(loAscending);
}

TChartSeries::~TChartSeries() {
  // With csDestroying set, Clear skips its repaint and ClearDataSources leaves the points alone.
  IncludeState(csDestroying);
  // The series leaves its chart before its sources and dependants are unlinked.
  if (FParent != nullptr) FParent->RemoveSeries(this);
  // Each removal also erases this series from the source's FLinkedSeries.
  ClearDataSources();
  // Series that take their values from this one lose it as a source.
  while (!FLinkedSeries.empty()) FLinkedSeries.back()->RemoveDataSource(this);
  // The function goes with its series: its owner frees it.
  FreeComponent(std::exchange(FFunction, nullptr));
  // Each watcher is popped before it is called, so a RemoveFreeWatcher made from SeriesFreed finds
  // nothing and no watcher is told twice.
  while (!FFreeWatchers.empty()) {
    ISeriesFreeWatcher* watcher = FFreeWatchers.back();
    FFreeWatchers.pop_back();
    watcher->SeriesFreed(*this);
  }
}

// FValueLists owns the list; the returned pointer stays valid for the life of the series.
TChartValueList* TChartSeries::AddValueList(const std::u16string& name) {
  auto list = std::make_unique<TChartValueList>(this, name);
  TChartValueList* result = list.get();
  FValueLists.Add(std::move(list));
  return result;
}

// After this YMandatory is false: Add puts its value in X, and CopyPoint swaps X and Y when
// copying between this and a vertical series.
void TChartSeries::SetHorizontal() {
  FMandatory = FX;
  FNotMandatory = FY;
  FX->SetOrder(loNone);
  FY->SetOrder(loAscending);
}

void TChartSeries::SetXValues(TChartValueList* value) {
  // The contents of value are copied into the existing X list, so FX, FMandatory and FNotMandatory
  // keep pointing at a live list.
  FX->Assign(value);
}

void TChartSeries::SetYValues(TChartValueList* value) {
  FY->Assign(value);
}

// --- Points ---

TColor TChartSeries::StoredColor(int index) const {
  // An index beyond the vector reads clDefault, which covers every index while no colour was ever
  // set; a negative index casts to a huge size_t and reads clDefault too.
  return static_cast<size_t>(index) < FColors.size() ? FColors[static_cast<size_t>(index)]
                                                     : clDefault;
}

void TChartSeries::SetStoredColor(int index, TColor color) {
  // clDefault on a colourless series changes nothing, so the vector appears only with a real
  // colour.
  if (FColors.empty() && color == clDefault) return;
  // The vector is padded to Count with clDefault; index must be below Count. E.g. 5 points, no
  // colours, SetStoredColor(3, red) gives {def, def, def, red, def}.
  if (FColors.size() < static_cast<size_t>(Count())) FColors.resize(Count(), clDefault);
  FColors[static_cast<size_t>(index)] = color;
  Repaint();
}

TColor TChartSeries::ValueColor(int index) const {
  const TColor own = StoredColor(index);
  if (own != clDefault) return own;
  // Palette colours per point come only from a TCustomChart parent; other parents fall through to
  // the series colour.
  if (FColorEachPoint) {
    if (const auto* chart = dynamic_cast<const TCustomChart*>(FParent)) {
      return chart->GetDefaultColor(index);
    }
  }
  return EffectiveColor();
}

void TChartSeries::SetNull(int index, bool null) {
  // Null is a point colour of clNone, which IsNull tests; clearing it stores clDefault.
  SetStoredColor(index, null ? clNone : clDefault);
}

int TChartSeries::AddXY(double x, double y, const std::u16string& label, TColor color) {
  // X and Y are staged; extra value lists must already hold their own TempValue, which InsertPoint
  // reads.
  FX->TempValue = x;
  FY->TempValue = y;
  // A refusal inserts nothing and returns -1.
  if (BeforeAdd && !BeforeAdd(*this)) return -1;
  return InsertPoint(label, color);
}

int TChartSeries::InsertPoint(const std::u16string& label, TColor color) {
  int index;
  {
    // The lists are out of step until every one has its value: linked series
    // hear of the point only once it is complete.
    TScopeRestore<int> restore(FUpdating);
    // NotifyLinked returns early while FUpdating is above zero; TScopeRestore puts the old count
    // back when the block ends, even on an exception.
    ++FUpdating;
    index = FX->AddValue();
    // The loop starts at 1 because list 0 is X, which has already placed its value at index.
    for (int i = 1; i < FValueLists.Count(); ++i) {
      TChartValueList* list = FValueLists[i];
      list->InsertValue(index, list->TempValue);
    }
    if (!FColors.empty() || color != clDefault) {
      // Count already includes the new point, so padding is to Count - 1, the old point count.
      // E.g. 3 uncoloured points, red added at index 1: pad to 3 defaults, then insert, giving
      // {def, red, def, def}.
      if (FColors.size() < static_cast<size_t>(Count()) - 1) {
        FColors.resize(static_cast<size_t>(Count()) - 1, clDefault);
      }
      FColors.insert(FColors.begin() + index, color);
    }
    // Labels start with the first non-empty one; after that every point gets an entry, empty or
    // not.
    if (!label.empty() || FLabels.Count() > 0) FLabels.Insert(index, label);
  }
  // Inside an outer BeginUpdate the notice is skipped; the outermost EndUpdate sends a Refresh
  // instead.
  if (!Updating()) NotifyLinked(TSeriesNotification::Added, index);
  return index;
}

int TChartSeries::Add(double value, const std::u16string& label, TColor color) {
  // A vertical series takes the value as Y with X = the point count; e.g. 3 points, Add(7.5) adds
  // (3, 7.5). A horizontal one takes it as X with Y = the Y list's count.
  if (YMandatory()) return AddXY(Count(), value, label, color);
  return AddXY(value, FY->Count(), label, color);
}

int TChartSeries::AddX(double value, const std::u16string& label, TColor color) {
  return AddXY(value, Count(), label, color);
}

int TChartSeries::AddY(double value, const std::u16string& label, TColor color) {
  return AddXY(Count(), value, label, color);
}

int TChartSeries::AddNull(double value) {
  // The value is still stored; only the clNone colour marks the point as null.
  return Add(value, {}, clNone);
}

int TChartSeries::AddNull(const std::u16string& label) {
  // DefaultNull fills the value slot of a null point that has only a label.
  return Add(DefaultNull, label, clNone);
}

int TChartSeries::AddNullXY(double x, double y, const std::u16string& label) {
  return AddXY(x, y, label, clNone);
}

void TChartSeries::ReservePoints(int count) {
  for (int i = 0; i < FValueLists.Count(); ++i) FValueLists[i]->Reserve(count);
}

void TChartSeries::Clear() {
  {
    TScopeRestore<int> restore(FUpdating);
    // Muted so that clearing each list sends no separate notice; linked series get one Clear at
    // the end.
    ++FUpdating;
    for (int i = 0; i < FValueLists.Count(); ++i) FValueLists[i]->Clear();
  }
  // Swapping with an empty vector frees the colour storage rather than only emptying it.
  std::vector<TColor>().swap(FColors);
  FLabels.Clear();
  FMarks->Clear();
  NotifyLinked(TSeriesNotification::Clear, -1);
  // While the series is being destroyed no repaint is asked of the chart.
  if (!ComponentState().Contains(csDestroying)) Repaint();
}

void TChartSeries::Delete(int index) {
  // Only the upper bound is checked. E.g. with 4 points, Delete(4) throws "(0 to 3)".
  if (index >= Count()) {
    throw ChartException("Series Delete: ValueIndex " + std::to_string(index) +
                         " out of bounds (0 to " + std::to_string(Count() - 1) + ").");
  }
  {
    TScopeRestore<int> restore(FUpdating);
    ++FUpdating;
    for (int i = 0; i < FValueLists.Count(); ++i) FValueLists[i]->Delete(index);
  }
  // The colour vector may be shorter than Count, so only an index inside it is erased.
  if (static_cast<size_t>(index) < FColors.size()) FColors.erase(FColors.begin() + index);
  FLabels.Delete(index);
  // Mark positions and items are deleted at the same index so they stay aligned with the points.
  FMarks->Positions().Delete(index);
  FMarks->Items().Delete(index);
  // Linked series with rOnDelete delete the same index, unless an outer update is running.
  NotifyLinked(TSeriesNotification::Deleted, index);
  Repaint();
}

void TChartSeries::SwapValueIndex(int index1, int index2) {
  TScopeRestore<int> restore(FUpdating);
  // The count stays raised for the whole swap and no linked series is told of it.
  ++FUpdating;
  for (int i = 0; i < FValueLists.Count(); ++i) FValueLists[i]->Exchange(index1, index2);
  if (!FColors.empty()) {
    // Padding first makes both indexes exist in the colour vector before the swap.
    if (FColors.size() < static_cast<size_t>(Count())) FColors.resize(Count(), clDefault);
    std::swap(FColors[static_cast<size_t>(index1)], FColors[static_cast<size_t>(index2)]);
  }
  FLabels.Exchange(index1, index2);
  // Mark lists are swapped only when they hold entries.
  if (FMarks->Positions().Count() > 0) FMarks->Positions().Exchange(index1, index2);
  if (FMarks->Items().Count() > 0) FMarks->Items().Exchange(index1, index2);
}

void TChartSeries::EndUpdate() {
  // An unmatched EndUpdate is ignored, so the count never goes negative.
  if (FUpdating == 0) return;
  // Only the outermost EndUpdate refreshes: linked series reload all points and the chart
  // repaints.
  if (--FUpdating == 0) RefreshSeries();
}

void TChartSeries::RefreshSeries() {
  // Refresh makes every linked series reload through AssignValues, whatever its RecalcOptions.
  NotifyLinked(TSeriesNotification::Refresh, -1);
  Repaint();
}

void TChartSeries::ValueListModified() {
  if (!Updating()) NotifyLinked(TSeriesNotification::Modified, -1);
}

void TChartSeries::NotifyLinked(TSeriesNotification kind, int index) {
  // Inside a batch every notice is dropped; the Refresh from EndUpdate stands in for all of them.
  if (Updating()) return;
  // A copy: a linked series may change the list while it reacts.
  const std::vector<TChartSeries*> linked = FLinkedSeries;
  for (TChartSeries* series : linked) series->ReactTo(kind, *this, index);
}

void TChartSeries::ReactTo(TSeriesNotification kind, TChartSeries& source, int index) {
  // A series with a function does not copy or delete single points; it recomputes through
  // AssignValues on Modified or Refresh.
  const bool hasFunction = FFunction != nullptr;
  switch (kind) {
    case TSeriesNotification::Clear:
      if (RecalcOptions.Contains(rOnClear)) Clear();
      break;
    case TSeriesNotification::Added:
      // The source's new point is copied at the index that this series' X order gives it, which
      // need not equal index.
      if (RecalcOptions.Contains(rOnInsert) && !hasFunction && AcceptsPointsOf(source)) {
        CopyPoint(source, index);
      }
      break;
    case TSeriesNotification::Deleted:
      // An index past this series' points is ignored, so the Delete here never throws.
      if (RecalcOptions.Contains(rOnDelete) && !hasFunction && index < Count()) Delete(index);
      break;
    case TSeriesNotification::Modified:
      if (RecalcOptions.Contains(rOnModify)) AssignValues(source);
      break;
    case TSeriesNotification::Refresh:
      AssignValues(source);
      break;
  }
}

// --- Colour and settings ---

void TChartSeries::SetSeriesColor(TColor value) {
  // FAssignedColor is set before the no-change test, so it updates even when FColor already equals
  // value.
  FAssignedColor = value;
  if (FColor == value) return;
  FColor = value;
  Repaint();
}

void TChartSeries::SetAutomaticColor(TColor value) {
  // Only the automatic colour changes; nothing is repainted.
  FAssignedColor = value;
}

void TChartSeries::SetColorEachPoint(bool value) {
  if (FColorEachPoint == value) return;
  FColorEachPoint = value;
  Repaint();
}

void TChartSeries::SetActive(bool value) {
  TCustomChartElement::SetActive(value);
}

void TChartSeries::SetDepth(int32_t value) {
  if (FDepth == value) return;
  FDepth = value;
  Repaint();
}

void TChartSeries::SetTransparency(TKelTransparency value) {
  if (FTransparency == value) return;
  FTransparency = value;
  Repaint();
}

void TChartSeries::SetValueFormat(const std::u16string& value) {
  // No repaint: the format affects only how values are shown later.
  FValueFormat = value;
}

bool TChartSeries::IsValueFormatStored() const {
  // E.g. "#,##0.###" or "" is not written, "0.00" is.
  return !FValueFormat.empty() && FValueFormat != kDefaultValueFormat;
}

void TChartSeries::SetPercentFormat(const std::u16string& value) {
  FPercentFormat = value;
}

bool TChartSeries::IsPercentFormatStored() const {
  return !FPercentFormat.empty() && FPercentFormat != kDefaultPercentFormat;
}

void TChartSeries::SetHorizAxis(THorizAxis value) {
  const bool loading = ComponentState().Contains(csLoading);
  // While loading, a custom axis already set is kept when a standard HorizAxis value is read;
  // otherwise a standard value drops the custom axis.
  if (loading && FCustomHorizAxis != nullptr && value != aCustomHorizAxis) return;
  FHorizAxis = value;
  if (value != aCustomHorizAxis) FCustomHorizAxis = nullptr;
  Repaint();
}

void TChartSeries::SetVertAxis(TVertAxis value) {
  const bool loading = ComponentState().Contains(csLoading);
  // Same rule for the vertical axis.
  if (loading && FCustomVertAxis != nullptr && value != aCustomVertAxis) return;
  FVertAxis = value;
  if (value != aCustomVertAxis) FCustomVertAxis = nullptr;
  Repaint();
}

void TChartSeries::SetCustomHorizAxis(TChartAxis* value) {
  FCustomHorizAxis = value;
  // Null clears the custom axis but leaves FHorizAxis as it was.
  if (value != nullptr) FHorizAxis = aCustomHorizAxis;
  Repaint();
}

void TChartSeries::SetCustomVertAxis(TChartAxis* value) {
  FCustomVertAxis = value;
  if (value != nullptr) FVertAxis = aCustomVertAxis;
  Repaint();
}

void TChartSeries::AddFreeWatcher(ISeriesFreeWatcher* watcher) {
  // A watcher already listed is not added twice, so it is told once.
  if (std::find(FFreeWatchers.begin(), FFreeWatchers.end(), watcher) == FFreeWatchers.end()) {
    FFreeWatchers.push_back(watcher);
  }
}

void TChartSeries::RemoveFreeWatcher(ISeriesFreeWatcher* watcher) {
  std::erase(FFreeWatchers, watcher);
}

void TChartSeries::SetMarks(TSeriesMarks* value) {
  FMarks->Assign(value);
}

TComponent* TChartSeries::ParentChartComponent() const {
  return FParent;
}

void TChartSeries::SetParentChartComponent(TComponent* value) {
  SetParentChart(dynamic_cast<TCustomAxisPanel*>(value));
}

// --- Chart link ---

void TChartSeries::SetParentChart(TCustomAxisPanel* value) {
  if (FParent == value) return;
  // The old chart drops the series before the base class records the new parent.
  if (FParent != nullptr) FParent->RemoveSeries(this);
  TCustomChartElement::SetParentChart(value);
  FMarks->SetParentChart(value);
  Legend()->SetParentChart(value);
  // A detached series stops here, with no colour pick or data refresh.
  if (value == nullptr) return;
  // Only an automatic series gets a free chart colour, kept in FAssignedColor so SeriesColor still
  // reads clDefault.
  if (FColor == clDefault) {
    if (const auto* chart = dynamic_cast<const TCustomChart*>(value)) {
      FAssignedColor = chart->GetFreeSeriesColor(true, this);
    }
  }
  // The points are recomputed from the source before the chart adds the series.
  CheckDataSource();
  value->AddSeries(this);
}

void TChartSeries::SetParentComponent(TComponent* parent) {
  // A parent that is not a TCustomAxisPanel is ignored.
  if (auto* chart = dynamic_cast<TCustomAxisPanel*>(parent)) SetParentChart(chart);
}

TComponent* TChartSeries::GetParentComponent() const {
  return FParent;
}

void TChartSeries::GetChildren(const TGetChildProc& proc, TComponent* root) {
  inherited::GetChildren(proc, root);
  // The function is reported as a child so it is streamed with the series.
  if (FFunction != nullptr) proc(FFunction);
}

void TChartSeries::Repaint() {
  // Setters call this freely; it does nothing while loading or without a chart.
  if (FParent != nullptr && !ComponentState().Contains(csLoading)) FParent->Invalidate();
}

void TChartSeries::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // When the function component is removed the series drops its pointer, so it no longer refers to
  // it.
  if (operation == opRemove && component == FFunction) FFunction = nullptr;
}

// --- Data sources ---

TComponent* TChartSeries::DataSource() const {
  return FDataSources.Count() > 0 ? FDataSources.Get(0) : nullptr;
}

bool TChartSeries::IsValidSourceOf(TComponent* source) const {
  // Any other TChartSeries qualifies; the series itself never does.
  return dynamic_cast<TChartSeries*>(source) != nullptr && source != this;
}

bool TChartSeries::AcceptsPointsOf(const TChartSeries& /*source*/) const {
  return true;
}

bool TChartSeries::DependsOn(const TChartSeries* series) const {
  // Searches sources at any depth. E.g. A takes from B and B takes from C: A->DependsOn(C) is true
  // through B.
  for (TComponent* source : FDataSources) {
    const auto* sourceSeries = dynamic_cast<const TChartSeries*>(source);
    if (sourceSeries == nullptr) continue;
    if (sourceSeries == series || sourceSeries->DependsOn(series)) return true;
  }
  return false;
}

void TChartSeries::SetDataSource(TComponent* value) {
  if (value == nullptr) {
    ClearDataSources();
    return;
  }
  // Outside loading the new source replaces all others; while loading each value is added
  // alongside the ones already linked.
  AddDataSourceChecked(value, !ComponentState().Contains(csLoading));
}

void TChartSeries::AddDataSource(TComponent* source) {
  AddDataSourceChecked(source, false);
}

void TChartSeries::AddDataSourceChecked(TComponent* source, bool replace) {
  auto* sourceSeries = dynamic_cast<TChartSeries*>(source);
  auto* seriesSource = dynamic_cast<TKelSeriesSource*>(source);
  if (FParent != nullptr) {
    // With a chart, a TKelSeriesSource is accepted even when IsValidSourceOf refuses it; without a
    // chart only IsValidSourceOf decides.
    if (!IsValidSourceOf(source) && seriesSource == nullptr) {
      const std::u16string name =
          source->Name().empty() ? source->ClassInfo().ClassName : source->Name();
      throw ChartException("No valid DataSource: " + Utf16ToUtf8(name));
    }
  } else if (!IsValidSourceOf(source)) {
    throw ChartException("No ParentChart to validate DataSource");
  }
  // A source already linked is a no-op, and replace clears nothing in that case.
  if (FDataSources.IndexOf(source) >= 0) return;
  // Refuses cycles: B cannot become a source of A when B already depends on A, directly or through
  // others.
  if (sourceSeries != nullptr && (sourceSeries == this || sourceSeries->DependsOn(this))) {
    throw ChartException("Circular Series dependences are not allowed");
  }
  // Clearing happens only after every check passed, so a refused source leaves the old ones in
  // place.
  if (replace) ClearDataSources();
  FDataSources.Add(source);
  // Points that come from a source are not counted as user data for the "Data" block.
  ManualData = false;
  if (sourceSeries != nullptr) {
    // The source keeps this series in FLinkedSeries so NotifyLinked can reach it.
    auto& linked = sourceSeries->FLinkedSeries;
    if (std::find(linked.begin(), linked.end(), this) == linked.end()) linked.push_back(this);
  } else if (seriesSource != nullptr && seriesSource->Series() != this) {
    // The source is switched off while its series changes and switched back on only if it was
    // active.
    const bool wasActive = seriesSource->Active();
    seriesSource->SetActive(false);
    seriesSource->SetSeries(this);
    if (wasActive) seriesSource->SetActive(true);
  }
  CheckDataSource();
}

void TChartSeries::RemoveDataSource(TComponent* source) {
  // Unlinks both ways; points already copied from the source stay.
  if (FDataSources.IndexOf(source) < 0) return;
  FDataSources.Remove(source);
  if (auto* sourceSeries = dynamic_cast<TChartSeries*>(source)) {
    std::erase(sourceSeries->FLinkedSeries, this);
  } else if (auto* seriesSource = dynamic_cast<TKelSeriesSource*>(source)) {
    if (seriesSource->Series() == this) seriesSource->SetSeries(nullptr);
  }
}

void TChartSeries::ClearDataSources() {
  while (FDataSources.Count() > 0) RemoveDataSource(FDataSources.Get(FDataSources.Count() - 1));
  // Points taken from sources are cleared unless ManualData is set or the series is being
  // destroyed.
  if (!ManualData && !ComponentState().Contains(csDestroying)) Clear();
}

void TChartSeries::ClearDataSource() {
  ClearDataSources();
}

void TChartSeries::CheckDataSource() {
  if (Updating() || FParent == nullptr || ComponentState().Contains(csLoading)) return;
  TComponent* source = DataSource();
  auto* function = dynamic_cast<ISeriesFunction*>(FFunction);
  // Only the first data source is used to compute the points.
  if (auto* sourceSeries = dynamic_cast<TChartSeries*>(source)) {
    AssignValues(*sourceSeries);
  } else if (auto* seriesSource = dynamic_cast<TKelSeriesSource*>(source)) {
    seriesSource->Refresh();
  } else if (source == nullptr && function != nullptr && function->NeedsNoSource()) {
    BeginUpdate();
    // If the function throws, EndUpdate still runs before the rethrow, so the count is not left
    // raised.
    try {
      Clear();
      function->AddPoints(nullptr);
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
  }
}

void TChartSeries::AssignValues(TChartSeries& source) {
  // Assigning from itself would clear its own points first, so it is skipped.
  if (&source == this) return;
  BeginUpdate();
  try {
    Clear();
    // A function takes the DateTime flags of the source's X and Y lists and computes the points
    // from source.
    if (auto* function = dynamic_cast<ISeriesFunction*>(FFunction)) {
      FX->SetDateTime(source.FX->DateTime());
      FY->SetDateTime(source.FY->DateTime());
      function->AddPoints(&source);
    } else if (FFunction == nullptr && IsValidSourceOf(&source) && AcceptsPointsOf(source)) {
      for (int i = 0; i < source.Count(); ++i) CopyPoint(source, i);
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  // The outermost EndUpdate passes a Refresh on to series linked to this one, so changes flow down
  // a chain of sources.
  EndUpdate();
}

void TChartSeries::CopyPoint(TChartSeries& source, int index) {
  double x = source.XValue(index);
  double y = source.YValue(index);
  // Between a vertical and a horizontal series X and Y trade places, so the source's mandatory
  // values land in this series' mandatory list.
  if (YMandatory() != source.YMandatory()) std::swap(x, y);
  // Extra lists take the source's value from the list at the same index, or 0 when the source has
  // fewer lists.
  for (int i = 2; i < FValueLists.Count(); ++i) {
    FValueLists[i]->TempValue =
        i < source.FValueLists.Count() ? source.FValueLists[i]->Value(index) : 0;
  }
  FX->TempValue = x;
  FY->TempValue = y;
  // The source's own colour is copied only when it stored one; otherwise the point gets clDefault.
  const TColor color = static_cast<size_t>(index) < source.FColors.size()
                           ? source.FColors[static_cast<size_t>(index)]
                           : clDefault;
  InsertPoint(source.FLabels.GetLabel(index), color);
}

// --- Function ---

void TChartSeries::SetFunction(TComponent* f) {
  if (FFunction == f) return;
  // FFunction is nulled before the old function is freed, so a Notification raised by that free
  // matches nothing.
  FreeComponent(std::exchange(FFunction, nullptr));
  FFunction = f;
  if (auto* function = dynamic_cast<ISeriesFunction*>(f)) function->SetFunctionSeries(this);
  // Points now come from the function, so they are not streamed as manual data.
  ManualData = false;
  CheckDataSource();
}

void TChartSeries::ForgetFunction(const TComponent* f) {
  if (FFunction == f) FFunction = nullptr;
}

// --- Reading and writing ---

void TChartSeries::WriteSeriesData(TStream& stream) {
  WriteSeriesDataBlock(*this, stream);
}

void TChartSeries::ReadSeriesData(TStream& stream) {
  ReadSeriesDataBlock(*this, stream);
}

void TChartSeries::LoadFinished() {
  inherited::LoadFinished();
  // Names read from "DataSources" are resolved now through the owner; a name with no match is
  // skipped.
  if (!FDataSourceNames.empty()) {
    ClearDataSources();
    for (const std::u16string& name : FDataSourceNames) {
      TComponent* source = Owner() != nullptr ? Owner()->FindComponent(name) : nullptr;
      if (source != nullptr) AddDataSource(source);
    }
  }
  // Swapping with an empty vector frees the name storage.
  std::vector<std::u16string>().swap(FDataSourceNames);
  // The points are then computed from the sources just linked.
  CheckDataSource();
}

void TChartSeries::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      u"DataSources",
      [this](TReader& reader) {
        FDataSourceNames.clear();
        reader.ReadListBegin();
        while (!reader.EndOfList()) FDataSourceNames.push_back(reader.ReadString());
        reader.ReadListEnd();
      },
      [this](TWriter& writer) {
        writer.WriteListBegin();
        for (TComponent* source : FDataSources) writer.WriteString(source->Name());
        writer.WriteListEnd();
      },
      FDataSources.Count() > 1);
  const auto customAxes = [this]() -> TChartCustomAxes* {
    return FParent != nullptr ? FParent->CustomAxes() : nullptr;
  };
  filer.DefineProperty(
      u"CustomHorizAxis",
      [this, customAxes](TReader& reader) {
        const int32_t index = reader.ReadInteger();
        TChartCustomAxes* axes = customAxes();
        // The index is used only when the chart has custom axes and AxisIndexInRange accepts it;
        // otherwise no axis is set.
        if (axes != nullptr && AxisIndexInRange(reader, *this, index, axes->Count())) {
          SetCustomHorizAxis(axes->Items(index));
        }
      },
      [this](TWriter& writer) { writer.WriteInteger(FCustomHorizAxis->Index()); },
      FCustomHorizAxis != nullptr);
  filer.DefineProperty(
      u"CustomVertAxis",
      [this, customAxes](TReader& reader) {
        const int32_t index = reader.ReadInteger();
        TChartCustomAxes* axes = customAxes();
        if (axes != nullptr && AxisIndexInRange(reader, *this, index, axes->Count())) {
          SetCustomVertAxis(axes->Items(index));
        }
      },
      [this](TWriter& writer) { writer.WriteInteger(FCustomVertAxis->Index()); },
      FCustomVertAxis != nullptr);
  filer.DefineBinaryProperty(
      u"Data",
      [this](TStream& stream) {
        ReadSeriesData(stream);
        // After reading, the block's end is checked against the stream.
        CheckDataBlockEnd(*this, stream);
      },
      [this](TStream& stream) { WriteSeriesData(stream); }, IsDataStored());
}

void TChartSeries::Assign(const TPersistent* source) {
  if (const auto* series = dynamic_cast<const TChartSeries*>(source)) {
    // Fields are copied directly, without setters or repaints; only Title and Active go through
    // their setters.
    FColor = series->FColor;
    FColorEachPoint = series->FColorEachPoint;
    FColorSource = series->FColorSource;
    FXLabelsSource = series->FXLabelsSource;
    FCursor = series->FCursor;
    FDepth = series->FDepth;
    FTransparency = series->FTransparency;
    FValueFormat = series->FValueFormat;
    FPercentFormat = series->FPercentFormat;
    FHorizAxis = series->FHorizAxis;
    FVertAxis = series->FVertAxis;
    FMarks->Assign(series->FMarks.get());
    SetTitle(series->Title());
    SetActive(series->Active());
    // Value lists are paired by index up to the shorter count; colours, labels, sources and the
    // function are not copied.
    for (int i = 0; i < std::min(FValueLists.Count(), series->FValueLists.Count()); ++i) {
      FValueLists[i]->Assign(series->FValueLists[i]);
    }
    // For a TChartSeries source the inherited Assign is not called.
    return;
  }
  inherited::Assign(source);
}

void RegisterSeriesClasses() {
  RegisterValueListClasses();
  RegisterSeriesMarksClasses();
  RegisterClass<TKelSeriesSource>();
}

}  // namespace kel
