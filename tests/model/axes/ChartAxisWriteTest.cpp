// What the axes write: every expected line is worked out from the axis
// property tables (stream order, table defaults, remembered defaults and the
// special write rules), not taken from the program's output.
#include <gtest/gtest.h>

#include <string>

#include "model/axes/AxisGridPen.h"
#include "model/axes/ChartAxis.h"
#include "model/axes/ChartAxisPen.h"
#include "model/axes/ChartAxisTitle.h"
#include "tests/model/axes/AxisTestChart.h"

namespace kel::test {
namespace {

// Every axis of a new chart holds only its defaults, so ChartText has just the object's opening
// and closing lines. ChartLines, used below, leaves those two out and gives "" for such a chart.
TEST(ChartAxisWriteTest, NewChartWritesNothingForItsAxes) {
  TAxisTestChart chart;
  EXPECT_EQ(ChartText(chart), "object TAxisTestChart\nend\n");
}

// One row of kLoadCases, shared by the next two tests. An empty expected means the loaded value is
// one the axis leaves out when writing: either it matches the default, or the rules drop it, as
// with a bound while the axis is automatic or a depth below the threshold (0.005 against 0.02).
struct LoadCase {
  const char* name;
  const char* loaded;    // lines read into a new chart
  const char* expected;  // the chart's lines written afterwards
};

// One value read from a file, and what the next save writes for it.
const LoadCase kLoadCases[] = {
    {"other side axis keeps its depth", "RightAxis.ZPosition = 50",
     "RightAxis.ZPosition = 50.000000000000000000\n"},
    {"other side axis at its usual depth", "TopAxis.ZPosition = 100", ""},
    {"depth 0 is kept as 0.01", "TopAxis.ZPosition = 0",
     "TopAxis.ZPosition = 0.010000000000000000\n"},
    {"small depth is not written", "BottomAxis.ZPosition = 0.005", ""},
    {"depth above the threshold", "BottomAxis.ZPosition = 0.02",
     "BottomAxis.ZPosition = 0.020000000000000000\n"},
    {"depth axes never write a depth", "DepthAxis.ZPosition = 40", ""},
    // Values set back to their table default while a new axis holds another
    // are written.
    {"zero grid depth of the top axis", "TopAxis.Grid.ZPosition = 0",
     "TopAxis.Grid.ZPosition = 0.000000000000000000\nTopAxis.Grid.ZZero = True\n"},
    {"usual grid depth of the top axis", "TopAxis.Grid.ZPosition = 100", ""},
    {"grid depth of the left axis", "LeftAxis.Grid.ZPosition = 50",
     "LeftAxis.Grid.ZPosition = 50.000000000000000000\n"},
    {"fixed bounds, Maximum 0",
     "LeftAxis.Automatic = False\nLeftAxis.AutomaticMaximum = False\n"
     "LeftAxis.AutomaticMinimum = False\nLeftAxis.Minimum = 5",
     "LeftAxis.Automatic = False\nLeftAxis.AutomaticMaximum = False\n"
     "LeftAxis.AutomaticMinimum = False\nLeftAxis.Minimum = 5.000000000000000000\n"},
    {"only Automatic off", "LeftAxis.Automatic = False\nLeftAxis.Maximum = 50",
     "LeftAxis.Automatic = False\n"},
    {"fixed maximum only", "BottomAxis.AutomaticMaximum = False\nBottomAxis.Maximum = 20",
     "BottomAxis.Automatic = False\nBottomAxis.AutomaticMaximum = False\n"
     "BottomAxis.Maximum = 20.000000000000000000\n"},
    {"bound of an automatic axis", "LeftAxis.Minimum = -5", ""},
    {"end position 0", "BottomAxis.EndPosition = 0",
     "BottomAxis.EndPosition = 0.000000000000000000\n"},
    {"positions",
     "LeftAxis.StartPosition = 10\nLeftAxis.EndPosition = 90\nLeftAxis.PositionPercent = 20\n"
     "LeftAxis.PositionUnits = muPixels",
     "LeftAxis.StartPosition = 10.000000000000000000\nLeftAxis.EndPosition = "
     "90.000000000000000000\nLeftAxis.PositionPercent = 20.000000000000000000\n"
     "LeftAxis.PositionUnits = muPixels\n"},
    {"labels angle modulo 360", "LeftAxis.LabelsAngle = 450", "LeftAxis.LabelsAngle = 90\n"},
    {"hidden labels are written twice", "LeftAxis.Labels = False",
     "LeftAxis.Labels = False\nLeftAxis.LabelsFormat.Visible = False\n"},
    {"labels font goes to the format", "LeftAxis.LabelsFont.Color = clRed",
     "LeftAxis.LabelsFormat.Font.Color = clRed\n"},
    {"label settings",
     "BottomAxis.LabelsAlign = alOpposite\nBottomAxis.LabelsOnAxis = False\n"
     "BottomAxis.LabelsSeparation = 0\nBottomAxis.LabelStyle = talText\n"
     "BottomAxis.RoundFirstLabel = False",
     "BottomAxis.LabelsAlign = alOpposite\nBottomAxis.LabelsOnAxis = False\n"
     "BottomAxis.LabelsSeparation = 0\nBottomAxis.LabelStyle = talText\n"
     "BottomAxis.RoundFirstLabel = False\n"},
    {"format texts", "LeftAxis.AxisValuesFormat = '0.00'\nLeftAxis.DateTimeFormat = 'yyyy'",
     "LeftAxis.AxisValuesFormat = '0.00'\nLeftAxis.DateTimeFormat = 'yyyy'\n"},
    {"usual values format", "LeftAxis.AxisValuesFormat = '#,##0.###'", ""},
    {"empty values format", "LeftAxis.AxisValuesFormat = ''", "LeftAxis.AxisValuesFormat = ''\n"},
    {"logarithmic base 10", "LeftAxis.LogarithmicBase = 10", ""},
    {"logarithmic base 2", "LeftAxis.Logarithmic = True\nLeftAxis.LogarithmicBase = 2",
     "LeftAxis.Logarithmic = True\nLeftAxis.LogarithmicBase = 2.000000000000000000\n"},
    {"increment", "LeftAxis.Increment = 5", "LeftAxis.Increment = 5.000000000000000000\n"},
    {"orientation of a standard axis", "LeftAxis.Horizontal = True\nLeftAxis.OtherSide = True", ""},
    {"axis pen at its defaults", "LeftAxis.Axis.Width = 2\nLeftAxis.Axis.EndStyle = esFlat", ""},
    {"axis pen changed",
     "LeftAxis.Axis.Width = 1\nLeftAxis.Axis.EndStyle = esRound\nLeftAxis.Axis.LineMode = "
     "lmCylinder",
     "LeftAxis.Axis.Width = 1\nLeftAxis.Axis.EndStyle = esRound\nLeftAxis.Axis.LineMode = "
     "lmCylinder\n"},
    {"grid at its defaults", "LeftAxis.Grid.Color = clSilver\nLeftAxis.Grid.Width = 1", ""},
    {"grid changed",
     "LeftAxis.Grid.Color = clBlack\nLeftAxis.Grid.DrawEvery = 2\nLeftAxis.GridCentered = True",
     "LeftAxis.Grid.Color = clBlack\nLeftAxis.Grid.DrawEvery = 2\nLeftAxis.GridCentered = True\n"},
    {"ticks", "LeftAxis.Ticks.Color = clGray\nLeftAxis.MinorTicks.Color = clRed",
     "LeftAxis.MinorTicks.Color = clRed\n"},
    {"minor grid shown", "LeftAxis.MinorGrid.Visible = True",
     "LeftAxis.MinorGrid.Visible = True\n"},
    {"tick settings",
     "LeftAxis.MinorTickCount = 4\nLeftAxis.MinorTickLength = 3\nLeftAxis.TickInnerLength = 1\n"
     "LeftAxis.TickLength = 5\nLeftAxis.TickOnLabelsOnly = False",
     "LeftAxis.MinorTickCount = 4\nLeftAxis.MinorTickLength = 3\nLeftAxis.TickInnerLength = 1\n"
     "LeftAxis.TickLength = 5\nLeftAxis.TickOnLabelsOnly = False\n"},
    {"depth axis shown", "DepthAxis.Visible = True", "DepthAxis.Visible = True\n"},
    {"depth axis hidden", "DepthTopAxis.Visible = False", ""},
    {"depth axis labels", "DepthTopAxis.LabelsAsSeriesTitles = False",
     "DepthTopAxis.LabelsAsSeriesTitles = False\n"},
    {"standard axis hidden", "BottomAxis.Visible = False", "BottomAxis.Visible = False\n"},
    {"left title at its angle", "LeftAxis.Title.Angle = 90", ""},
    {"right title angle modulo 360", "RightAxis.Title.Angle = 630", ""},
    {"left title unturned", "LeftAxis.Title.Angle = 0", "LeftAxis.Title.Angle = 0\n"},
    {"bottom title turned", "BottomAxis.Title.Angle = 90", "BottomAxis.Title.Angle = 90\n"},
    {"title caption and position",
     "LeftAxis.Title.Caption = 'Sales'\nLeftAxis.Title.Position = tpEnd",
     "LeftAxis.Title.Caption = 'Sales'\nLeftAxis.Title.Position = tpEnd\n"},
    {"title left-justified", "LeftAxis.Title.TextAlignment = taLeftJustify",
     "LeftAxis.Title.TextAlignment = taLeftJustify\n"},
    {"title right-justified", "LeftAxis.Title.TextAlignment = taRightJustify",
     "LeftAxis.Title.TextAlignment = taRightJustify\n"},
    {"title opaque", "LeftAxis.Title.Transparent = False", "LeftAxis.Title.Transparent = False\n"},
    {"labels format opaque and right-justified",
     "LeftAxis.LabelsFormat.Transparent = False\nLeftAxis.LabelsFormat.TextAlignment = "
     "taRightJustify",
     "LeftAxis.LabelsFormat.Transparent = False\nLeftAxis.LabelsFormat.TextAlignment = "
     "taRightJustify\n"},
    {"background shape shown", "LeftAxis.Shape.Visible = True\nLeftAxis.Shape.Transparency = 30",
     "LeftAxis.Shape.Visible = True\nLeftAxis.Shape.Transparency = 30\n"},
    {"partner flag", "LeftAxis.UsePartnerAxis = True", "LeftAxis.UsePartnerAxis = True\n"},
    {"custom axis",
     "CustomAxes = <\n  item\n    Horizontal = True\n    OtherSide = False\n    Increment = 2\n  "
     "end>",
     "CustomAxes = <\n  item\n    Increment = 2.000000000000000000\n    Horizontal = True\n"
     "    OtherSide = False\n  end>\n"},
    {"sub-axis",
     "LeftAxis.SubAxes = <\n  item\n    Grid.Visible = False\n    OtherSide = True\n  end>",
     "LeftAxis.SubAxes = <\n  item\n    Grid.Visible = False\n    Horizontal = False\n"
     "    OtherSide = True\n  end>\n"},
};

// Each row reads its lines into a new chart and compares the written lines with the worked-out
// ones. Traced examples: a top-axis depth of 0 comes back as 0.01, and a labels angle of 450 as
// 450 mod 360 = 90. Hidden labels add a LabelsFormat.Visible line, a LabelsFont colour is written
// under LabelsFormat.Font, and turning AutomaticMaximum off also writes Automatic = False.
TEST(ChartAxisWriteTest, LoadedValuesAreWrittenByTheirRules) {
  for (const LoadCase& c : kLoadCases) {
    SCOPED_TRACE(c.name);
    TAxisTestChart chart;
    // LoadChart returns the messages of the lines it refused; none are expected for these rows.
    EXPECT_TRUE(LoadChart(chart, c.loaded).empty());
    // The custom axis row shows that lines follow the stream order, with Increment before
    // Horizontal, not the order they were read in.
    EXPECT_EQ(ChartLines(chart), c.expected);
  }
}

// Whatever a chart writes must read into a second new chart without errors and come out the same,
// so no written line depends on state its text does not carry. The 0.01 depth, the LabelsFormat
// lines and the sub-axis's added Horizontal line all have to survive this second pass.
TEST(ChartAxisWriteTest, WrittenChartReloadsToTheSameText) {
  for (const LoadCase& c : kLoadCases) {
    SCOPED_TRACE(c.name);
    TAxisTestChart first;
    // The first load's errors are checked by the test above.
    LoadChart(first, c.loaded);
    const std::string written = ChartLines(first);
    TAxisTestChart second;
    EXPECT_TRUE(LoadChart(second, written).empty());
    EXPECT_EQ(ChartLines(second), written);
  }
}

// Reading takes Minimum 5 as given, although it exceeds the Maximum of 0 that the chart keeps.
TEST(ChartAxisWriteTest, BoundsAreNotCheckedWhileReading) {
  TAxisTestChart chart;
  LoadChart(chart,
            "LeftAxis.Automatic = False\nLeftAxis.AutomaticMaximum = False\n"
            "LeftAxis.AutomaticMinimum = False\nLeftAxis.Minimum = 5");
  EXPECT_EQ(chart.LeftAxis()->Minimum(), 5);
  EXPECT_EQ(chart.LeftAxis()->Maximum(), 0);
}

// Loading Automatic = False leaves both AutomaticMinimum and AutomaticMaximum on. That is why the
// only-Automatic-off row drops its Maximum of 50: a bound is not written while its automatic flag
// is on.
TEST(ChartAxisWriteTest, OnlyAutomaticChangesWhileLoading) {
  TAxisTestChart chart;
  LoadChart(chart, "LeftAxis.Automatic = False");
  EXPECT_FALSE(chart.LeftAxis()->Automatic());
  EXPECT_TRUE(chart.LeftAxis()->AutomaticMinimum());
  EXPECT_TRUE(chart.LeftAxis()->AutomaticMaximum());
}

// EndPosition 0 is written as an explicit line, so the reload gets 0 and not the axis's usual end
// position.
TEST(ChartAxisWriteTest, EndPositionZeroReloadsAsZero) {
  TAxisTestChart first;
  LoadChart(first, "BottomAxis.EndPosition = 0");
  EXPECT_EQ(first.BottomAxis()->EndPosition(), 0);
  TAxisTestChart second;
  LoadChart(second, ChartLines(first));
  EXPECT_EQ(second.BottomAxis()->EndPosition(), 0);
}

// Here the grid depth is set in code, not loaded. The written lines, which in the load table carry
// both ZPosition = 0 and ZZero = True, must read back to 0 on a top axis whose new grid holds
// another depth.
TEST(ChartAxisWriteTest, ZeroGridDepthReloads) {
  TAxisTestChart first;
  first.TopAxis()->Grid()->SetZPosition(0);
  TAxisTestChart second;
  LoadChart(second, ChartLines(first));
  EXPECT_EQ(second.TopAxis()->Grid()->ZPosition(), 0);
}

// Only the text before the carriage return is written as the caption.
TEST(ChartAxisWriteTest, TitleWritesItsFirstLineOnly) {
  TAxisTestChart chart;
  chart.LeftAxis()->Title()->SetText(u"Sales\rQ1");
  EXPECT_EQ(ChartLines(chart), "LeftAxis.Title.Caption = 'Sales'\n");
  // With a single line, Caption gives back the text unchanged.
  chart.LeftAxis()->Title()->SetText(u"Sales");
  EXPECT_EQ(chart.LeftAxis()->Title()->Caption(), u"Sales");
}

// One line to load and the one message it must produce.
struct ErrorCase {
  const char* loaded;
  const char* message;
};

// Each refused value yields exactly one message naming the class and the property path, and the
// chart is left writing nothing. The PartnerAxis row is refused as an invalid path on a new chart,
// where no partner has been set.
TEST(ChartAxisWriteTest, RefusedValuesAreReportedAndSkipped) {
  const ErrorCase cases[] = {
      {"LeftAxis.LabelsSeparation = -1",
       "Error reading TAxisTestChart.LeftAxis.LabelsSeparation: Labels Separation % must be "
       "greater than 0"},
      {"LeftAxis.Increment = -1",
       "Error reading TAxisTestChart.LeftAxis.Increment: Axis increment must be >= 0"},
      {"LeftAxis.LogarithmicBase = 1",
       "Error reading TAxisTestChart.LeftAxis.LogarithmicBase: Axis Logarithmic Base should be "
       "<> 1 and > 0"},
      {"LeftAxis.PartnerAxis.Increment = 5",
       "Error reading TAxisTestChart.LeftAxis.PartnerAxis.Increment: Invalid property path"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.loaded);
    TAxisTestChart chart;
    const std::vector<std::string> errors = LoadChart(chart, c.loaded);
    // ASSERT, so errors[0] is read only when exactly one message came back.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], c.message);
    // A refused value leaves the property at its default, so nothing is written.
    EXPECT_EQ(ChartLines(chart), "");
  }
}

// A partner's changed values are written twice: once through the left axis's PartnerAxis path and
// once under the right axis's own name.
TEST(ChartAxisWriteTest, PartnerIsWrittenAsAPartOfTheAxis) {
  TAxisTestChart chart;
  chart.LeftAxis()->SetPartnerAxis(chart.RightAxis());
  chart.RightAxis()->SetIncrement(5);
  EXPECT_EQ(ChartLines(chart),
            "LeftAxis.PartnerAxis.Increment = 5.000000000000000000\n"
            "RightAxis.Increment = 5.000000000000000000\n");
}

// Following two axes that are each other's partner would lead from one to the other without end.
// So the partner paths are dropped, and each axis writes only its own values, here the right
// axis's Increment.
TEST(ChartAxisWriteTest, PartnersOfEachOtherAreLeftOut) {
  TAxisTestChart chart;
  chart.LeftAxis()->SetPartnerAxis(chart.RightAxis());
  chart.RightAxis()->SetPartnerAxis(chart.LeftAxis());
  chart.RightAxis()->SetIncrement(5);
  EXPECT_EQ(ChartLines(chart), "RightAxis.Increment = 5.000000000000000000\n");
  // A sub-axis that leads back to its master's partner closes a loop too.
  chart.RightAxis()->SetPartnerAxis(nullptr);
  chart.RightAxis()->SubAxes()->Add()->SetPartnerAxis(chart.LeftAxis());
  // Back to the default increment of 0, so the right axis writes only its sub-axis item.
  chart.RightAxis()->SetIncrement(0);
  // Neither LeftAxis.PartnerAxis nor the sub-axis's PartnerAxis is written, as each leads back to
  // the other. The item's three lines are what a new sub-axis of the right axis writes, as in the
  // sub-axis load row.
  EXPECT_EQ(ChartLines(chart),
            "RightAxis.SubAxes = <\n  item\n    Grid.Visible = False\n    Horizontal = False\n"
            "    OtherSide = True\n  end>\n");
}

}  // namespace
}  // namespace kel::test
