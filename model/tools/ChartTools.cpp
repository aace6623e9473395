/*
 * Wraps the chart's tool and animation lists. Members reads the chart's list, Add attaches an item
 * to the chart, and Remove asks the chart to drop a member, so the chart holds the actual lists.
 * TChartAnimations has its own Members, Add and Remove, and its Get casts what Items returns.
 */
#include "model/tools/ChartTools.h"

#include "model/chart/AxisPanel.h"

namespace kel {

int TChartTools::Count() const {
  return static_cast<int>(Members().size());
}

TKelCustomTool* TChartTools::Items(int index) const {
  // at() throws std::out_of_range for an index outside the list; a member that is not a tool
  // yields nullptr.
  return dynamic_cast<TKelCustomTool*>(Members().at(static_cast<size_t>(index)));
}

TKelCustomTool* TChartTools::Add(TKelCustomTool* tool) {
  tool->AttachToChart(&FChart);
  return tool;
}

void TChartTools::Clear() {
  // FreeListedComponents is given the last member each time, or nullptr once the list is empty,
  // and Remove to take a member off the chart.
  FreeListedComponents([this] { return Members().empty() ? nullptr : Members().back(); },
                       [this](TComponent* member) { Remove(member); });
}

void TChartTools::SetActive(bool value) {
  for (TComponent* member : Members()) {
    // Members that are not tools are skipped.
    if (auto* tool = dynamic_cast<TKelCustomTool*>(member)) tool->SetActive(value);
  }
}

const std::vector<TComponent*>& TChartTools::Members() const {
  return FChart.Tools();
}

void TChartTools::Remove(TComponent* member) {
  FChart.RemoveTool(member);
}

TKelCustomAnimation* TChartAnimations::Get(int index) const {
  return dynamic_cast<TKelCustomAnimation*>(Items(index));
}

TKelCustomAnimation* TChartAnimations::Add(TKelCustomAnimation* animation) {
  animation->AttachToChart(&FChart);
  return animation;
}

const std::vector<TComponent*>& TChartAnimations::Members() const {
  return FChart.Animations();
}

void TChartAnimations::Remove(TComponent* member) {
  FChart.RemoveAnimation(member);
}

}  // namespace kel
