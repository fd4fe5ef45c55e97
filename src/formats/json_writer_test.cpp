#include "formats/json_writer.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

// Escapes at the start, the end, side by side and between plain runs; the
// runs around them are copied whole and must not lose or repeat a byte.
TEST(JsonString, EscapesOnlyWhatJsonForbidsAndKeepsTheRunsAround) {
  struct Case {
    std::string_view text;
    std::string_view json;
  };
  for (const Case& c : {Case{"", R"("")"}, Case{"plain \xc3\xbc", "\"plain \xc3\xbc\""}, Case{"\"", R"("\"")"},
                        Case{"a\"b\\c", R"("a\"b\\c")"}, Case{"\\\\", R"("\\\\")"},
                        Case{std::string_view("\n\t\r\b\f\x01\0z", 8), R"("\n\t\r\b\f\u0001\u0000z")"},
                        Case{"end\x1f", R"("end\u001f")"}}) {
    std::string out = "<";
    appendJsonString(out, c.text);
    EXPECT_EQ(out, "<" + std::string(c.json)) << c.json;
  }
}

TEST(JsonWriter, NestedValuesIndentTwoBlanksALevel) {
  std::string out;
  JsonWriter json(out);
  json.beginObject();
  json.key("a");
  json.beginArray();
  json.integer(1);
  json.beginObject();
  json.key("b");
  json.null();
  json.endObject();
  json.endArray();
  json.key("c");
  json.beginObject();
  json.endObject();
  json.endObject();
  EXPECT_EQ(out, "{\n  \"a\": [\n    1,\n    {\n      \"b\": null\n    }\n  ],\n  \"c\": {}\n}");
}

}  // namespace
}  // namespace bestiary
