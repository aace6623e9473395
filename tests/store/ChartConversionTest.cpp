/*
 * Tests chart conversion. ChartOutputName swaps only the file name's own extension,
 * ConvertChartFile reads a binary or text chart and writes its text beside it, and CheckChartFile
 * returns the warnings without writing anything. Failures are exceptions whose messages are
 * compared word for word, and a failed or strict conversion leaves an earlier output as it was and
 * adds no file. Unknown properties, unknown classes and damaged data blocks are warnings: a plain
 * conversion returns them and a strict one throws them as EConversionWarnings.
 */
#include <gtest/gtest.h>

#include "model/catalogue/Registration.h"
#include "persist/Exceptions.h"
#include "store/ChartConversion.h"
#include "store/ChartException.h"
#include "tests/persist/HexBytes.h"
#include "tests/platform/TempFolder.h"
#include "tests/store/DataFolder.h"

namespace kel {
namespace {

TEST(ChartOutputNameTest, ReplacesOnlyTheFileNamesOwnExtension) {
  const struct {
    const char* path;
    const char* extension;
    const char* expected;
  } cases[] = {
      {"sales.kel", "txt", "sales.txt"},
      {"sales.kel", "xml", "sales.xml"},
      {"/data/sales.kel", "txt", "/data/sales.txt"},
      {"C:\\data\\sales.kel", "txt", "C:\\data\\sales.txt"},
      {"my.data/sales.kel", "txt", "my.data/sales.txt"},
      {"my.data/sales.2014.kel", "txt", "my.data/sales.2014.txt"},
      {"C:\\my.data\\sales.kel", "xml", "C:\\my.data\\sales.xml"},
      {"sales", "txt", "sales.txt"},
      {"my.data/sales", "txt", "my.data/sales.txt"},
      {"sales.", "txt", "sales.txt"},
  };
  // A dot in a folder name is never taken as the extension, only the file name's last dot is
  // replaced, and a path with no extension or a trailing dot gets the new one added; backslash
  // paths are split like slash paths.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ChartOutputName(c.path, c.extension), c.expected);
  }
}

class ConvertChartFileTest : public ::testing::Test {
 protected:
  // Runs the conversion and returns the failure message, or "" on success.
  std::string Convert(const std::string& path) {
    try {
      // Every conversion made through this helper includes the data.
      ConvertChartFile(path, {.includeData = true});
      return "";
    } catch (const Exception& e) {
      return e.what();
    }
  }

  test::TempFolder folder;
};

// Spaced hex pairs, turned into raw bytes by BinaryChart through test::Hex.
const char* const kBinaryChart =
    "60 30 57 01 54 50 46 30 06 54 43 68 61 72 74 00"
    "05 57 69 64 74 68 03 90 01 00 00";
// What the chart above is written as: its bounds, its canvas and its palette.
const char* const kChartText =
    "object TChart\r\n  Left = 0\r\n  Top = 0\r\n  Width = 400\r\n  Height = 250\r\n"
    "  DefaultCanvas = 'TGDIPlusCanvas'\r\n  ColorPaletteIndex = 13\r\nend\r\n";

std::string BinaryChart() {
  const std::vector<uint8_t> bytes = test::Hex(kBinaryChart);
  return {bytes.begin(), bytes.end()};
}

TEST_F(ConvertChartFileTest, WritesTheTextBesideTheInput) {
  test::WriteFile(folder / "sales.kel", BinaryChart());
  EXPECT_EQ(Convert(folder / "sales.kel"), "");
  EXPECT_EQ(test::ReadFile(folder / "sales.txt"), kChartText);
  // The folder holds exactly the input and the output, so no temporary file is left behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"sales.kel", "sales.txt"}));
}

TEST_F(ConvertChartFileTest, TextFormInputIsReadIntoTheChart) {
  // Only Width is set here, yet the output equals the full kChartText, with CRLF line ends, so the
  // writer lists those other values whether or not the input set them; the keyword "Object" with a
  // capital and LF line ends are accepted.
  test::WriteFile(folder / "sales.kel", "Object TChart\n  Width = 400\nend\n");
  EXPECT_EQ(Convert(folder / "sales.kel"), "");
  EXPECT_EQ(test::ReadFile(folder / "sales.txt"), kChartText);
}

TEST_F(ConvertChartFileTest, PathWithoutExtensionFindsTheChartFile) {
  test::WriteFile(folder / "sales.kel", BinaryChart());
  // "sales" has no extension and is resolved to sales.kel, and the output still goes to sales.txt.
  EXPECT_EQ(Convert(folder / "sales"), "");
  EXPECT_EQ(test::ReadFile(folder / "sales.txt"), kChartText);
}

TEST_F(ConvertChartFileTest, DotsInFolderAndNameKeepTheOutputBesideTheInput) {
  ASSERT_EQ(::mkdir((folder / "my.data").c_str(), 0755), 0);
  test::WriteFile(folder / "my.data/sales.2014.kel", BinaryChart());
  EXPECT_EQ(Convert(folder / "my.data/sales.2014.kel"), "");
  EXPECT_EQ(test::ReadFile(folder / "my.data/sales.2014.txt"), kChartText);
}

TEST_F(ConvertChartFileTest, FailuresCarryTheirMessagesAndKeepEarlierOutput) {
  const struct {
    const char* name;
    std::string content;
    std::string message;
  } cases[] = {
      {"empty", "", "Empty *.kel file"},
      {"not a chart", "hello", "Wrong *.kel file format"},
      {"blank before object", " object TChart\r\nend\r\n", "Wrong *.kel file format"},
      {"bad signature", "\x60\x30\x57\x01TPF1", "Invalid stream format"},
      {"cut short", BinaryChart().substr(0, 20), "Stream read error"},
  };
  // A leading blank makes text that otherwise looks like a chart fail with the same message as
  // plain words, and "cut short" keeps only the first 20 bytes of the binary chart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(folder / "bad.kel", c.content);
    // The earlier output is rewritten before each case, so a failure that truncated or replaced
    // bad.txt would show.
    test::WriteFile(folder / "bad.txt", "earlier output");
    EXPECT_EQ(Convert(folder / "bad.kel"), c.message);
    EXPECT_EQ(test::ReadFile(folder / "bad.txt"), "earlier output");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"bad.kel", "bad.txt"}));
  }
}

TEST_F(ConvertChartFileTest, MissingFileRaisesTheOpenErrorWithTheFullName) {
  // The message names the path with ".kel" added, which shows the extension lookup ran before the
  // open failed, followed by the system's reason.
  EXPECT_EQ(Convert(folder / "none"),
            "Cannot open file \"" + (folder / "none.kel") + "\". No such file or directory");
  EXPECT_TRUE(folder.Names().empty());
}

TEST_F(ConvertChartFileTest, WarningsAreReturnedAndAStrictConversionWritesNothing) {
  test::WriteFile(folder / "drops.kel",
                  "object Chart1: TChart\n  Foo = 1\n  object S: TNoSuchSeries\n  end\nend\n");
  // Foo is an unknown property of Chart1 and TNoSuchSeries an unknown class, and each one becomes
  // one warning, in file order.
  const ConversionWarnings expected = {"Error reading Chart1.Foo: Property Foo does not exist",
                                       "Error reading S: Class TNoSuchSeries not found"};
  EXPECT_EQ(CheckChartFile(folder / "drops.kel"), expected);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"drops.kel"}));
  try {
    ConvertChartFile(folder / "drops.kel", {.strict = true});
    ADD_FAILURE() << "no failure";
  } catch (const EConversionWarnings& e) {
    EXPECT_EQ(e.Warnings(), expected);
    // what() of the strict failure holds only the first warning, after "warning: ", while
    // Warnings() has both.
    EXPECT_STREQ(e.what(), "warning: Error reading Chart1.Foo: Property Foo does not exist");
  }
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"drops.kel"}));
  // A plain conversion returns the same warnings and still writes drops.txt.
  EXPECT_EQ(ConvertChartFile(folder / "drops.kel", {}), expected);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"drops.kel", "drops.txt"}));
}

TEST_F(ConvertChartFileTest, DamagedDataBlocksAreWarningsNamingTheirSeries) {
  // The model classes are registered first, so the warnings concern the series' data rather than
  // unknown classes.
  RegisterModelClasses();
  std::string chart;
  ASSERT_TRUE(test::ReadDataFile(KEL_TEST_DATA, "damaged_data.kel", chart));
  test::WriteFile(folder / "damaged.kel", chart);
  // One warning for each of the six series shows that reading goes on past a damaged block; the
  // messages tell apart a short block, extra bytes, a negative count and a block that ends before
  // its count, each under its series' name.
  EXPECT_EQ(CheckChartFile(folder / "damaged.kel"),
            (ConversionWarnings{
                "Error reading Series1.Data: Data block ends after 2 of 3 points",
                "Error reading Series2.Data: Data block has 4 bytes after its 1 points",
                "Error reading Series3.Data: Data block has a negative point count (-1)",
                "Error reading Series4.Data: Data block ends after 3 of 1000000000 points",
                "Error reading Series5.Data: Data block ends after 1 of 268435457 points",
                "Error reading Series6.Data: Data block ends before its point count"}));
}

TEST_F(ConvertChartFileTest, ADamagedTrailingDataBlockIsAWarningNamingItsSeries) {
  RegisterModelClasses();
  // A chart with one line series, followed by a block of two points that
  // holds one.
  const std::vector<uint8_t> bytes = test::Hex(
      "60 30 57 01 54 50 46 30 06 54 43 68 61 72 74 00 00"
      "0B 54 4C 69 6E 65 53 65 72 69 65 73 07 53 65 72 69 65 73 31 00 00 00"
      "00 02 00 00 00 00 00 00 00 00 00 14 40");
  test::WriteFile(folder / "trailing.kel", std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(CheckChartFile(folder / "trailing.kel"),
            ConversionWarnings{"Error reading Series1.Data: Data block ends after 1 of 2 points"});
  // The same warning makes a strict conversion throw.
  EXPECT_THROW(ConvertChartFile(folder / "trailing.kel", {.strict = true}), EConversionWarnings);
}

TEST_F(ConvertChartFileTest, AWarningKeepsANameBeyondItsNulByte) {
  // A chart with one child record of the class "TNo", NUL, "Such", named S.
  const std::vector<uint8_t> bytes = test::Hex(
      "60 30 57 01 54 50 46 30 06 54 43 68 61 72 74 00 00"
      "08 54 4E 6F 00 53 75 63 68 01 53 00 00 00");
  test::WriteFile(folder / "nul.kel", std::string(bytes.begin(), bytes.end()));
  // The explicit length of 41 keeps the NUL and "Such", so the warning is compared byte for byte,
  // including them.
  const std::string expected("Error reading S: Class TNo\0Such not found", 41);
  EXPECT_EQ(CheckChartFile(folder / "nul.kel"), ConversionWarnings{expected});
}

TEST_F(ConvertChartFileTest, XmlLeavesOutThePointsOfAKeptDataBlock) {
  RegisterModelClasses();
  std::string chart;
  ASSERT_TRUE(test::ReadDataFile(KEL_TEST_DATA, "catalogue_lossless.kel", chart));
  test::WriteFile(folder / "lossless.kel", chart);
  // An empty list of warnings shows the data block was kept, yet the XML writes the surface
  // series' points element with a count of 0.
  EXPECT_EQ(ConvertChartFile(folder / "lossless.kel", {}), ConversionWarnings{});
  // The document is UTF-16 (little-endian, after its byte order mark) and
  // holds only ASCII here: every other byte is the text.
  const std::string document = test::ReadFile(folder / "lossless.xml");
  std::string xml;
  // Starting at index 2 skips the two-byte order mark, and stepping by 2 takes the low byte of
  // each UTF-16 unit.
  for (size_t i = 2; i < document.size(); i += 2) xml += document[i];
  EXPECT_NE(xml.find("type=\"Surface\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<points count=\"0\">"), std::string::npos) << xml;
}

}  // namespace
}  // namespace kel
