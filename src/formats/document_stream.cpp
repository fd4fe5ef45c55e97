/*
 * Holds back one sheet so that the head can be written knowing whether another follows: the second
 * add, or else finish, writes the head and the held sheet.
 */
#include "formats/document_stream.h"

namespace bestiary {

void DocumentStream::add(const Sheet& sheet) {
  if (written_ == 0 && !first_) {
    first_ = sheet;
    return;
  }
  if (first_) {
    writeHead(&*first_, true);
    writeSheet(*first_, written_++);
    first_.reset();
  }
  writeSheet(sheet, written_++);
  flush();
}

void DocumentStream::finish() {
  // Read before the held sheet is written, since that raises written_ to 1 and would make a lone
  // sheet count as several.
  const bool several = written_ > 0;
  if (first_) {
    writeHead(&*first_, false);
    writeSheet(*first_, written_++);
    first_.reset();
  } else if (!several) {
    writeHead(nullptr, false);
  }
  writeTail(several);
  flush();
}

void DocumentStream::flush() {
  if (bytes_.empty()) return;
  sink_(bytes_);
  bytes_.clear();
}

}  // namespace bestiary
