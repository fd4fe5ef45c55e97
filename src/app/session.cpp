/*
 * Prepares the state of one run and keeps its path of steps matched to the sheets.
 */
#include "app/session.h"

#include "catalogue/builtin_catalogue.h"

namespace bestiary {

Session::Session(Console& console, const Clock& clock, const std::filesystem::path& exportDirectory,
                 const std::filesystem::path& stagingDirectory)
    : console(console),
      clock(clock),
      channels(console.screen(), exportDirectory, stagingDirectory),
      catalogue(builtinCatalogue()) {}

bool takeStep(Session& session, SheetStep taken) {
  // Applying comes first, so that a refused step never enters the path.
  if (!applyStep(session.sheets, taken)) return false;
  appendStep(session.steps, taken);
  return true;
}

}  // namespace bestiary
