#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/catalogue/Registration.h"
#include "model/chart/Chart.h"
#include "persist/Stream.h"
#include "store/ChartConversion.h"
#include "store/ChartStore.h"
#include "store/InputStream.h"
#include "tests/cli/ShellRun.h"
#include "tests/platform/TempFolder.h"
#include "tests/render/DecodedPng.h"
#include "tests/store/DataFolder.h"

namespace kel {
namespace {

using render::PictureFormat;

// The charts' classes are registered, as in the programs.
class PreviewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterModelClasses(); }
};

// Every golden chart is drawn in both formats: the SVG is well-formed XML
// that librsvg draws without a complaint, and the PNG decodes to the size
// asked for.
class GoldenPreviewTest : public PreviewTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GoldenPreviewTest, DrawsAsValidSvgAndPng) {
  const std::string input = std::string(KEL_TEST_DATA) + "/" + GetParam() + ".kel";
  test::TempFolder folder;
  std::string svg;
  PreviewChartFile(input, PictureFormat::Svg, {}, svg);
  test::WriteFile(folder / "chart.svg", svg);
  const test::ShellRun xmllint =
      test::RunShell("xmllint --noout " + test::ShellQuote(folder / "chart.svg"), folder);
  EXPECT_EQ(xmllint.status, 0) << xmllint.err;
  const test::ShellRun rsvg =
      test::RunShell("rsvg-convert " + test::ShellQuote(folder / "chart.svg") + " -o " +
                         test::ShellQuote(folder / "drawn.png"),
                     folder);
  EXPECT_EQ(rsvg.status, 0);
  EXPECT_EQ(rsvg.err, "");

  std::string png;
  PreviewChartFile(input, PictureFormat::Png, {321, 123}, png);
  const test::DecodedPng decoded = test::DecodePng(png);
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.width, 321);
  EXPECT_EQ(decoded.height, 123);
}

// Drawing reads the chart and changes nothing in it: its text form is the
// same before and after.
TEST_P(GoldenPreviewTest, DrawingLeavesTheChartsTextFormAsItWas) {
  const std::string input = std::string(KEL_TEST_DATA) + "/" + GetParam() + ".kel";
  TComponent host(nullptr);
  auto* chart = new TChart(&host);
  ReadChartFromStream(chart, *OpenInputStream(input), true);
  auto text = [chart] {
    TMemoryStream output;
    WriteChartTextStreamed(*chart, output, true);
    return output.TakeBytes();
  };
  const std::vector<uint8_t> before = text();
  render::RenderChart(*chart, PictureFormat::Svg);
  render::RenderChart(*chart, PictureFormat::Png);
  EXPECT_EQ(text(), before);
}

INSTANTIATE_TEST_SUITE_P(GoldenCharts,
                         GoldenPreviewTest,
                         ::testing::ValuesIn(test::DataFileStems(KEL_TEST_DATA, {".kel"})),
                         test::DataFileTestName);

// The share of pixels of two pictures of one size that differ by more than
// a quarter of the range in any channel.
double DifferingShare(const test::DecodedPng& a, const test::DecodedPng& b) {
  size_t differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int channelA = static_cast<int>((a.pixels[i] >> shift) & 0xFF);
      const int channelB = static_cast<int>((b.pixels[i] >> shift) & 0xFF);
      if (std::abs(channelA - channelB) > 64) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(std::max<size_t>(a.pixels.size(), 1));
}

// The samples' pictures, looked at and found right, are kept in
// data/preview; a new drawing may differ from them only by a little font
// hinting.
class ReferencePreviewTest : public PreviewTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(ReferencePreviewTest, LooksLikeTheReferencePicture) {
  std::string reference;
  ASSERT_TRUE(
      test::ReadDataFile(std::string(KEL_TEST_DATA) + "/preview", GetParam() + ".png", reference));
  std::string png;
  EXPECT_EQ(PreviewChartFile(std::string(KEL_SAMPLES) + "/" + GetParam() + ".kel",
                             PictureFormat::Png, {}, png),
            ConversionWarnings{});
  const test::DecodedPng expected = test::DecodePng(reference);
  const test::DecodedPng drawn = test::DecodePng(png);
  ASSERT_TRUE(expected.ok && drawn.ok);
  ASSERT_EQ(drawn.width, expected.width);
  ASSERT_EQ(drawn.height, expected.height);
  EXPECT_LT(DifferingShare(drawn, expected), 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Samples,
    ReferencePreviewTest,
    ::testing::ValuesIn(test::DataFileStems(std::string(KEL_TEST_DATA) + "/preview", {".png"})),
    test::DataFileTestName);

// A browser draws the samples' SVGs as the converter draws their PNGs, but
// for the fonts' hinting: Chromium, headless, takes a screenshot of each.
// Run by its own CTest entry (label browser), as Chromium takes a second a
// picture.
TEST_P(ReferencePreviewTest, DISABLED_ChromiumDrawsTheSvgAsThePng) {
  std::string svg;
  std::string png;
  const std::string input = std::string(KEL_SAMPLES) + "/" + GetParam() + ".kel";
  PreviewChartFile(input, PictureFormat::Svg, {}, svg);
  PreviewChartFile(input, PictureFormat::Png, {}, png);
  const test::DecodedPng drawn = test::DecodePng(png);
  ASSERT_TRUE(drawn.ok);
  const test::TempFolder folder;
  test::WriteFile(folder / "chart.svg", svg);
  const test::ShellRun chromium = test::RunShell(
      "chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync "
      "--hide-scrollbars --user-data-dir=" +
          test::ShellQuote(folder / "profile") + " --window-size=" +
          std::to_string(drawn.width) + "," + std::to_string(drawn.height) +
          " --screenshot=" + test::ShellQuote(folder / "shot.png") + " " +
          test::ShellQuote("file://" + folder / "chart.svg"),
      folder);
  ASSERT_EQ(chromium.status, 0) << chromium.err;
  const test::DecodedPng shot = test::DecodePng(test::ReadFile(folder / "shot.png"));
  ASSERT_TRUE(shot.ok);
  ASSERT_EQ(shot.width, drawn.width);
  ASSERT_EQ(shot.height, drawn.height);
  EXPECT_LT(DifferingShare(shot, drawn), 0.05);
}

using ConvertWithPreviewTest = PreviewTest;

TEST_F(ConvertWithPreviewTest, WritesThePicturesBesideTheOtherOutputsWithoutData) {
  test::TempFolder folder;
  std::filesystem::copy_file(std::string(KEL_SAMPLES) + "/sales.kel", folder / "sales.kel");
  ConvertChartFile(folder / "sales.kel",
                   {.includeData = false, .previews = {PictureFormat::Svg, PictureFormat::Png}});
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"sales.kel", "sales.png", "sales.svg", "sales.txt"}));
  EXPECT_TRUE(test::ReadFile(folder / "sales.svg").starts_with("<?xml"));
  EXPECT_TRUE(test::DecodePng(test::ReadFile(folder / "sales.png")).ok);
}

TEST_F(ConvertWithPreviewTest, APictureThatCannotBeWrittenKeepsEveryOutputAsItWas) {
  test::TempFolder folder;
  std::filesystem::copy_file(std::string(KEL_SAMPLES) + "/sales.kel", folder / "sales.kel");
  test::WriteFile(folder / "sales.txt", "earlier");
  // A folder where the picture would go cannot be replaced by a file.
  std::filesystem::create_directory(folder / "sales.png");
  EXPECT_THROW(ConvertChartFile(folder / "sales.kel", {.previews = {PictureFormat::Png}}),
               Exception);
  EXPECT_EQ(test::ReadFile(folder / "sales.txt"), "earlier");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"sales.kel", "sales.png", "sales.txt"}));
}

TEST_F(ConvertWithPreviewTest, ThePicturesAreAmongThePossibleOutputs) {
  EXPECT_EQ(
      PossibleChartOutputNames("a/b", {.includeData = false, .previews = {PictureFormat::Png}}),
      (std::vector<std::string>{"a/b.txt", "a/b.png"}));
}

}  // namespace
}  // namespace kel
