#include "formats/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formats/json_number.h"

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

// Deeper than the indent copied at once: the blanks go on in steps.
TEST(JsonWriter, DeepNestingKeepsTwoBlanksALevel) {
  for (const int depth : {15, 16, 17, 40}) {
    std::string out;
    JsonWriter json(out);
    for (int level = 0; level < depth; ++level) json.beginArray();
    json.integer(7);
    json.integer(8);
    for (int level = 0; level < depth; ++level) json.endArray();
    std::string expected;
    for (int level = 0; level < depth; ++level) expected += "[\n" + std::string(2 * (level + 1), ' ');
    expected += "7,\n" + std::string(2 * depth, ' ') + "8";
    for (int level = depth - 1; level >= 0; --level) expected += "\n" + std::string(2 * level, ' ') + "]";
    EXPECT_EQ(out, expected) << depth;
  }
}

// Keys and strings are written with the line break before them in one copy
// unless they are long, need an escape or stand deeper than that copy's
// indent; every way gives the same layout.
TEST(JsonWriter, KeysAndStringsBreakAndIndentAtEveryDepth) {
  const std::string longText(200, 'x');
  for (const int depth : {1, 2, 15, 16, 17, 40}) {
    std::string out;
    JsonWriter json(out);
    for (int level = 0; level < depth; ++level) json.beginArray();
    json.string("short");
    json.string(longText);
    json.string("a\"b");
    json.beginObject();
    json.key("key");
    json.string("v");
    json.key(longText);
    json.integer(1);
    json.key("q\"");
    json.string("");
    json.endObject();
    for (int level = 0; level < depth; ++level) json.endArray();

    const auto indent = [](int level) { return "\n" + std::string(2 * level, ' '); };
    std::string expected;
    for (int level = 0; level < depth; ++level) expected += "[" + indent(level + 1);
    expected += "\"short\"," + indent(depth) + "\"" + longText + "\"," + indent(depth) + "\"a\\\"b\"," + indent(depth) +
                "{" + indent(depth + 1) + "\"key\": \"v\"," + indent(depth + 1) + "\"" + longText + "\": 1," +
                indent(depth + 1) + "\"q\\\"\": \"\"" + indent(depth) + "}";
    for (int level = depth - 1; level >= 0; --level) expected += indent(level) + "]";
    EXPECT_EQ(out, expected) << depth;
  }
}

// Every escape at every place of a text longer than the blocks it is
// scanned in, next to plain ASCII and UTF-8 bytes, is written as the string
// alone escapes it.
TEST(JsonWriter, StringsEscapeAtEveryPlace) {
  for (const char escaped : {'"', '\\', '\n', '\x01', '\x1f'}) {
    for (std::size_t at = 0; at < 20; ++at) {
      std::string text = "abc\xc3\xbc\xe2\x94\x82 defghijklmn";
      text[at] = escaped;
      std::string out;
      JsonWriter json(out);
      json.beginArray();
      json.string(text);
      json.endArray();
      std::string expected = "[\n  ";
      appendJsonString(expected, text);
      EXPECT_EQ(out, expected + "\n]") << at << " " << static_cast<int>(escaped);
    }
  }
}

// A member is written in one copy where it fits; every member, however
// long, escaped, deep or repeated, reads as its key and then its value.
TEST(JsonWriter, MembersAreTheirKeyAndValue) {
  const std::string longText(150, 'y');
  const std::vector<std::string> names = {"a", "plain key", "q\"uote", longText};
  const std::vector<std::string> texts = {"", "v", "\xe2\x94\x82 box", "tab\tin", longText};
  const std::vector<float> numbers = {0, -3, 12345678, 2.5f, 360.8f, 360.8f, -0.1f, 1e20f, std::nanf(""), 1e-7f};
  for (const int depth : {1, 3, 20}) {
    std::string members;
    std::string pairs;
    JsonWriter byMember(members);
    JsonWriter byPair(pairs);
    for (JsonWriter* json : {&byMember, &byPair}) {
      for (int level = 1; level < depth; ++level) json->beginArray();
      json->beginObject();
    }
    for (const std::string& name : names) {
      for (const std::string& text : texts) {
        byMember.member(name, text);
        byPair.key(name);
        byPair.string(text);
      }
      for (const float number : numbers) {
        byMember.member(name, number);
        byPair.key(name);
        byPair.number(number);
      }
    }
    for (JsonWriter* json : {&byMember, &byPair}) {
      json->endObject();
      for (int level = 1; level < depth; ++level) json->endArray();
    }
    EXPECT_EQ(members, pairs) << depth;
  }
}

// Fractions written again come out as the first time, however many others
// came between.
TEST(JsonWriter, RepeatedFractionsAreWrittenAsTheFirstTime) {
  std::string out;
  std::string expected;
  JsonWriter json(out);
  json.beginArray();
  expected += "[";
  for (int round = 0; round < 3; ++round) {
    for (int i = 1; i <= 500; ++i) {
      const float value = static_cast<float>(i) / 7.0f * (i % 2 == 0 ? 1.0f : -1.0f) + (i % 5 == 0 ? 0.0f : 1e-4f);
      json.number(value);
      expected += expected.size() > 1 ? ",\n  " : "\n  ";
      appendJsonNumber(expected, value);
    }
  }
  json.endArray();
  expected += "\n]";
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace bestiary
