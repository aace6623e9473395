/*
 * Writes a series' points as one binary block, reads them back, and decides which optional
 * per-point fields the block carries. SeriesContentFlags scans a bounded prefix of the points to
 * choose the flags. WriteSeriesDataBlock writes the flags byte, the count and each point through
 * TBlockWriter, which batches bytes into 64 KB writes. ReadSeriesDataBlock reads the same layout
 * through TBlockReader, which never reads past the bytes left in the stream, and it adds a point
 * only once all of that point's fields are read. CheckDataBlockEnd reports bytes left over after
 * the points.
 */
#include "model/series/SeriesData.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "model/series/ChartSeries.h"
#include "model/series/SeriesMarks.h"
#include "persist/Exceptions.h"
#include "persist/Stream.h"
#include "persist/Unicode.h"

namespace kel {

namespace {

// Numbers are copied to and from the block byte for byte with memcpy and Put, so the machine's
// byte order must match the block's.
static_assert(std::endian::native == std::endian::little, "the block is little-endian");

// The flag tests look at this many points at most.
constexpr int kSequenceScanLimit = 10000;
constexpr int kLabelScanLimit = 100;
// Introduces a label with a 32-bit length; any other first byte is the
// length of a short label.
constexpr uint8_t kLongLabel = 0xFF;
// GetPosition reads this as eight 32-bit integers and two flag bytes.
constexpr size_t kMarkPositionSize = 34;
// The writer flushes once this many bytes collect, and the reader reads ahead at least this many.
constexpr size_t kWriteChunk = 64 * 1024;
constexpr size_t kReadChunk = 64 * 1024;

// Index of the last point a bounded scan looks at.
int ScanEnd(int count, int limit) {
  // The scan runs from 0 to this index inclusive, so a limit of 10000 looks at 10001 points. A
  // count of 5 gives index 4, and a count of 0 gives -1, so no point is scanned.
  return std::min(limit, count - 1);
}

// True when the list holds 0, 1, 2, ... by index, so its values need not be written. The first and
// last test rejects most other lists at once, and the loop checks only the scanned prefix.
bool IsPlainSequence(const TChartValueList& list) {
  const int count = list.Count();
  if (list.First() != 0 || list.Last() != count - 1) return false;
  const int end = ScanEnd(count, kSequenceScanLimit);
  for (int i = 0; i <= end; ++i) {
    if (list.Value(i) != i) return false;
  }
  return true;
}

// True when some scanned point has a stored colour that is neither the default nor the series'
// effective colour. A series without colours never qualifies.
bool HasOwnColors(const TChartSeries& series) {
  if (!series.HasColors()) return false;
  const TColor seriesColor = series.EffectiveColor();
  const int end = ScanEnd(series.Count(), kSequenceScanLimit);
  for (int i = 0; i <= end; ++i) {
    const TColor color = series.StoredColor(i);
    if (color != clDefault && color != seriesColor) return true;
  }
  return false;
}

// True when one of the first 101 points has a non-empty label. An empty label list skips the scan.
bool HasLabels(const TChartSeries& series) {
  const TLabelsList& labels = series.Labels();
  if (labels.Count() == 0) return false;
  const int end = ScanEnd(series.Count(), kLabelScanLimit);
  for (int i = 0; i <= end; ++i) {
    if (!labels.GetLabel(i).empty()) return true;
  }
  return false;
}

// Collects the block and hands it to the stream in large pieces.
class TBlockWriter {
 public:
  // Reserves one chunk up front, so the buffer normally does not reallocate before its first
  // flush.
  explicit TBlockWriter(TStream& stream) : FStream(stream) { FBuffer.reserve(kWriteChunk); }
  ~TBlockWriter() = default;

  template <class T>
  void Put(T value) {
    PutBytes(&value, sizeof(value));
  }
  // Bytes are appended and flushed once the buffer reaches a chunk, so a long label can make one
  // write larger than a chunk.
  void PutBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    FBuffer.insert(FBuffer.end(), bytes, bytes + size);
    if (FBuffer.size() >= kWriteChunk) Flush();
  }
  // Must be called after the last Put, because the destructor does not flush and any bytes still
  // buffered would be lost.
  void Flush() {
    if (!FBuffer.empty()) FStream.WriteBuffer(FBuffer.data(), static_cast<int64_t>(FBuffer.size()));
    FBuffer.clear();
  }

 private:
  TStream& FStream;
  std::vector<uint8_t> FBuffer;
};

// Reads fields of the block; each read says whether the data held it, so a
// block that ends early is never read past. The stream is read ahead in large
// pieces; what was read ahead and not used is given back at the end.
class TBlockReader {
 public:
  // FRemaining counts the bytes from the position to the end and is clamped at zero. Every read is
  // checked against it, so a bad count or label length is stopped there.
  explicit TBlockReader(TStream& stream)
      : FStream(stream), FRemaining(std::max<int64_t>(0, stream.Size() - stream.Position())) {
    // A block already in memory is read where it is.
    if (auto* memory = dynamic_cast<TMemoryStream*>(&stream)) {
      // In place, FEnd minus FPos always equals FRemaining, so GetBytes never calls ReadAhead and
      // the stream is not moved until the destructor runs.
      FData = memory->Memory() + memory->Position();
      FEnd = static_cast<size_t>(FRemaining);
      FInPlace = true;
    }
  }
  TBlockReader(const TBlockReader&) = delete;
  TBlockReader& operator=(const TBlockReader&) = delete;
  // Leaves the stream just after the consumed bytes. In place it skips forward by FPos, because
  // the stream was never read. Otherwise it steps back over bytes read ahead but unused: 65536
  // read with 65500 used seeks back 36.
  ~TBlockReader() {
    try {
      if (FInPlace) {
        FStream.Seek(static_cast<int64_t>(FPos), TSeekOrigin::soCurrent);
      } else if (FEnd > FPos) {
        FStream.Seek(-static_cast<int64_t>(FEnd - FPos), TSeekOrigin::soCurrent);
      }
    } catch (...) {
      // The series keeps what it read; only the stream position is off.
    }
  }

  // Bytes of the block not read yet.
  int64_t Remaining() const { return FRemaining; }

  template <class T>
  bool Get(T& value) {
    return GetBytes(&value, sizeof(value));
  }
  // A failed read sets FRemaining to zero, so every later read also fails and a caller can stop at
  // the first false. The size test comes first, so ReadAhead is never asked for more than the
  // block holds.
  bool GetBytes(void* data, size_t size) {
    if (static_cast<int64_t>(size) > FRemaining || (FEnd - FPos < size && !ReadAhead(size))) {
      FRemaining = 0;
      return false;
    }
    std::memcpy(data, FData + FPos, size);
    FPos += size;
    FRemaining -= static_cast<int64_t>(size);
    return true;
  }
  // A label in either form, decoded from the single-byte code page.
  bool GetLabel(std::u16string& label) {
    // Both label forms are accepted. The length is checked against FRemaining before the resize,
    // so a damaged length cannot cause a huge allocation.
    uint8_t first = 0;
    if (!Get(first)) return false;
    uint32_t length = first;
    if (first == kLongLabel && !Get(length)) return false;
    if (length > FRemaining) {
      FRemaining = 0;
      return false;
    }
    FBytes.resize(length);
    if (!GetBytes(FBytes.data(), length)) return false;
    label = AnsiToUtf16(FBytes);
    return true;
  }

 private:
  // Reads ahead until `size` bytes are buffered.
  bool ReadAhead(size_t size) {
    // Moves the unused tail to the front, grows the buffer to at least a chunk or the request,
    // then fills the free space without passing the block's end. With 3 bytes kept, an 8-byte
    // request and 100 bytes left, it asks the stream for 97.
    const size_t kept = FEnd - FPos;
    // Nothing is kept before the first read, when there is no buffer yet.
    if (kept > 0) std::memmove(FBuffer.data(), FBuffer.data() + FPos, kept);
    FPos = 0;
    FEnd = kept;
    if (FBuffer.size() < std::max(size, kReadChunk)) FBuffer.resize(std::max(size, kReadChunk));
    FData = FBuffer.data();
    const int64_t inStream = FRemaining - static_cast<int64_t>(kept);
    const int64_t wanted = std::min(static_cast<int64_t>(FBuffer.size() - kept), inStream);
    const int64_t read = FStream.Read(FBuffer.data() + kept, wanted);
    // A short or failed read only leaves fewer bytes buffered, and the caller then gets false.
    FEnd += static_cast<size_t>(std::max<int64_t>(read, 0));
    return FEnd >= size;
  }

  TStream& FStream;
  // Bytes the caller has not taken yet, whether still in the stream or already buffered.
  int64_t FRemaining;
  std::vector<uint8_t> FBuffer;
  const uint8_t* FData = nullptr;  // the stream's memory, or FBuffer
  bool FInPlace = false;
  // The range FPos to FEnd is the buffered, not yet used part of FData.
  size_t FPos = 0;
  size_t FEnd = 0;
  // Reused for each label's raw bytes, so no allocation is made per point.
  std::string FBytes;
};

// The field order here must match GetPosition and the 34-byte size, or every later point of the
// block is misread.
void PutPosition(TBlockWriter& out, const TSeriesMarkPosition& p) {
  out.Put(p.ArrowFrom.X);
  out.Put(p.ArrowFrom.Y);
  out.Put(static_cast<uint8_t>(p.ArrowFix ? 1 : 0));
  out.Put(p.ArrowTo.X);
  out.Put(p.ArrowTo.Y);
  out.Put(static_cast<uint8_t>(p.Custom ? 1 : 0));
  out.Put(p.Height);
  out.Put(p.LeftTop.X);
  out.Put(p.LeftTop.Y);
  out.Put(p.Width);
}

// The whole position is read at once, so a block that ends inside a position returns false without
// touching p. The bytes are then unpacked in PutPosition's order.
bool GetPosition(TBlockReader& in, TSeriesMarkPosition& p) {
  uint8_t bytes[kMarkPositionSize];
  if (!in.GetBytes(bytes, sizeof(bytes))) return false;
  size_t offset = 0;
  const auto int32At = [&] {
    int32_t value;
    std::memcpy(&value, bytes + offset, sizeof(value));
    offset += sizeof(value);
    return value;
  };
  const auto boolAt = [&] { return bytes[offset++] != 0; };
  p.ArrowFrom.X = int32At();
  p.ArrowFrom.Y = int32At();
  p.ArrowFix = boolAt();
  p.ArrowTo.X = int32At();
  p.ArrowTo.Y = int32At();
  p.Custom = boolAt();
  p.Height = int32At();
  p.LeftTop.X = int32At();
  p.LeftTop.Y = int32At();
  p.Width = int32At();
  return true;
}

// Ends the series' update however reading ends.
class TUpdateScope {
 public:
  explicit TUpdateScope(TChartSeries& series) : FSeries(series) { FSeries.BeginUpdate(); }
  ~TUpdateScope() { FSeries.EndUpdate(); }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

 private:
  TChartSeries& FSeries;
};

}  // namespace

// Mark positions are flagged whenever a custom one exists, even with no points. The other flags
// need at least one point, and X values are checked only when the series uses the not-mandatory
// list.
uint8_t SeriesContentFlags(const TChartSeries& series) {
  uint8_t flags = 0;
  const int count = series.Count();
  if (series.IUseNotMandatory && count > 0 && !IsPlainSequence(*series.NotMandatoryValueList())) {
    flags |= scfXValues;
  }
  if (count > 0 && HasOwnColors(series)) flags |= scfColors;
  if (count > 0 && HasLabels(series)) flags |= scfLabels;
  if (series.Marks()->Positions().HasCustom()) flags |= scfMarkPositions;
  return flags;
}

// Takes the series as non-const because points without a mark position get a default position
// stored while writing.
void WriteSeriesDataBlock(TChartSeries& series, TStream& stream) {
  const uint8_t flags = SeriesContentFlags(series);
  const int32_t count = series.Count();
  const TChartValueList& notMandatory = *series.NotMandatoryValueList();
  const TChartValueList& mandatory = *series.MandatoryValueList();
  const TLabelsList& labels = series.Labels();
  TSeriesMarksPositions& positions = series.Marks()->Positions();
  // Value lists after the first two are extras, each written as one double after the label.
  const int listCount = series.ValueLists().Count();

  TBlockWriter out(stream);
  out.Put(flags);
  out.Put(count);
  for (int i = 0; i < count; ++i) {
    if (flags & scfXValues) out.Put(notMandatory.Value(i));
    out.Put(mandatory.Value(i));
    if (flags & scfColors) out.Put(static_cast<int32_t>(series.StoredColor(i)));
    if (flags & scfLabels) {
      const std::string bytes = Utf16ToAnsi(labels.GetLabel(i));
      // Labels always use the long form, even when short.
      out.Put(kLongLabel);
      out.Put(static_cast<uint32_t>(bytes.size()));
      out.PutBytes(bytes.data(), bytes.size());
    }
    for (int list = 2; list < listCount; ++list) out.Put(series.ValueList(list)->Value(i));
    if (flags & scfMarkPositions) {
      // Filling a missing position keeps every point's record the same length.
      if (positions.Position(i) == nullptr) positions.SetPosition(i, TSeriesMarkPosition());
      PutPosition(out, *positions.Position(i));
    }
  }
  out.Flush();
}

void ReadSeriesDataBlock(TChartSeries& series, TStream& stream) {
  // The series is cleared first, so after an error it holds only the complete points of this
  // block. ManualData is set on every path.
  series.Clear();
  TBlockReader in(stream);
  uint8_t flags = 0;
  int32_t count = 0;
  // A block too short for its flags and count yields no points.
  if (!in.Get(flags) || !in.Get(count)) {
    series.ManualData = true;
    throw EReadError("Data block ends before its point count");
  }
  if (count < 0) {
    series.ManualData = true;
    throw EReadError("Data block has a negative point count (" + std::to_string(count) + ")");
  }
  // When the mandatory values are X values, the two values are swapped before AddXY, so each value
  // reaches its own axis.
  const bool horizontal = !series.YMandatory();
  const int listCount = series.ValueLists().Count();
  // One slot per extra value list, reused for each point.
  std::vector<double> extras(static_cast<size_t>(std::max(0, listCount - 2)));
  // Room for the points the data can hold at most, so that the lists do not
  // grow step by step; a count beyond the data reserves no more than that.
  const int64_t pointSize =
      ((flags & scfXValues) ? 8 : 0) + 8 + ((flags & scfColors) ? 4 : 0) +
      ((flags & scfLabels) ? 1 : 0) + 8 * static_cast<int64_t>(extras.size()) +
      ((flags & scfMarkPositions) ? static_cast<int64_t>(kMarkPositionSize) : 0);
  // A label counts as its one-byte minimum, so pointSize is a lower bound of at least 8, and the
  // reservation is an upper bound. For example, flags 3 with no extras give 20 bytes per point, so
  // 200 bytes left and a count of 1000 reserve 10.
  series.ReservePoints(static_cast<int>(std::min<int64_t>(count, in.Remaining() / pointSize)));
  std::u16string label;
  TSeriesMarkPosition position;
  int32_t read = 0;
  {
    TUpdateScope update(series);
    for (; read < count; ++read) {
      const int32_t i = read;
      // Without the X flag, a point's not-mandatory value is its index, which matches the plain
      // sequence the writer left out.
      double a = i;
      double b = 0;
      int32_t color = clDefault;
      label.clear();
      // All of a point's fields are read before anything is added, so a point cut short is dropped
      // whole and read counts only the points added. A count of 3 whose second point lacks its
      // mandatory value stops with read at 1.
      if ((flags & scfXValues) && !in.Get(a)) break;
      if (!in.Get(b)) break;
      if ((flags & scfColors) && !in.Get(color)) break;
      if ((flags & scfLabels) && !in.GetLabel(label)) break;
      bool complete = true;
      for (double& extra : extras) complete = complete && in.Get(extra);
      if (!complete) break;
      if ((flags & scfMarkPositions) && !GetPosition(in, position)) break;

      // Extra values are handed over through each list's TempValue before the point is added.
      for (size_t k = 0; k < extras.size(); ++k) {
        series.ValueList(static_cast<int>(k) + 2)->TempValue = extras[k];
      }
      if (horizontal) std::swap(a, b);
      series.AddXY(a, b, label, static_cast<TColor>(color));
      if (flags & scfMarkPositions) series.Marks()->Positions().Append(position);
    }
  }
  series.ManualData = true;
  // Fewer points than the count means a field read failed and broke the loop.
  if (read < count) {
    throw EReadError("Data block ends after " + std::to_string(read) + " of " +
                     std::to_string(count) + " points");
  }
}

// Only the bytes after the current position count, so a stream read exactly to its end returns
// quietly.
void CheckDataBlockEnd(const TChartSeries& series, TStream& block) {
  const int64_t left = block.Size() - block.Position();
  if (left <= 0) return;
  throw EReadError("Data block has " + std::to_string(left) + " bytes after its " +
                   std::to_string(series.Count()) + " points");
}

}  // namespace kel
