/*
 * Keeps the axis part of a chart: its series list, tools, animations, series groups, custom and
 * standard axes and page. Series, tools and animations join through the Add methods, which ignore
 * one already listed, and leave through the Remove methods; the destructor and ClearContents free
 * them through FreeListedComponents, one from the end of a list at a time. GetChildren hands them
 * on for writing, and LoadFinished resolves the series groups once reading ends.
 */
#include "model/chart/AxisPanel.h"

#include <algorithm>

#include "model/base/ChartException.h"
#include "model/chart/SeriesGroups.h"
#include "model/titles/ChartPage.h"
#include "persist/Exceptions.h"
#include "persist/Reader.h"

namespace kel {

KEL_PROPERTIES(TCustomAxisPanel)

namespace {

// Frees the members of a tool or animation list, the last first; each is out
// of the list before it goes, so that its own detaching finds nothing to do.
void FreeMembers(std::vector<TComponent*>& list) {
  // The first lambda names the next member to free, the last of the list, or nullptr when the list
  // is empty; the second takes that last entry off.
  FreeListedComponents([&list] { return list.empty() ? nullptr : list.back(); },
                       [&list](TComponent*) { list.pop_back(); });
}

}  // namespace

TCustomAxisPanel::TCustomAxisPanel(TComponent* owner) : TCustomKelPanelExtended(owner) {
  SetAutoRepaint(false);
  // The groups are given the series list itself, so they are made with the panel and refer to the
  // same list.
  FGroups = std::make_unique<TSeriesGroups>(this, FSeriesList);
  FCustomAxes = std::make_unique<TChartCustomAxes>(*this, *this);
  // The standard axes are made from the custom axes collection, so FCustomAxes must exist first.
  FStandardAxes = CreateStandardAxes(*FCustomAxes);
  FPage = std::make_unique<TChartPage>(this);
  SetAutoRepaint(true);
}

TCustomAxisPanel::~TCustomAxisPanel() {
  // Series are freed first, then tools, then animations, each list from its end.
  FreeAllSeries();
  FreeMembers(FTools);
  FreeMembers(FAnimations);
}

void TCustomAxisPanel::AddSeries(IChartSeries* series) {
  // A series already listed is not added again, so it is listed, and later freed, only once.
  if (FSeriesList.IndexOf(series) >= 0) return;
  FSeriesList.Add(series);
  Invalidate();
}

void TCustomAxisPanel::RemoveSeries(IChartSeries* series) {
  RemoveSeries(FSeriesList.IndexOf(series));
}

void TCustomAxisPanel::RemoveSeries(int index) {
  // An index out of range, including the -1 IndexOf gives for an unlisted series, does nothing.
  if (index < 0 || index >= FSeriesList.Count()) return;
  IChartSeries* series = FSeriesList[index];
  FSeriesList.Remove(series);
  // The series leaves its groups too, so no group keeps a pointer to it.
  FGroups->RemoveSeries(series);
  Invalidate();
}

void TCustomAxisPanel::RemoveAllSeries() {
  while (FSeriesList.Count() > 0) RemoveSeries(0);
}

void TCustomAxisPanel::FreeAllSeries() {
  FreeListedComponents(
      [this]() -> TComponent* {
        const int count = FSeriesList.Count();
        return count == 0 ? nullptr : &FSeriesList[count - 1]->SeriesComponent();
      },
      [this](TComponent*) { RemoveSeries(FSeriesList.Count() - 1); });
}

void TCustomAxisPanel::SetSeriesGroups(TSeriesGroups* value) {
  FGroups->Assign(value);
}

bool TCustomAxisPanel::IsSeriesGroupsStored() const {
  // Groups are stored only when there is at least one.
  return FGroups->Count() > 0;
}

void TCustomAxisPanel::AddTool(TComponent* tool) {
  if (std::find(FTools.begin(), FTools.end(), tool) == FTools.end()) FTools.push_back(tool);
}

void TCustomAxisPanel::RemoveTool(TComponent* tool) {
  std::erase(FTools, tool);
}

void TCustomAxisPanel::AddAnimation(TComponent* animation) {
  if (std::find(FAnimations.begin(), FAnimations.end(), animation) == FAnimations.end()) {
    FAnimations.push_back(animation);
  }
}

void TCustomAxisPanel::RemoveAnimation(TComponent* animation) {
  std::erase(FAnimations, animation);
}

void TCustomAxisPanel::SetPages(TChartPage* value) {
  FPage->Assign(value);
}

void TCustomAxisPanel::SetChart3DPercent(int32_t value) {
  // A value outside kMin3DPercent to kMax3DPercent raises ChartException and leaves the setting
  // unchanged; an equal value returns without repainting.
  if (value < kMin3DPercent || value > kMax3DPercent) {
    throw ChartException("3D effect percent must be between " + std::to_string(kMin3DPercent) +
                         " and " + std::to_string(kMax3DPercent));
  }
  if (F3DPercent == value) return;
  F3DPercent = value;
  Invalidate();
}

void TCustomAxisPanel::SetView3DWalls(bool visible) {
  if (FView3DWalls == visible) return;
  FView3DWalls = visible;
  Invalidate();
}

bool TCustomAxisPanel::SeriesBounds(const TChartAxis&, double&, double&) {
  // No series in the list uses an axis before the series classes fill in
  // their values.
  return false;
}

// One page, whatever is asked for.
int TCustomAxisPanel::PageCountFor(int) {
  return 1;
}

void TCustomAxisPanel::GetChildren(const TGetChildProc& proc, TComponent* root) {
  inherited::GetChildren(proc, root);
  for (IChartSeries* series : FSeriesList) {
    // Series marked DontSerialize are not handed to proc; every tool and animation is, after the
    // series.
    if (!series->DontSerialize()) proc(&series->SeriesComponent());
  }
  for (TComponent* tool : FTools) proc(tool);
  for (TComponent* animation : FAnimations) proc(animation);
}

void TCustomAxisPanel::ClearContents() {
  // Every series drops its data source first, while all of them are still listed.
  for (IChartSeries* series : FSeriesList) series->ClearDataSource();
  FreeAllSeries();
  FSeriesList.Clear();
  FreeMembers(FTools);
  FreeMembers(FAnimations);
  // Every axis loses its items and goes back to automatic scaling.
  for (int i = 0; i < FAxes.Count(); ++i) FAxes.Items(i)->Items().Clear();
  for (int i = 0; i < FAxes.Count(); ++i) FAxes.Items(i)->SetAutomatic(true);
}

void TCustomAxisPanel::Assign(const TPersistent* source) {
  // Only from another TCustomAxisPanel are the 3D, axis, clipping, palette, custom axis and page
  // settings copied; the base part is copied from any source.
  if (const auto* panel = dynamic_cast<const TCustomAxisPanel*>(source)) {
    F3DPercent = panel->F3DPercent;
    FAxisBehind = panel->FAxisBehind;
    FAxisVisible = panel->FAxisVisible;
    BottomAxis()->Assign(panel->BottomAxis());
    TopAxis()->Assign(panel->TopAxis());
    LeftAxis()->Assign(panel->LeftAxis());
    RightAxis()->Assign(panel->RightAxis());
    DepthAxis()->Assign(panel->DepthAxis());
    DepthTopAxis()->Assign(panel->DepthTopAxis());
    FClipPoints = panel->FClipPoints;
    ColorPalette = panel->ColorPalette;
    FCustomAxes->Assign(panel->FCustomAxes.get());
    FPage->Assign(panel->FPage.get());
    FView3DWalls = panel->FView3DWalls;
  }
  inherited::Assign(source);
}

void TCustomAxisPanel::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // MaxPointsPerPage, Page and ScaleLastPage are given readers that pass the values to the page
  // object and no writer, so these entries are only read here.
  filer.DefineProperty(
      u"MaxPointsPerPage",
      [this](TReader& reader) { FPage->SetMaxPointsPerPage(reader.ReadInteger()); }, nullptr,
      false);
  filer.DefineProperty(
      u"Page", [this](TReader& reader) { FPage->SetCurrent(reader.ReadInteger()); }, nullptr,
      false);
  filer.DefineProperty(
      u"ScaleLastPage", [this](TReader& reader) { FPage->FScaleLastPage = reader.ReadBoolean(); },
      nullptr, false);
}

void TCustomAxisPanel::LoadFinished() {
  inherited::LoadFinished();
  // The groups resolve their series only after the base part has finished loading.
  FGroups->ResolveSeries();
}

}  // namespace kel
