#include "sizing/engine/memory_image.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/platform/failure.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/engine/option_search.h"

namespace planka::sizing {
namespace {

std::string header(std::size_t length) {
  std::string h = {'\xFD', '\x12', '\x34', '\x56', '\x78'};
  h.push_back(static_cast<char>(length & 0xFF));
  h.push_back(static_cast<char>(length >> 8));
  return h;
}

const std::string One = {'\x00', '\x00', '\x00', '\x81'};
const std::string Thousand = {'\x00', '\x00', '\x7A', '\x8A'};

int failureCode(std::string_view file, std::span<float> values) {
  try {
    decodeMemoryImage(file, values);
  } catch (const Failure& f) {
    return f.code;
  }
  return 0;
}

TEST(MemoryImage, DataIsLaidOntoTheTableColumnAfterColumn) {
  // Element (row 2, column 5) of MODEL.BIN lies at offset 4 x (2 + 168 x 5).
  std::string data(ModelTable::ValueCount * 4, '\0');
  data.replace(4 * (2 + 168 * 5), 4, Thousand);
  const ModelTable table = readModelTable(header(data.size()) + data);
  EXPECT_EQ(table.row(2).phases(), 1000.0f);
  EXPECT_EQ(table.at(5, 2), 0.0f);

  // RUNKW.BIN: row 1, column 2 at offset 4 x (1 + 100 x 2).
  std::string runKw(RunningKwTable::ValueCount * 4, '\0');
  runKw.replace(4 * (1 + 100 * 2), 4, One);
  EXPECT_EQ(readRunningKwTable(header(runKw.size()) + runKw).kwPerMotor(1), 1.0f);
}

TEST(MemoryImage, AShortImageFillsOnlyWhatItCoversAndTrailingBytesAreIgnored) {
  std::array<float, 4> values{7, 7, 7, 7};
  // Six bytes: element 0 whole, element 1 gets only its first two bytes (the exponent missing,
  // so it reads as 0); the bytes after L are not part of the image.
  const std::string file = header(6) + One + std::string(2, '\0') + Thousand;
  decodeMemoryImage(file, values);
  EXPECT_EQ(values, (std::array<float, 4>{1, 0, 0, 0}));
}

TEST(MemoryImage, AShortModelImageOffersNoModelBeyondItsLength) {
  // Three equal 277/480 V diesel sets; the image stops inside the starting kVA column, after
  // row 2, so row 3 keeps its rating but can start nothing.
  ModelTable table;
  ModelText text;
  for (int r = 1; r <= 3; ++r) {
    text.mutableRow(r) = {"T200", "100DKA", "277/480"};
    for (auto [col, value] :
         {std::pair{1, 100.0f}, {5, 3.0f}, {7, 1000.0f}, {9, 77.0f}, {10, 300.0f}}) {
      table.set(r, col, value);
    }
  }
  const std::size_t length = 4 * (3 + 168 * 10);  // up to and including (row 2, column 10)
  const std::string image = encodeModelTable(table);
  std::string shortImage = image.substr(0, 5) + header(length).substr(5) + image.substr(7, length);
  const ModelTable loaded = readModelTable(shortImage);
  EXPECT_EQ(loaded.row(2).startKvaAt35(), 300);
  EXPECT_EQ(loaded.row(3).startKvaAt35(), 0);
  EXPECT_EQ(loaded.row(3).kwByFuel(1), 100);

  SizingConfiguration configuration;
  configuration.voltsPhase = 5;
  configuration.voltageDip = 6;
  configuration.fuel = 1;
  const LoadTotals totals{90, 50, 50};  // above 85 % of every set, so the search runs on
  const OptionList list = searchOptions(configuration, totals, text, loaded);
  EXPECT_EQ(list.optionCount, 2);
}

TEST(MemoryImage, BadFilesAreRefusedAndTheTableIsLeftAsItWas) {
  std::array<float, 2> values{7, 7};
  const std::string wrongMark = std::string{'\xFE'} + header(4).substr(1) + One;
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"shorter than the header", header(0).substr(0, 6)},
      {"wrong first byte", wrongMark},
      {"length past the end of the file", header(8) + One},
      {"length larger than the table", header(12) + One + One + One},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(failureCode(c.file, values), code::BadImageFile) << c.what;
    EXPECT_EQ(values, (std::array<float, 2>{7, 7})) << c.what;
  }
  EXPECT_EQ(failureCode(header(0), values), 0);  // an empty image is a table of zeros
  EXPECT_EQ(values, (std::array<float, 2>{0, 0}));
}

TEST(MemoryImage, EncodedImageHasTheHeaderAndReadsBack) {
  const std::array<float, 3> values{1.0f, 1000.0f, -2.5f};
  const std::string file = encodeMemoryImage(values);
  EXPECT_EQ(file.substr(0, 7), std::string("\xFD\0\0\0\0\x0C\0", 7));
  EXPECT_EQ(file.substr(7, 8), One + Thousand);
  std::array<float, 3> back{};
  decodeMemoryImage(file, back);
  EXPECT_EQ(back, values);
}

TEST(MemoryImage, CompleteImagesHaveTheDocumentedLengths) {
  EXPECT_EQ(encodeModelTable(ModelTable{}).size(), 7u + 10080u);
  EXPECT_EQ(encodeRunningKwTable(RunningKwTable{}).size(), 7u + 1200u);
  EXPECT_EQ(encodeModelTable(ModelTable{}).substr(5, 2), "\x60\x27");  // 10080 little-endian
}

}  // namespace
}  // namespace planka::sizing
