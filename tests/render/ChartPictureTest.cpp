/*
 * Renders charts built on the SeriesChartTest fixture with RenderChart and inspects the output.
 * SVG text elements and stroked paths are pulled out with regular expressions, and PNGs are
 * decoded through DecodePng to read their size. The tests cover escaped and control-character
 * titles, PNG sizes, null and non-finite points, thinning of a very long line, a series class that
 * has no drawing, and the names that PictureFormatNamed accepts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "model/standard/BarSeries.h"
#include "model/standard/LineSeries.h"
#include "model/standard/PieSeries.h"
#include "model/titles/ChartTitle.h"
#include "model/titles/Legend.h"
#include "persist/ClassRegistry.h"
#include "render/ChartPicture.h"
#include "tests/model/SeriesChartTest.h"
#include "tests/render/DecodedPng.h"

namespace kel::render {
namespace {

using ChartPictureTest = test::SeriesChartTest;

// The texts of the SVG's <text> elements, unescaped.
std::vector<std::string> SvgTexts(const std::string& svg) {
  std::vector<std::string> texts;
  // The pattern matches only text elements with no tag inside them; an element with nested markup
  // is not picked up.
  const std::regex element("<text[^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
       it != std::sregex_iterator(); ++it) {
    std::string text = (*it)[1];
    // "&amp;" is replaced last, so "&amp;lt;" comes back as "&lt;" instead of being unescaped
    // twice into "<".
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
      // The search resumes one past the replaced character, so the character just put in is never
      // read as the start of another entity; "&amp;amp;" therefore yields "&amp;".
      for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
        text.replace(at, std::string(entity).size(), character);
    }
    texts.push_back(text);
  }
  return texts;
}

// The "d" of every path stroked in `color` (#rrggbb).
std::vector<std::string> StrokedPaths(const std::string& svg, const std::string& color) {
  std::vector<std::string> paths;
  // The color is put into the pattern as given, and the attributes must appear in exactly this
  // order with fill set to none, so filled shapes in the same color are not counted.
  const std::regex path("<path d=\"([^\"]*)\" fill=\"none\" stroke=\"" + color + "\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it)
    paths.push_back((*it)[1]);
  return paths;
}

size_t CountOf(const std::string& text, char c) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(ChartPictureTest, TitleLegendAndAxisLabelsAreTextsOfTheSvg) {
  FChart.Title()->SetCaption(u"Sales <2014> & more");
  FChart.Legend()->SetLegendStyle(lsSeries);
  auto* line = AddSeries<TLineSeries>();
  line->SetTitle(u"It's #1");
  line->AddXY(0, 10);
  line->AddXY(1, 25);
  auto* bars = AddSeries<TBarSeries>();
  bars->SetTitle(u"Café");
  bars->Add(5, u"Jan");
  bars->Add(7, u"Feb");
  const std::vector<std::string> texts = SvgTexts(RenderChart(FChart, PictureFormat::Svg));
  // "0" stands for an axis label, which is expected among the texts.
  for (const char* expected : {"Sales <2014> & more", "It's #1", "Café", "Jan", "Feb", "0"}) {
    SCOPED_TRACE(expected);
    EXPECT_TRUE(Holds(texts, expected));
  }
}

TEST_F(ChartPictureTest, PngsDecodeToTheChartsOrTheGivenSize) {
  FChart.SetWidth(300);
  FChart.SetHeight(120);
  AddSeries<TLineSeries>()->AddXY(1, 2);
  struct Case {
    PictureSize size;
    int width, height;
  };
  // Worked cases: {0, 0} gives the chart's own 300 by 120, a zero in one dimension keeps the
  // chart's value for that side only ({50, 0} gives 50 by 120), and {1, 1} checks the smallest
  // picture.
  const Case cases[] = {{{0, 0}, 300, 120}, {{77, 33}, 77, 33}, {{50, 0}, 50, 120}, {{1, 1}, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const test::DecodedPng png = test::DecodePng(RenderChart(FChart, PictureFormat::Png, c.size));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, c.width);
    EXPECT_EQ(png.height, c.height);
  }
}

TEST_F(ChartPictureTest, ANullPointBreaksTheLine) {
  auto* line = AddSeries<TLineSeries>();
  line->SetSeriesColor(clRed);
  line->AddXY(0, 1);
  line->AddXY(1, 2);
  // The null point at X 2 splits the five points into runs {0, 1} and {3, 4}; each run is one M
  // followed by one L, which gives two of each.
  line->AddNullXY(2, 3);
  line->AddXY(3, 2);
  line->AddXY(4, 1);
  const std::vector<std::string> paths =
      StrokedPaths(RenderChart(FChart, PictureFormat::Svg), "#ff0000");
  ASSERT_EQ(paths.size(), 1u);
  // Two runs of two points each.
  EXPECT_EQ(CountOf(paths[0], 'M'), 2u);
  EXPECT_EQ(CountOf(paths[0], 'L'), 2u);
}

TEST_F(ChartPictureTest, ValuesThatAreNotFiniteAreLeftOutOfEveryKind) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto* line = AddSeries<TLineSeries>();
  line->SetSeriesColor(clRed);
  // The NaN at index 2 splits the line the way the null point does above, giving two runs and so
  // two M commands.
  for (double y : {1.0, 2.0, nan, 2.0, 1.0}) line->AddY(y);
  auto* bars = AddSeries<TBarSeries>();
  for (double y : {inf, 3.0, -inf, nan}) bars->AddY(y);
  auto* pie = AddSeries<TPieSeries>();
  for (double y : {nan, 1.0, inf, 2.0}) pie->AddY(y);
  const std::string svg = RenderChart(FChart, PictureFormat::Svg);
  // A non-finite value printed into the SVG as a number would show up as "nan" or "inf".
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
  const std::vector<std::string> paths = StrokedPaths(svg, "#ff0000");
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(CountOf(paths[0], 'M'), 2u);
  // The PNG of the same chart must still decode.
  EXPECT_TRUE(test::DecodePng(RenderChart(FChart, PictureFormat::Png)).ok);
}

TEST_F(ChartPictureTest, ALineOfAMillionPointsKeepsAtMostFourPointsPerPixelColumn) {
  auto* line = AddSeries<TLineSeries>();
  line->SetSeriesColor(clRed);
  line->BeginUpdate();
  // i * 7919 is computed in long long because 999,999 × 7919 is beyond the int range; taking it
  // modulo 1000 and dividing by 8 spreads Y between 0 and 124.875.
  for (int i = 0; i < 1'000'000; ++i) line->AddXY(i, static_cast<double>(i * 7919LL % 1000) / 8.0);
  line->EndUpdate();
  const std::vector<std::string> paths =
      StrokedPaths(RenderChart(FChart, PictureFormat::Svg, {200, 100}), "#ff0000");
  ASSERT_EQ(paths.size(), 1u);
  // For a picture 200 pixels wide the limit is 4 × 200 = 800 move and line commands, matching at
  // most four points kept per pixel column.
  EXPECT_LE(CountOf(paths[0], 'L') + CountOf(paths[0], 'M'), 4u * 200);
}

TEST_F(ChartPictureTest, ASeriesOfAClassWithoutDrawingIsNamedInThePlotArea) {
  // The class is created by name through the class registry; the test expects the picture to name
  // it, with the series' name, instead of drawing it.
  auto* surface =
      static_cast<TChartSeries*>(FindRegisteredClass(u"TSurfaceSeries").CreateComponent(&FChart));
  surface->SetName(u"Series1");
  surface->SetParentChart(&FChart);
  const std::vector<std::string> texts = SvgTexts(RenderChart(FChart, PictureFormat::Svg));
  EXPECT_TRUE(Holds(texts, "TSurfaceSeries (Series1): not drawn"));
}

TEST_F(ChartPictureTest, ControlCharactersOfATextAreLeftOutOfTheSvg) {
  FChart.Title()->SetCaption(
      u"A\x01"
      u"B\x1F"
      u"C");
  const std::vector<std::string> texts = SvgTexts(RenderChart(FChart, PictureFormat::Svg));
  // U+0001 and U+001F are dropped rather than escaped, so the title becomes "ABC".
  EXPECT_TRUE(Holds(texts, "ABC"));
}

TEST(PictureFormatTest, NamesAreSvgAndPngInAnyCase) {
  EXPECT_EQ(PictureFormatNamed("svg"), PictureFormat::Svg);
  EXPECT_EQ(PictureFormatNamed("PNG"), PictureFormat::Png);
  // Only whole names match: "pngx" is refused although it starts with a known name, and so is the
  // empty string.
  EXPECT_EQ(PictureFormatNamed("pdf"), std::nullopt);
  EXPECT_EQ(PictureFormatNamed("pngx"), std::nullopt);
  EXPECT_EQ(PictureFormatNamed(""), std::nullopt);
}

}  // namespace
}  // namespace kel::render
