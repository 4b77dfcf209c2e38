/*
 * Turns a SharedBlock into a string of bytes and back, refusing bytes that are not a well-formed
 * block. The layout is an 8-byte mark, a 2-byte version, the fields and a 4-byte checksum over all
 * that precedes it, with numbers stored low byte first whatever the machine. Encoding and decoding
 * walk the fields through one shared list, each with its own small adapter. Decoding tests the
 * size, checksum, mark and version, then reads the fields, and at the end asks whether the values
 * lie in their permitted ranges; a failure at any stage yields nothing rather than a partly filled
 * block.
 */
#include "common/ui/shared_block.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "common/text/control_bytes.h"
#include "common/ui/entry_ranges.h"

namespace planka {

namespace {

constexpr std::string_view kMagic = "PLNKSB01";
constexpr std::uint16_t kVersion = 1;

// The 32-bit FNV-1a hash: xor the byte in, then multiply, with unsigned overflow wrapping modulo
// 2^32. The cast to uint8_t stops bytes from 0x80 up being sign-extended where char is signed,
// which would give a different sum on such machines.
std::uint32_t checksumOf(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

class Writer {
 public:
  void u16(std::uint16_t v) {
    out_.push_back(static_cast<char>(v & 0xFF));
    out_.push_back(static_cast<char>(v >> 8));
  }
  void u32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
      out_.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
  // The bit pattern is stored, not a decimal form, so the value comes back exactly: 7.0f is
  // 0x40E00000 and goes out as 00 00 E0 40.
  void single(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
  // Negative values pass through as two's complement: -3 becomes 0xFFFD, written FD FF, and the
  // reader's cast restores -3.
  void integer(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void text(const std::string& v) {
    // A text beyond the limit could not be read back: it is carried cut to the limit.
    const std::size_t size = v.size() < SharedTextLimit ? v.size() : SharedTextLimit;
    // The length goes first and counts the bytes after the cut, so it matches what follows and the
    // reader needs no terminator.
    u32(static_cast<std::uint32_t>(size));
    out_.append(v, 0, size);
  }
  void raw(std::string_view v) { out_.append(v); }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// Every read checks the bytes left first; after a failed read `ok()` is false for good.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return position_ == in_.size(); }

  // Zero after a failed read is only a filler, indistinguishable from a stored 0; callers have to
  // consult ok() before using the results.
  std::uint32_t u32() {
    if (!has(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= std::uint32_t{static_cast<std::uint8_t>(in_[position_ + i])} << (8 * i);
    position_ += 4;
    return v;
  }
  std::uint16_t u16() {
    if (!has(2)) return 0;
    const auto v = static_cast<std::uint16_t>(static_cast<std::uint8_t>(in_[position_]) |
                                              static_cast<std::uint8_t>(in_[position_ + 1]) << 8);
    position_ += 2;
    return v;
  }
  float single() { return std::bit_cast<float>(u32()); }
  std::int16_t integer() { return static_cast<std::int16_t>(u16()); }
  std::string text() {
    const std::uint32_t size = u32();
    if (!ok_) return {};
    // The limit is tested before anything is copied, so a damaged length cannot cause a huge
    // allocation. ok_ is set here because a length over the limit never reaches has().
    if (size > SharedTextLimit || !has(size)) {
      ok_ = false;
      return {};
    }
    std::string v(in_.substr(position_, size));
    position_ += size;
    return v;
  }
  std::string_view raw(std::size_t size) {
    if (!has(size)) return {};
    const std::string_view v = in_.substr(position_, size);
    position_ += size;
    return v;
  }

 private:
  // Comparing with the bytes left, rather than adding size to position_, cannot overflow;
  // position_ never passes the end because it advances only after this test succeeds.
  bool has(std::size_t size) {
    if (ok_ && in_.size() - position_ >= size) return true;
    ok_ = false;
    return false;
  }

  std::string_view in_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

// One list of the fields in block order serves both directions, so that writer and reader can
// never disagree about the order.
template <typename Codec, typename Block>
void visitFields(Codec& codec, Block& block) {
  // Block is deduced as const when encoding and mutable when decoding. The order and types listed
  // here are the file format: when they change, kVersion must change too, or programs built with
  // different lists would misread each other's blocks.
  for (auto& option : block.sizingOptions)
    for (auto& value : option) codec.single(value);
  for (auto& line : block.motorLoadNumbers)
    for (auto& value : line) codec.single(value);
  for (auto& line : block.motorLoadTexts)
    for (auto& value : line) codec.text(value);
  for (auto& value : block.specText) codec.text(value);
  codec.single(block.specPowerFactor);
  codec.single(block.specAmperes);
  codec.single(block.specKva);
  codec.integer(block.fuel);
  codec.integer(block.voltageDip);
  codec.integer(block.voltsPhase);
  codec.single(block.altitudeFt);
  codec.single(block.temperatureF);
  codec.single(block.lightingKw);
  codec.text(block.project);
  codec.text(block.jobDate);
  codec.text(block.jobTime);
  codec.single(block.dayTankChoice);
  codec.single(block.governorChoice);
  codec.single(block.coolingChoice);
  codec.integer(block.loadCount);
  auto& c = block.colours;
  codec.text(c.textItem);
  codec.single(c.normalForeground);
  // Highlighted comes before reversed here, unlike the order in the text of the setup file.
  codec.single(c.highlightedForeground);
  codec.single(c.reversedForeground);
  codec.single(c.normalBackground);
  codec.single(c.highlightedBackground);
  codec.single(c.reversedBackground);
}

struct Encoder {
  Writer& out;
  void single(float v) { out.single(v); }
  void integer(std::int16_t v) { out.integer(v); }
  void text(const std::string& v) { out.text(v); }
};

struct Decoder {
  Reader& in;
  void single(float& v) { v = in.single(); }
  void integer(std::int16_t& v) { v = in.integer(); }
  // A text enters the job here, so its control bytes become blanks.
  void text(std::string& v) { v = blankControlBytes(in.text()); }
};

// What the programs can put into each field. A block holding anything else did not come from
// them, however good its checksum, and is refused like a damaged one: a value no screen accepts
// would otherwise reach the sizing and the documents ("NaN kva").
bool isWhole(float v) { return v == std::floor(v); }
bool isChoice(std::int16_t v, EntryRange choices) {
  return v == 0 || (v >= choices.minimum && v <= choices.maximum);
}
bool isChoice(float v, EntryRange choices) { return isWhole(v) && (v == 0 || choices.holds(v)); }
bool isEntry(float v, EntryRange range) { return range.holds(v); }
bool isEntryOrNone(float v, EntryRange range) { return v == 0 || range.holds(v); }
// A figure computed from the entries and the model data: a number, never below 0.
bool isFigure(float v) { return std::isfinite(v) && v >= 0; }
// floor leaves infinity unchanged, so isWhole accepts it and the upper bound is what stops it. NaN
// equals nothing and fails at once. With highest 2, the values 0, 1 and 2 pass, while 1.5 and 3 do
// not.
bool isIndex(float v, int highest) { return isWhole(v) && v >= 0 && v <= highest; }

bool holdsOptionFigures(const std::array<float, SharedOptionFields>& o) {
  const float modelRow = o[0], ratedKw = o[1], powerFactor = o[2], deratedKw = o[3],
              percentUsed = o[4], ratedKva = o[5], maxStartingKva = o[6], startMode = o[7],
              actualDipPercent = o[8], over85 = o[9];
  // The bounds are inclusive, so a model row may equal SharedModelCount itself.
  return isIndex(modelRow, SharedModelCount) && isFigure(ratedKw) && isEntry(powerFactor, {0, 1}) &&
         isFigure(deratedKw) && isFigure(percentUsed) && isFigure(ratedKva) &&
         isFigure(maxStartingKva) && isIndex(startMode, 2) && isFigure(actualDipPercent) &&
         isIndex(over85, 1);
}

bool holdsLoadFigures(const std::array<float, SharedLoadNumbers>& line) {
  const float step = line[0], quantity = line[1], horsepower = line[2], runningKw = line[3],
              startingKva = line[4];
  return isEntryOrNone(step, kStepRange) && isEntryOrNone(quantity, kQuantityRange) &&
         isEntryOrNone(horsepower, kHorsepowerRange) && isFigure(runningKw) &&
         isFigure(startingKva);
}

// Texts are not examined here: Reader::text has already bounded their length and Decoder has
// blanked their control bytes.
bool holdsOnlyWhatTheProgramsProduce(const SharedBlock& b) {
  for (const auto& option : b.sizingOptions) {
    if (!holdsOptionFigures(option)) return false;
  }
  for (const auto& line : b.motorLoadNumbers) {
    if (!holdsLoadFigures(line)) return false;
  }
  const ColourScheme& c = b.colours;
  // The screen brings any colour value into its palette; only a non-number has no colour.
  for (float colour : {c.normalForeground, c.highlightedForeground, c.reversedForeground,
                       c.normalBackground, c.highlightedBackground, c.reversedBackground}) {
    if (!std::isfinite(colour)) return false;
  }
  return isEntry(b.specPowerFactor, {0, 1}) && isFigure(b.specAmperes) && isFigure(b.specKva) &&
         isChoice(b.fuel, kFuelRange) && isChoice(b.voltageDip, kVoltageDipRange) &&
         isChoice(b.voltsPhase, kVoltsPhaseRange) && isEntry(b.altitudeFt, kAltitudeRange) &&
         isEntry(b.temperatureF, kTemperatureRange) && isEntry(b.lightingKw, kLightingRange) &&
         isEntryOrNone(b.dayTankChoice, kDayTankChoiceRange) &&
         isChoice(b.governorChoice, kGovernorChoiceRange) &&
         isChoice(b.coolingChoice, kCoolingChoiceRange) && b.loadCount >= 0 &&
         b.loadCount <= SharedLoadLines;
}

}  // namespace

std::string encodeSharedBlock(const SharedBlock& block) {
  Writer writer;
  writer.raw(kMagic);
  writer.u16(kVersion);
  Encoder encoder{writer};
  visitFields(encoder, block);
  // Taken before the checksum is appended, so it covers the mark, version and fields but not
  // itself.
  const std::uint32_t checksum = checksumOf(writer.bytes());
  writer.u32(checksum);
  return std::move(writer.bytes());
}

std::optional<SharedBlock> decodeSharedBlock(std::string_view bytes) {
  // At least 8 + 2 + 4 = 14 bytes are needed; without this test the subtraction below could wrap
  // round for inputs under 4 bytes.
  if (bytes.size() < kMagic.size() + 2 + 4) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  Reader trailer(bytes.substr(body.size()));
  if (trailer.u32() != checksumOf(body)) return std::nullopt;

  Reader reader(body);
  // Evaluated left to right, which leaves the reader standing at the first field.
  if (reader.raw(kMagic.size()) != kMagic || reader.u16() != kVersion) return std::nullopt;
  SharedBlock block;
  Decoder decoder{reader};
  visitFields(decoder, block);
  // One test serves all the field reads, since a failure sticks. atEnd() also refuses surplus
  // bytes between the last field and the checksum.
  if (!reader.ok() || !reader.atEnd()) return std::nullopt;
  if (!holdsOnlyWhatTheProgramsProduce(block)) return std::nullopt;
  return block;
}

}  // namespace planka
