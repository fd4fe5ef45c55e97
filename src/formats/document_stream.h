#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary {

// A stream of sheets that form one document whose head depends on whether it
// holds one sheet or several (a JSON object or an array, a page titled after
// its creature or not). The first sheet is held until the second arrives or
// the stream ends; every sheet after it is written as it comes, so memory
// stays flat however many follow.
class DocumentStream : public SheetStreamWriter {
 public:
  explicit DocumentStream(ByteSink sink) : sink_(std::move(sink)) {}
  void add(const Sheet& sheet) final;
  void finish() final;

 protected:
  // The bytes written so far and not yet handed on.
  std::string& bytes() { return bytes_; }

 private:
  // first is null for a document without any sheet.
  virtual void writeHead(const Sheet* first, bool several) = 0;
  // index counts the sheets from 0.
  virtual void writeSheet(const Sheet& sheet, std::size_t index) = 0;
  virtual void writeTail(bool several) = 0;

  void flush();

  ByteSink sink_;
  std::string bytes_;
  std::optional<Sheet> first_;
  std::size_t written_ = 0;
};

}  // namespace bestiary
