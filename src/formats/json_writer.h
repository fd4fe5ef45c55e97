#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/json_number.h"
#include "formats/text_cursor.h"

namespace bestiary {

// Writes JSON as it goes, pretty-printed two spaces a level, into a string
// the caller hands on piece by piece: a stream of sheets never holds more
// than one. Keys and values are written in the order given; the caller keeps
// the nesting right.
class JsonWriter {
 public:
  // The output starts at the given nesting depth (for an object inside an
  // array whose brackets are written elsewhere).
  explicit JsonWriter(std::string& out, int depth = 0) : out_(out), depth_(depth) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The key of the next value of the object being written.
  void key(std::string_view name);

  void string(std::string_view utf8);
  // Whole numbers as integers, others as the shortest decimal that reads back
  // as the same float (360.8, not 360.799987...).
  void number(float value);
  void integer(long long value);
  void boolean(bool value);
  void null();
  // A member of the object being written: its key and value, as key() and
  // then string() or number() write them.
  void member(std::string_view name, std::string_view utf8);
  void member(std::string_view name, float value);

  // A value laid out whole by a writer of its own (a sheet): the line break
  // due before the next value is written, and the value's depth returned;
  // the caller then appends the value to output(), as this writer would
  // have written it at that depth.
  int beginOwnValue();
  std::string& output() { return out_; }
  KeptJsonNumbers& numbers() { return numbers_; }

 private:
  void beginValue();
  void open(char bracket);
  void close(char bracket);
  // A line end (after a comma where one is due) and the current depth's indent.
  void breakLine(bool comma);
  bool appendQuoted(std::string_view utf8, std::string_view tail, std::string_view value, bool quoteValue);

  std::string& out_;
  int depth_;
  std::vector<int> counts_;  // values written so far in each open container
  bool afterKey_ = false;
  KeptJsonNumbers numbers_;
};

// A UTF-8 text as a JSON string, quotes included.
void appendJsonString(std::string& out, std::string_view utf8);
void putJsonString(TextCursor& out, std::string_view utf8);

}  // namespace bestiary
