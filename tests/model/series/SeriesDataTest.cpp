// The series data block: its bytes for each kind of content, reading it back,
// and reading blocks that are short, malformed or written for another series.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/series/SeriesData.h"
#include "model/series/SeriesMarks.h"
#include "persist/Exceptions.h"
#include "persist/Stream.h"
#include "tests/model/series/TestSeries.h"

namespace kel::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends the bytes of a value as they lie in memory, so the expected blocks use the machine's own
// layout of double and int32.
void Append(Bytes& out, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}
void AppendDouble(Bytes& out, double value) {
  Append(out, &value, sizeof(value));
}
void AppendInt(Bytes& out, int32_t value) {
  Append(out, &value, sizeof(value));
}
// Every block opens with one flags byte and an int32 point count, 5 bytes in all, which is why the
// offsets below start at 5.
Bytes Header(uint8_t flags, int32_t count) {
  Bytes out{flags};
  AppendInt(out, count);
  return out;
}

struct TPoint {
  double X;
  double Y;
  std::u16string Label;
  TColor Color;
};

struct TBlockCase {
  const char* Name;
  std::vector<TPoint> Points;
  Bytes Expected;
};

// The flags the cases use: 0 writes only Y, and 1 adds X before each Y. 2 adds an int32 colour
// after each point's values, and 4 adds a label after them.
std::vector<TBlockCase> BlockCases() {
  std::vector<TBlockCase> cases;
  {
    TBlockCase c{"empty series", {}, Header(0, 0)};
    cases.push_back(c);
  }
  {
    // X values equal to the point indexes 0, 1, 2 are implied, so only the three Y doubles follow
    // the header.
    TBlockCase c{"plain sequence writes only Y",
                 {{0, 10, u"", clDefault}, {1, 11, u"", clDefault}, {2, 12, u"", clDefault}},
                 Header(0, 3)};
    for (double y : {10.0, 11.0, 12.0}) AppendDouble(c.Expected, y);
    cases.push_back(c);
  }
  {
    // X jumps from 1 to 5, so the series is no longer a sequence and every point is written as an
    // X, Y pair.
    TBlockCase c{"gap in the sequence writes X",
                 {{0, 10, u"", clDefault}, {1, 11, u"", clDefault}, {5, 12, u"", clDefault}},
                 Header(1, 3)};
    for (auto [x, y] : {std::pair{0.0, 10.0}, {1.0, 11.0}, {5.0, 12.0}}) {
      AppendDouble(c.Expected, x);
      AppendDouble(c.Expected, y);
    }
    cases.push_back(c);
  }
  {
    // A sequence has to start at 0; 1, 2, 3 has no gap but still writes X.
    TBlockCase c{"sequence not starting at 0 writes X",
                 {{1, 10, u"", clDefault}, {2, 11, u"", clDefault}, {3, 12, u"", clDefault}},
                 Header(1, 3)};
    for (auto [x, y] : {std::pair{1.0, 10.0}, {2.0, 11.0}, {3.0, 12.0}}) {
      AppendDouble(c.Expected, x);
      AppendDouble(c.Expected, y);
    }
    cases.push_back(c);
  }
  {
    // One clNone point is enough to need colours, and then every point writes one, clDefault
    // included.
    TBlockCase c{
        "null point writes colours", {{0, 1, u"", clDefault}, {1, 2, u"", clNone}}, Header(2, 2)};
    AppendDouble(c.Expected, 1);
    AppendInt(c.Expected, clDefault);
    AppendDouble(c.Expected, 2);
    AppendInt(c.Expected, clNone);
    cases.push_back(c);
  }
  {
    // Once one label is present every point writes one, and the empty second label still takes
    // five bytes.
    TBlockCase c{"labels in the long form",
                 {{0, 1, u"ab", clDefault}, {1, 2, u"", clDefault}},
                 Header(4, 2)};
    AppendDouble(c.Expected, 1);
    for (uint8_t b : {0xFF, 0x02, 0x00, 0x00, 0x00, 0x61, 0x62}) c.Expected.push_back(b);
    AppendDouble(c.Expected, 2);
    for (uint8_t b : {0xFF, 0x00, 0x00, 0x00, 0x00}) c.Expected.push_back(b);
    cases.push_back(c);
  }
  {
    TBlockCase c{
        "label in the single-byte code page", {{0, 1, u"\u00e9\u20ac", clDefault}}, Header(4, 1)};
    AppendDouble(c.Expected, 1);
    for (uint8_t b : {0xFF, 0x02, 0x00, 0x00, 0x00, 0xE9, 0x80}) c.Expected.push_back(b);
    cases.push_back(c);
  }
  return cases;
}

// Each case is checked both ways. The series must write exactly the expected bytes. Those bytes,
// read into a fresh series, must restore every point, mark it as ManualData and write the same
// bytes again.
TEST(SeriesDataBlock, WritesTheFieldsItsContentNeedsAndReadsThemBack) {
  for (const TBlockCase& c : BlockCases()) {
    SCOPED_TRACE(c.Name);
    TTestSeries series(nullptr);
    for (const TPoint& p : c.Points) series.AddXY(p.X, p.Y, p.Label, p.Color);
    EXPECT_EQ(BlockOf(series), c.Expected);

    TTestSeries copy(nullptr);
    ReadBlock(copy, c.Expected);
    ASSERT_EQ(copy.Count(), static_cast<int>(c.Points.size()));
    for (int i = 0; i < copy.Count(); ++i) {
      const TPoint& p = c.Points[static_cast<size_t>(i)];
      EXPECT_EQ(copy.XValue(i), p.X);
      EXPECT_EQ(copy.YValue(i), p.Y);
      EXPECT_EQ(copy.XLabel(i), p.Label);
      EXPECT_EQ(copy.StoredColor(i), p.Color);
    }
    EXPECT_TRUE(copy.ManualData);
    EXPECT_EQ(BlockOf(copy), c.Expected);
  }
}

// A point coloured like the series needs no colour field. Adding one point of another colour sets
// scfColors, and then the first point's colour is written as the clRed it matched.
TEST(SeriesDataBlock, PointColouredLikeTheSeriesSetsNoColourFlag) {
  TTestSeries series(nullptr);
  series.SetSeriesColor(clRed);
  series.AddXY(0, 1, u"", clRed);
  EXPECT_EQ(SeriesContentFlags(series), 0);
  series.AddXY(1, 2, u"", clBlue);
  EXPECT_EQ(SeriesContentFlags(series), scfColors);
  const Bytes block = BlockOf(series);
  int32_t first;
  // Past the 5-byte header and the first point's 8-byte Y lies that point's int32 colour.
  std::memcpy(&first, block.data() + 5 + 8, sizeof(first));
  EXPECT_EQ(first, clRed);
}

// Only points 0 to 100 are tested for a label. One at 50 or 100 turns labels on, while one at 101
// or 150 goes unseen and is not written at all.
TEST(SeriesDataBlock, LabelsAreTestedOnTheFirst101PointsOnly) {
  struct TCase {
    int LabelAt;
    bool Written;
  };
  for (const TCase c : {TCase{150, false}, TCase{50, true}, TCase{100, true}, TCase{101, false}}) {
    SCOPED_TRACE(c.LabelAt);
    TTestSeries series(nullptr);
    for (int i = 0; i < 200; ++i) series.AddXY(i, i, i == c.LabelAt ? u"x" : u"");
    EXPECT_EQ((SeriesContentFlags(series) & scfLabels) != 0, c.Written);
    // With labels on, each of the 200 points writes the 5 bytes of an empty label, and the one "x"
    // adds a byte; the rest is 5 header bytes and 200 Y doubles.
    const size_t labelBytes = c.Written ? 200 * 5 + 1 : 0;
    EXPECT_EQ(BlockOf(series).size(), 5 + 200 * 8 + labelBytes);
  }
}

// The scan takes X values 0 to 10000 and the last one. A break at 15000 therefore leaves the
// series counted as a sequence with its X unwritten, while a break at 10000 is seen.
TEST(SeriesDataBlock, SequenceTestLooksAtTheFirst10001ValuesAndTheLast) {
  TTestSeries series(nullptr);
  for (int i = 0; i < 20000; ++i) series.AddXY(i, 0);
  EXPECT_EQ(SeriesContentFlags(series), 0);
  series.XValues()->SetValue(15000, 15000.5);  // beyond the scan: still a sequence
  EXPECT_EQ(SeriesContentFlags(series), 0);
  series.XValues()->SetValue(10000, 10000.5);
  EXPECT_EQ(SeriesContentFlags(series), scfXValues);
}

TEST(SeriesDataBlock, OlderShortLabelFormReadsAsTheSameLabel) {
  Bytes block = Header(4, 1);
  AppendDouble(block, 7);
  // A label in the short form reads back to the same text as the long form used above.
  for (uint8_t b : {0x02, 0x61, 0x62}) block.push_back(b);
  TTestSeries series(nullptr);
  ReadBlock(series, block);
  ASSERT_EQ(series.Count(), 1);
  EXPECT_EQ(series.XLabel(0), u"ab");
  EXPECT_EQ(series.YValue(0), 7);
}

TEST(SeriesDataBlock, HorizontalSeriesWritesYFirstAndReadsItBack) {
  TTestSeries series(nullptr, true);
  series.AddXY(10, 0);
  series.AddXY(20, 1);
  // The not-mandatory list (Y) is the plain sequence: only X is written.
  Bytes expected = Header(0, 2);
  AppendDouble(expected, 10);
  AppendDouble(expected, 20);
  EXPECT_EQ(BlockOf(series), expected);

  // Y now breaks its sequence, so both lists are written, Y before X for each point: 0, 10, then
  // 5, 20.
  series.YValues()->SetValue(1, 5);
  expected = Header(1, 2);
  for (double v : {0.0, 10.0, 5.0, 20.0}) AppendDouble(expected, v);
  EXPECT_EQ(BlockOf(series), expected);
  TTestSeries copy(nullptr, true);
  ReadBlock(copy, expected);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.XValue(1), 20);
  EXPECT_EQ(copy.YValue(1), 5);
}

// With one extra list, its value follows the label. The point's X of 3 is not its index 0, so X
// joins the labels: flags 1 + 4 = 5.
TEST(SeriesDataBlock, ExtraListsFollowTheLabel) {
  TTestSeries series(nullptr, false, 1);
  series.ValueList(2)->TempValue = 42;
  series.AddXY(3, 4, u"a");
  Bytes expected = Header(5, 1);
  AppendDouble(expected, 3);
  AppendDouble(expected, 4);
  for (uint8_t b : {0xFF, 0x01, 0x00, 0x00, 0x00, 0x61}) expected.push_back(b);
  AppendDouble(expected, 42);
  EXPECT_EQ(BlockOf(series), expected);
  TTestSeries copy(nullptr, false, 1);
  ReadBlock(copy, expected);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.ValueList(2)->Value(0), 42);
}

// Once a position is custom, every point carries a 34-byte position record after its 8-byte Y: 5 +
// 2 * 42 bytes.
TEST(SeriesDataBlock, CustomMarkPositionsAreWrittenForEveryPoint) {
  TTestSeries series(nullptr);
  series.AddXY(0, 1);
  series.AddXY(1, 2);
  TSeriesMarkPosition placed;
  placed.ArrowFrom = {1, 2};
  placed.ArrowFix = true;
  placed.ArrowTo = {3, 4};
  placed.Custom = true;
  placed.Height = 5;
  placed.LeftTop = {6, 7};
  placed.Width = 8;
  series.Marks()->Positions().SetPosition(1, placed);
  const Bytes block = BlockOf(series);
  ASSERT_EQ(block.size(), 5u + 2 * (8 + 34));
  EXPECT_EQ(block[0], scfMarkPositions);
  // The first point's position was never set: 34 zero bytes.
  EXPECT_EQ(Bytes(block.begin() + 13, block.begin() + 47), Bytes(34, 0));
  // The second point's record starts at 5 + 42 + 8 = 55; its ArrowFix flag is its byte 8 and
  // Custom its byte 17.
  const Bytes second(block.begin() + 55, block.end());
  EXPECT_EQ(second[8], 1);   // ArrowFix
  EXPECT_EQ(second[17], 1);  // Custom

  TTestSeries copy(nullptr);
  ReadBlock(copy, block);
  ASSERT_NE(copy.Marks()->Positions().Position(1), nullptr);
  EXPECT_EQ(*copy.Marks()->Positions().Position(1), placed);
}

// Reads the block into series; returns the damage it reports, or "".
std::string ReadReportingDamage(TChartSeries& series, const Bytes& block) {
  try {
    ReadBlock(series, block);
    return "";
  } catch (const EReadError& e) {
    return e.Message();
  }
}

// Each case starts from a series with one point and ManualData off. A read replaces that point and
// keeps every point it read whole, with X and Y at the same count. It sets ManualData even when it
// reports damage.
TEST(SeriesDataBlock, DamagedBlocksKeepThePointsReadUpToTheLastCompleteOneAndSaySo) {
  // Flags 4: each point is a Y double and a six-byte label entry, 14 bytes, so the block is 5 + 28
  // = 33 bytes.
  Bytes twoPoints = Header(4, 2);
  AppendDouble(twoPoints, 1);
  for (uint8_t b : {0xFF, 0x01, 0x00, 0x00, 0x00, 0x61}) twoPoints.push_back(b);
  AppendDouble(twoPoints, 2);
  for (uint8_t b : {0xFF, 0x01, 0x00, 0x00, 0x00, 0x62}) twoPoints.push_back(b);

  Bytes hugeLabel = Header(4, 1);
  AppendDouble(hugeLabel, 1);
  // A label length far beyond the one byte that follows, so the only point is never complete.
  for (uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x61}) hugeLabel.push_back(b);

  // The largest int32 count, with one Y present: that one point is kept.
  Bytes manyAnnounced = Header(0, 0x7FFFFFFF);
  AppendDouble(manyAnnounced, 9);

  // A billion points announced in 30 bytes: three of them are there.
  Bytes billion = Header(0, 1000000000);
  for (double y : {5.0, 7.0, 9.0}) AppendDouble(billion, y);
  // Three complete Ys take 5 + 24 bytes; the stray byte makes 30 and is too short for a fourth.
  billion.push_back(0);

  // 16 bytes a point times this count wraps 2^32 to 16: one point's size.
  Bytes wrapping = Header(1, 0x10000001);
  AppendDouble(wrapping, 1);
  AppendDouble(wrapping, 5);

  struct TCase {
    const char* Name;
    Bytes Block;
    int Count;
    std::string Damage;
  };
  // Cutting the last byte leaves the second label short, and cutting at 20 ends one byte into the
  // second Y, which starts at 5 + 14 = 19. A block under 5 bytes has no whole count at all.
  const std::vector<TCase> cases{
      {"whole", twoPoints, 2, ""},
      {"cut inside the second label", Bytes(twoPoints.begin(), twoPoints.end() - 1), 1,
       "Data block ends after 1 of 2 points"},
      {"cut inside the second value", Bytes(twoPoints.begin(), twoPoints.begin() + 20), 1,
       "Data block ends after 1 of 2 points"},
      {"cut inside the count", Bytes{0, 1, 0}, 0, "Data block ends before its point count"},
      {"nothing at all", Bytes{}, 0, "Data block ends before its point count"},
      {"negative count", Header(0, -5), 0, "Data block has a negative point count (-5)"},
      {"label longer than the data", hugeLabel, 0, "Data block ends after 0 of 1 points"},
      {"count beyond the data", manyAnnounced, 1, "Data block ends after 1 of 2147483647 points"},
      {"a billion points in 30 bytes", billion, 3, "Data block ends after 3 of 1000000000 points"},
      {"count whose size wraps 2^32", wrapping, 1, "Data block ends after 1 of 268435457 points"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestSeries series(nullptr);
    series.AddXY(0, 100);
    // The read must clear this point and set ManualData again, whatever damage it finds.
    series.ManualData = false;
    EXPECT_EQ(ReadReportingDamage(series, c.Block), c.Damage);
    EXPECT_EQ(series.Count(), c.Count);
    EXPECT_EQ(series.YValues()->Count(), c.Count);
    EXPECT_TRUE(series.ManualData);
  }
}

// After ReadSeriesData has read the one point, CheckDataBlockEnd reports the byte left behind, and
// at the end of the stream it passes. The inner catch checks the message and rethrows so
// EXPECT_THROW still sees an EReadError.
TEST(SeriesDataBlock, BytesLeftAfterTheLastPointOfADataEntryAreDamage) {
  TTestSeries series(nullptr);
  Bytes block = Header(0, 1);
  AppendDouble(block, 9);
  block.push_back(0x41);
  TMemoryStream stream(block);
  series.ReadSeriesData(stream);
  EXPECT_THROW(
      {
        try {
          CheckDataBlockEnd(series, stream);
        } catch (const EReadError& e) {
          EXPECT_EQ(e.Message(), "Data block has 1 bytes after its 1 points");
          throw;
        }
      },
      EReadError);
  stream.SetPosition(stream.Size());
  EXPECT_NO_THROW(CheckDataBlockEnd(series, stream));
}

// The source has two extra lists and X values 0, 2, 4, 6, 8, so its records are X, Y and two
// extras: 32 bytes each, 160 in all.
TEST(SeriesDataBlock, BlockOfAnotherShapeMisalignsButStaysInsideTheData) {
  TTestSeries source(nullptr, false, 2);
  for (int i = 0; i < 5; ++i) source.AddXY(i * 2, i);
  const Bytes block = BlockOf(source);
  TTestSeries fewer(nullptr);
  TMemoryStream stream(block);
  fewer.ReadSeriesData(stream);
  // The count still bounds the records; their fields are misread, and what
  // the narrower records leave over is still in the block.
  EXPECT_EQ(fewer.Count(), 5);
  EXPECT_NE(fewer.YValue(1), source.YValue(1));
  // A plain series takes 16-byte X, Y records, so 5 of them use 80 of the 160 record bytes and 5 *
  // 16 are left.
  EXPECT_EQ(stream.Size() - stream.Position(), 5 * 16);
  TTestSeries more(nullptr, false, 3);
  // Three extras want 40 bytes a record, so 160 bytes hold only 4, and the read reports damage
  // with every list at the same count.
  EXPECT_NE(ReadReportingDamage(more, block), "");
  EXPECT_LT(more.Count(), 5);
  EXPECT_EQ(more.ValueList(4)->Count(), more.Count());
}

// Two blocks are written back to back on one stream. Each read stops at the end of its own points,
// so the second starts where the first ended and both series come back byte for byte.
TEST(SeriesDataBlock, LegacyTrailingBlocksFollowEachOtherOnOneStream) {
  TTestSeries first(nullptr);
  first.AddXY(0, 1);
  TTestSeries second(nullptr);
  second.AddXY(5, 6, u"z");
  TMemoryStream stream;
  first.WriteSeriesData(stream);
  second.WriteSeriesData(stream);
  stream.SetPosition(0);
  TTestSeries a(nullptr);
  TTestSeries b(nullptr);
  a.ReadSeriesData(stream);
  b.ReadSeriesData(stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(BlockOf(a), BlockOf(first));
  EXPECT_EQ(BlockOf(b), BlockOf(second));
}

}  // namespace
}  // namespace kel::test
