// The JSON written as a stream is, byte for byte, what the JSON library's dump writes for the
// same document: every float figure (the edges and a run of random bit patterns), every string
// (control bytes, quotes, well-formed and broken UTF-8, random bytes), and the layout of nested
// objects and arrays, empty ones included.

#include "cli/formats/json_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "cli/formats/figure_text.h"

namespace planka::cli {
namespace {

using Json = nlohmann::ordered_json;

// Holds the JSON writer to the library's own output: each test builds a value both ways and
// compares the bytes with libraryDump. Numbers and strings go through the append functions one at
// a time, and the last test drives JsonStream through a nested document. The yardstick is compact
// unless an indent is given. Its replace handler puts U+FFFD for broken UTF-8, where the library's
// default would throw.
std::string libraryDump(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

TEST(JsonStream, EveryFloatIsWrittenAsTheLibraryWritesItsJsonNumber) {
  std::vector<float> values{0.0f, -0.0f, 1.0f, -3.0f, 0.1f, 12.5f, 64.53369f, 1e-5f, 1e-4f,
                            0.001f, 123456789.0f, 1e15f, 1e16f, 1e20f, 3.4e38f, -1.5e-7f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
  // The fixed seed gives the same values in each run, so a failure can be repeated.
  std::mt19937 random(20261225);
  for (int i = 0; i < 200000; ++i) {
    const std::uint32_t bits = random();
    float value;
    // Copying the bits reaches any float there is, among them subnormals, infinities and NaNs with
    // odd payloads, which a random range of values would hardly give.
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
  }
  for (float value : values) {
    std::string written;
    appendJsonNumber(written, value);
    // ASSERT stops at the first difference, so one mistake does not print up to 200,000 failures.
    ASSERT_EQ(written, libraryDump(Json(jsonNumber(value)))) << "float " << value;
  }
  for (double value : {0.0, 10.0, 12.5, 25.0, 0.1, 1e300, -2.5e-300}) {
    std::string written;
    appendJsonDouble(written, value);
    EXPECT_EQ(written, libraryDump(Json(value)));
  }
  // JSON has no NaN; the library writes null for it, and the stream must do the same.
  std::string notFinite;
  appendJsonDouble(notFinite, std::nan(""));
  EXPECT_EQ(notFinite, libraryDump(Json(std::nan(""))));
}

TEST(JsonStream, EveryStringIsEscapedAndRepairedAsTheLibraryDoes) {
  // Texts with control bytes are given with their length where it matters: "nul\0in" would
  // otherwise end at the zero byte after three characters instead of six.
  std::vector<std::string> texts{"",
                                 "PUMP STATION",
                                 "q\"b\\s/",
                                 std::string("\x01\x08\x09\x0a\x0b\x0c\x0d\x1f\x7f", 9),
                                 std::string("nul\0in", 6),
                                 "caf\xc3\xa9 \xe2\x89\xa5 \xf0\x9f\x94\x8c",
                                 "\xff\xfe.GSC",
                                 "cut \xe2\x89",
                                 "overlong \xc0\xaf",
                                 "surrogate \xed\xa0\x80",
                                 "beyond \xf4\x90\x80\x80",
                                 "\xe2\x28\xa1 mixed \xc3\xa9"};
  std::mt19937 random(4161498);
  for (int i = 0; i < 20000; ++i) {
    // Lengths run from 0 to 11, so sequences are often cut off by the end of the text.
    std::string text(random() % 12, ' ');
    for (char& c : text) {
      // Mostly bytes of multi-byte sequences, so that broken and whole ones both come often.
      const std::uint32_t r = random();
      // One byte in four is taken as it comes; the others fall in 0x80 to 0xF7. For r = 0x7901 the
      // remainder by 4 is 1, and 0x79 % 0x78 = 1 gives 0x81.
      c = static_cast<char>(r % 4 == 0 ? r >> 8 : 0x80 + ((r >> 8) % 0x78));
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    std::string written;
    appendJsonString(written, text);
    ASSERT_EQ(written, libraryDump(Json(text))) << "text of " << text.size() << " bytes";
  }
}

TEST(JsonStream, NestedObjectsAndArraysAreLaidOutAsTheLibraryDumpsThem) {
  // An ordered_json keeps its keys as inserted, so they must be added here in the order the stream
  // writes them below.
  Json expected;
  expected["file"] = "JOB.GSC";
  expected["empty"] = Json::object();
  expected["none"] = Json::array();
  expected["configuration"]["fuel"] = 1;
  expected["configuration"]["lightingKw"] = jsonNumber(20.5f);
  expected["list"] = Json::array({1, Json::array(), Json::array({true, nullptr}), Json::object()});
  expected["rows"] = Json::array({Json{{"step", 1}, {"kva", jsonNumber(0.1f)}}});
  expected["last"] = false;
  const Json document{{"jobs", Json::array({expected, expected})}};

  std::string out;
  JsonStream j(out);
  j.beginObject();
  j.key("jobs").beginArray();
  // Two equal elements, so that the comma between objects and the state after a closed one are
  // covered.
  for (int copy = 0; copy < 2; ++copy) {
    j.beginObject();
    j.key("file").string("JOB.GSC");
    j.key("empty").beginObject();
    j.endObject();
    j.key("none").beginArray();
    j.endArray();
    j.key("configuration").beginObject();
    j.key("fuel").integer(1);
    j.key("lightingKw").number(20.5f);
    j.endObject();
    j.key("list").beginArray();
    // The expected list holds the integer 1, so a whole float must come out as 1 and not as 1.0.
    j.wholeNumber(1.0f);
    j.beginArray();
    j.endArray();
    j.beginArray();
    j.boolean(true);
    j.null();
    j.endArray();
    j.beginObject();
    j.endObject();
    j.endArray();
    j.key("rows").beginArray();
    j.beginObject();
    j.key("step").integer(1);
    j.key("kva").number(0.1f);
    j.endObject();
    j.endArray();
    j.key("last").boolean(false);
    j.endObject();
  }
  j.endArray();
  j.endObject();
  // Each begin has met its end; a level left open would show here.
  EXPECT_EQ(j.depth(), 0);
  // Indented by two, the layout where line breaks count: the library writes empty objects and
  // arrays as {} and [] with nothing between.
  EXPECT_EQ(out, libraryDump(document, 2));
}

}  // namespace
}  // namespace planka::cli
