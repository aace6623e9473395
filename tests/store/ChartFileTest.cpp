/*
 * Checks the chart-file helpers on in-memory streams. It covers how the bytes at a stream's
 * position are classed as a chart or as its binary form without moving that position, and the
 * header written before a binary chart. It also covers the error messages, both conversions
 * between text and binary form, and how a file name gets the default extension. Inputs are built
 * with Hex or Bytes, run through a TMemoryStream, and the bytes taken from the output are
 * compared. Table-driven tests use SCOPED_TRACE so that a failing row names itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "persist/Exceptions.h"
#include "store/ChartException.h"
#include "store/ChartFile.h"
#include "tests/persist/HexBytes.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

using test::Hex;

// Copies each char as one byte with no encoding step, so a UTF-8 byte order mark written as three
// escapes stays three bytes.
std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// The inverse of Bytes, so converted output can be compared with a literal text.
std::string Text(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// A small chart stream: TChart, Width 400, Height 250, a title line.
const char* const kExampleStream =
    "54 50 46 30 06 54 43 68 61 72 74 00"
    "05 57 69 64 74 68 03 90 01"
    "06 48 65 69 67 68 74 03 FA 00"
    "12 54 69 74 6C 65 2E 54 65 78 74 2E 53 74 72 69 6E 67 73"
    "01 06 02 48 69 00 00 00";
const char* const kExampleText =
    "object TChart\r\n"
    "  Width = 400\r\n"
    "  Height = 250\r\n"
    "  Title.Text.Strings = (\r\n"
    "    'Hi')\r\n"
    "end\r\n";

// The four header bytes followed by kExampleStream: the binary form that
// TextToBinaryWritesHeaderAndStream expects kExampleText to become.
std::vector<uint8_t> ExampleChartFile() {
  std::vector<uint8_t> bytes = Hex("60 30 57 01");
  const std::vector<uint8_t> stream = Hex(kExampleStream);
  bytes.insert(bytes.end(), stream.begin(), stream.end());
  return bytes;
}

// Every row that counts as binary also counts as a chart. The text form is recognised by the word
// "object" in any letter case, right at the position. A leading blank, a byte order mark,
// "inherited", or a stream without the two-byte mark is neither form, and neither are the empty
// and one-byte inputs.
TEST(ChartFileTest, TellsTheFormsApartAndKeepsThePosition) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool isChart;
    bool isBinary;
  } cases[] = {
      {"header", Hex("60 30 57 01 54 50 46 30"), true, true},
      {"any format number", Hex("60 30 00 00"), true, true},
      {"mark only", Hex("60 30"), true, true},
      {"text", Bytes("object TChart"), true, false},
      {"upper-case text", Bytes("OBJECT TChart"), true, false},
      {"mixed-case text", Bytes("oBjEcT TChart"), true, false},
      {"blank before the word", Bytes(" object TChart"), false, false},
      {"byte order mark", Bytes("\xEF\xBB\xBFobject TChart"), false, false},
      {"inherited", Bytes("inherited TChart"), false, false},
      {"bare stream", Hex("54 50 46 30"), false, false},
      {"half a mark", Hex("60"), false, false},
      {"empty", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Three bytes in front show that the tests start at the position.
    std::vector<uint8_t> bytes = Hex("01 02 03");
    bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
    TMemoryStream stream(bytes);
    stream.SetPosition(3);
    EXPECT_EQ(IsChartStream(stream), c.isChart);
    // Each classifier must restore the position after peeking, so that the second call sees the
    // same bytes as the first.
    EXPECT_EQ(stream.Position(), 3);
    EXPECT_EQ(IsBinaryChartStream(stream), c.isBinary);
    EXPECT_EQ(stream.Position(), 3);
  }
}

TEST(ChartFileTest, WritesTheHeader) {
  TMemoryStream stream;
  WriteChartFileHeader(stream);
  EXPECT_EQ(stream.TakeBytes(), Hex("60 30 57 01"));
}

TEST(ChartFileTest, MessagesNameTheDefaultExtension) {
  EXPECT_EQ(EmptyChartFileMessage(), "Empty *.kel file");
  EXPECT_EQ(WrongChartFileFormatMessage(), "Wrong *.kel file format");
  EXPECT_EQ(InvalidChartMessage(), "Invalid Chart in *.kel file");
  // The exception is reached through its base Exception, whose what() must still give the message.
  const ChartException error(WrongChartFileFormatMessage());
  const Exception& base = error;
  EXPECT_STREQ(base.what(), "Wrong *.kel file format");
}

// Each conversion refuses the empty, blank-led, byte-order-marked and bare-stream inputs with the
// wrong-format message, and leaves the output stream at size zero.
TEST(ChartFileTest, ConversionsRejectInputInNeitherFormWithoutWriting) {
  using Conversion = void (*)(TStream&, TStream&);
  // Wrapping each function in Conversion{} gives both elements one function-pointer type, so the
  // braced list can be deduced.
  for (const Conversion convert : {Conversion{ChartTextToBinary}, Conversion{ChartBinaryToText}}) {
    for (const std::string input : {"", " object TChart", "\xEF\xBB\xBFobject TChart", "TPF0"}) {
      SCOPED_TRACE(input);
      TMemoryStream in(Bytes(input));
      TMemoryStream out;
      try {
        convert(in, out);
        ADD_FAILURE() << "no exception";
      } catch (const ChartException& e) {
        EXPECT_STREQ(e.what(), "Wrong *.kel file format");
      }
      EXPECT_EQ(out.Size(), 0);
    }
  }
}

// A binary file given to the text-to-binary conversion comes out byte for byte, header included.
TEST(ChartFileTest, SameFormIsCopiedUnchanged) {
  TMemoryStream binary(ExampleChartFile());
  TMemoryStream binaryOut;
  ChartTextToBinary(binary, binaryOut);
  EXPECT_EQ(binaryOut.TakeBytes(), ExampleChartFile());

  // Even text the parser would reject is copied as it is.
  const std::string text = "object TChart\r\n  Width = = =\r\nend\r\ntrailing";
  TMemoryStream textIn(Bytes(text));
  TMemoryStream textOut;
  ChartBinaryToText(textIn, textOut);
  EXPECT_EQ(Text(textOut.TakeBytes()), text);
}

// The two bytes before position 2 are not copied; the output is the chart alone.
TEST(ChartFileTest, CopiesOnlyWhatFollowsThePosition) {
  std::vector<uint8_t> bytes = Bytes("xx");
  const std::vector<uint8_t> chart = ExampleChartFile();
  bytes.insert(bytes.end(), chart.begin(), chart.end());
  TMemoryStream in(bytes);
  in.SetPosition(2);
  TMemoryStream out;
  ChartTextToBinary(in, out);
  EXPECT_EQ(out.TakeBytes(), chart);
}

// The four-byte header does not appear in the text, which uses CRLF line ends and two-space
// indents per level.
TEST(ChartFileTest, BinaryToTextDropsTheHeaderAndRendersTheStream) {
  TMemoryStream in(ExampleChartFile());
  TMemoryStream out;
  ChartBinaryToText(in, out);
  EXPECT_EQ(Text(out.TakeBytes()), kExampleText);
}

TEST(ChartFileTest, TextToBinaryWritesHeaderAndStream) {
  TMemoryStream in(Bytes(kExampleText));
  TMemoryStream out;
  ChartTextToBinary(in, out);
  EXPECT_EQ(out.TakeBytes(), ExampleChartFile());
}

// After the header, the stream's first four bytes differ from kExampleStream's in the fourth. The
// reader's EReadError reaches the caller as that type, not as a ChartException.
TEST(ChartFileTest, StreamErrorsPassThrough) {
  TMemoryStream in(Hex("60 30 57 01 54 50 46 31 00"));
  TMemoryStream out;
  try {
    ChartBinaryToText(in, out);
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Invalid stream format");
  }
}

// The extension is added only when the last path component, after either slash or backslash, has
// no dot. A trailing dot counts ("c." stays), dots in folder names do not, a colon is no separator
// ("c:" becomes "c:.kel"), and "folder/" and "" both gain a bare ".kel".
TEST(ChartFileTest, DefaultExtensionIsAddedOnlyWhenThereIsNone) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"sales", "sales.kel"},
      {"sales.txt", "sales.txt"},
      {"sales.kel", "sales.kel"},
      {"C:\\data\\sales", "C:\\data\\sales.kel"},
      {"C:\\my.data\\sales", "C:\\my.data\\sales.kel"},
      {"a.b\\c", "a.b\\c.kel"},
      {"c.", "c."},
      {"c:", "c:.kel"},
      {"my.data/sales", "my.data/sales.kel"},
      {"/home/u/my.data/sales.2014", "/home/u/my.data/sales.2014"},
      {"folder/", "folder/.kel"},
      {"", ".kel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithDefaultChartExtension(c.name), c.expected);
  }
}

// A name is kept whenever something exists at that path, even if it is not a regular file. Only a
// missing name without an extension gets ".kel"; "typed.txt" is kept although no such file exists.
TEST(ChartFileTest, AnInputNameGetsTheDefaultExtensionOnlyWhenNothingHasIt) {
  test::TempFolder folder;
  test::WriteFile(folder / "plain", "object TChart\nend\n");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  // The link points at nothing, so the test shows that the link itself counts as existing.
  ASSERT_EQ(::symlink("nowhere", (folder / "dangling").c_str()), 0);
  const struct {
    std::string name;
    std::string expected;
  } cases[] = {
      {folder / "plain", folder / "plain"},       {folder / "fifo", folder / "fifo"},
      {folder / "dangling", folder / "dangling"}, {"/dev/stdin", "/dev/stdin"},
      {folder / "typed", folder / "typed.kel"},   {folder / "typed.txt", folder / "typed.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChartInputName(c.name), c.expected);
  }
}

}  // namespace
}  // namespace kel
