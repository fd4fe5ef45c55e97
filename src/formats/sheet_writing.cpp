/*
 * Opens a stream on the sink, adds the one sheet and finishes the stream.
 */
#include "formats/sheet_writing.h"

namespace bestiary {

void writeSheet(const OutputFormat& format, const Sheet& sheet, const StreamOptions& options, ByteSink sink) {
  const auto stream = format.openStream(std::move(sink), options);
  stream->add(sheet);
  stream->finish();
}

}  // namespace bestiary
