// kelconv's pictures: --preview beside the other outputs, and the preview
// command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/ShellRun.h"
#include "tests/platform/TempFolder.h"
#include "tests/render/DecodedPng.h"

namespace kel {
namespace {

// The constructor copies the sample chart into the fresh folder, so each test starts with
// sales.kel as the folder's only file. KEL_SAMPLES is a macro naming the samples folder.
class KelconvPreviewTest : public ::testing::Test {
 protected:
  KelconvPreviewTest() {
    std::filesystem::copy_file(std::string(KEL_SAMPLES) + "/sales.kel", folder / "sales.kel");
  }
  // No cd is made, so these tests pass absolute paths built with folder / name.
  test::ShellRun Kelconv(const std::vector<std::string>& arguments) {
    return test::RunShell(test::KelconvCommand(arguments), folder);
  }

  test::TempFolder folder;
};

// Both rounds run in the same folder, so the second overwrites the first round's pictures. The
// size checks still hold in each round because the PNG's width and height must equal the
// --preview-size values.
TEST_F(KelconvPreviewTest, PreviewWritesThePicturesBesideTheTextWithOrWithoutData) {
  for (const bool noData : {false, true}) {
    SCOPED_TRACE(noData ? "--no-data" : "with data");
    std::vector<std::string> arguments{"--preview", "svg,png", "--preview-size", "200x90"};
    if (noData) arguments.push_back("--no-data");
    arguments.push_back(folder / "sales.kel");
    const test::ShellRun run = Kelconv(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "sales.svg"));
    const test::DecodedPng png = test::DecodePng(test::ReadFile(folder / "sales.png"));
    EXPECT_EQ(png.width, 200);
    EXPECT_EQ(png.height, 90);
  }
}

// The ".SVG" extension selects SVG regardless of case, as the "<?xml" start of the file shows.
TEST_F(KelconvPreviewTest, PreviewCommandTakesTheFormatFromOutsExtension) {
  EXPECT_EQ(Kelconv({"preview", folder / "sales.kel", folder / "chart.SVG"}).status, 0);
  EXPECT_TRUE(test::ReadFile(folder / "chart.SVG").starts_with("<?xml"));
  const test::ShellRun png =
      Kelconv({"preview", "--preview-size", "64x48", folder / "sales.kel", folder / "chart.png"});
  EXPECT_EQ(png.status, 0) << png.err;
  const test::DecodedPng decoded = test::DecodePng(test::ReadFile(folder / "chart.png"));
  EXPECT_EQ(decoded.width, 64);
  EXPECT_EQ(decoded.height, 48);
  // Only the picture is written.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"chart.SVG", "chart.png", "sales.kel"}));
}

// Piping through cat makes standard output a pipe rather than a terminal. Without --preview-size
// the PNG is 400 by 250.
TEST_F(KelconvPreviewTest, PreviewWithoutOutWritesPngToStandardOutput) {
  const test::ShellRun run =
      test::RunShell(test::KelconvCommand({"preview", folder / "sales.kel"}) + " | cat", folder);
  EXPECT_EQ(run.status, 0);
  const test::DecodedPng png = test::DecodePng(run.out);
  EXPECT_TRUE(png.ok);
  EXPECT_EQ(png.width, 400);
  EXPECT_EQ(png.height, 250);
}

// A chart that cannot be read gives one line on standard error and leaves no picture file behind.
TEST_F(KelconvPreviewTest, AChartThatCannotBeReadIsOneFailureLine) {
  test::WriteFile(folder / "bad.kel", "not a chart");
  const test::ShellRun run = Kelconv({"preview", folder / "bad.kel", folder / "bad.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, folder / "bad.kel" + ": Wrong *.kel file format\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "bad.png"));
}

// Every case exits with status 2 and ends with the same hint line. The size cases test both limits
// of 1 to 8192 (0x10 and 9000x10) and a missing height (10x).
TEST_F(KelconvPreviewTest, UsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // The table also checks that the command word must come first, and that --no-data and --preview
  // are refused with preview, and --preview with check.
  const Case cases[] = {
      {{"--preview", "gif", "a.kel"}, "kelconv: unknown preview format 'gif' (use svg, png)\n"},
      {{"--preview", "png", "--preview-size", "0x10", "a.kel"},
       "kelconv: --preview-size needs WIDTHxHEIGHT, each from 1 to 8192, not '0x10'\n"},
      {{"--preview", "png", "--preview-size", "10x", "a.kel"},
       "kelconv: --preview-size needs WIDTHxHEIGHT, each from 1 to 8192, not '10x'\n"},
      {{"--preview", "png", "--preview-size", "9000x10", "a.kel"},
       "kelconv: --preview-size needs WIDTHxHEIGHT, each from 1 to 8192, not '9000x10'\n"},
      {{"--preview-size", "10x10", "a.kel"}, "kelconv: --preview-size needs --preview\n"},
      {{"preview"}, "kelconv: preview needs IN and at most one OUT\n"},
      {{"preview", "a.kel", "a.gif"},
       "kelconv: the picture format of 'a.gif' is unknown (use .svg, .png)\n"},
      {{"preview", "a.kel", "b.kel", "a.png"}, "kelconv: preview needs IN and at most one OUT\n"},
      {{"--no-data", "preview", "a.kel", "a.png"},
       "kelconv: the command preview must come first\n"},
      {{"preview", "--no-data", "a.kel", "a.png"}, "kelconv: --no-data does not go with preview\n"},
      {{"preview", "--preview", "png", "a.kel"}, "kelconv: --preview does not go with preview\n"},
      {{"check", "--preview", "png", "a.kel"}, "kelconv: --preview does not go with check\n"},
  };
  for (const Case& c : cases) {
    // The message labels the case, since several cases share the same arguments up to one word.
    SCOPED_TRACE(c.message);
    const test::ShellRun run = Kelconv(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string(c.message) + "Try 'kelconv --help'.\n");
  }
}

}  // namespace
}  // namespace kel
