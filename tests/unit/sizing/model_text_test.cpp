#include <gtest/gtest.h>

#include <string>

#include "common/platform/failure.h"
#include "sizing/engine/model_data_files.h"

namespace planka::sizing {
namespace {

// Fields for models 2 to 167, one model a line.
std::string remainingModels() {
  std::string text;
  for (int r = 2; r <= ModelCount; ++r) {
    text += "F" + std::to_string(r) + ",M" + std::to_string(r) + ",277/480\r\n";
  }
  return text;
}

TEST(ModelTextFile, ReadsFiveHundredAndOneFieldsWhateverTheSeparators) {
  // Model 1 spread over two lines, with a quoted comma; everything after field 501 is not read,
  // however malformed.
  const std::string file =
      "\"A1,x\",\"20XMKA\"\r\n  120/240 \r\n" + remainingModels() + "extra,\"unclosed\n\x01\x02";
  const ModelText text = readModelText(file);
  EXPECT_EQ(text.row(1).frame, "A1,x");
  EXPECT_EQ(text.row(1).setModel, "20XMKA");
  EXPECT_EQ(text.row(1).voltage, "120/240");
  EXPECT_EQ(text.row(167).frame, "F167");
  EXPECT_EQ(text.row(167).voltage, "277/480");
  EXPECT_EQ(text.row(0).frame, "");    // row 0 is never filled
  EXPECT_EQ(text.row(168).frame, "");  // outside the table: empty, never out of bounds
}

TEST(ModelTextFile, ControlBytesInTheTextsAreReadAsBlanks) {
  const ModelText text = readModelText(
      "F\x1b"
      "45,TG\x7fM045,\"277\t480\"\r\n" +
      remainingModels());
  EXPECT_EQ(text.row(1).frame, "F 45");
  EXPECT_EQ(text.row(1).setModel, "TG M045");
  EXPECT_EQ(text.row(1).voltage, "277 480");
}

TEST(ModelTextFile, AFileWithFewerFieldsIsReadPastItsEnd) {
  std::string file = "A1,M1,120/240\r\n" + remainingModels();
  file.resize(file.rfind(",277/480"));  // field 501 missing
  try {
    readModelText(file);
    FAIL() << "a short file was accepted";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, code::InputPastEnd);
  }
}

TEST(ModelTextFile, WrittenFileReadsBackAndHasOneQuotedModelALine) {
  ModelText text;
  for (int r = 1; r <= ModelCount; ++r) {
    text.mutableRow(r) = {"F" + std::to_string(r), "2" + std::to_string(r) + ",5XKA", "347/600"};
  }
  const std::string file = encodeModelText(text);
  EXPECT_EQ(file.substr(0, 26), "\"F1\",\"21,5XKA\",\"347/600\"\r\n");
  const ModelText back = readModelText(file);
  for (int r = 1; r <= ModelCount; ++r) {
    EXPECT_EQ(back.row(r).setModel, text.row(r).setModel);
  }
}

}  // namespace
}  // namespace planka::sizing
