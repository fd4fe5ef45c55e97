/*
 * Prepares a group of one creature and returns the function that writes it. The format, the first
 * sheet and the size are settled before anything is written, so a UsageError from here leaves the
 * target untouched. The first sheet comes before the size because an animal may take its size from
 * it.
 */
#include "cli/group_output.h"

#include "cli/command_line.h"
#include "cli/layout_choice.h"
#include "cli/usage_error.h"
#include "formats/group_command.h"
#include "formats/sheet_group.h"
#include "core/group_sheets.h"

namespace bestiary::cli {

namespace {

const std::string kSizeRule = "a group is 1-" + std::to_string(kLargestGroup) + " individuals";

// The size asked for; an animal without one given brings its number met.
int groupSizeOf(const std::string& given, const Sheet& first, std::string& note) {
  // Empty means --group was given without a number.
  if (!given.empty()) {
    return static_cast<int>(wholeNumberArgument("group size", given, 1, kLargestGroup, kSizeRule));
  }
  // May also fill the note, which the caller keeps in the group.
  const std::optional<int> met = groupSizeOfNumberMet(first, note);
  if (!met) throw UsageError("--group needs a size here: --group N; " + kSizeRule);
  return *met;
}

}  // namespace

std::function<void(OutputTarget&)> groupOutput(const Invocation& invocation, const SheetAfter& sheetAfter, int seed,
                                               Paper paper) {
  const GroupWriter writer = groupWriterOf(invocation.format);
  if (!writer) {
    throw UsageError("format \"" + invocation.format + "\" has no group; group formats: " + groupFormatNames());
  }
  const std::optional<Sheet> first = sheetAfter(0);
  if (!first) throw std::logic_error("a creature without its first sheet");
  SheetGroup group;
  const int size = groupSizeOf(*invocation.group, *first, group.note);
  group.individuals = groupSheets(size, sheetAfter);
  group.seed = seed;
  group.paper = paper;
  group.legend = !invocation.noLegend;
  group.layout = layoutOf(invocation);
  // A bare --group passes no size on, even though one was worked out; a size that was typed is
  // repeated.
  group.rollAgain = groupCommand(group.individuals.front(),
                                 {.size = invocation.group->empty() ? std::nullopt : std::optional<int>(size),
                                  .format = invocation.format,
                                  .paper = paper,
                                  .layout = group.layout,
                                  .legend = group.legend,
                                  .seed = seed});
  // The finished group moves into the function, which can therefore outlive this call and its
  // arguments.
  return [group = std::move(group), writer](OutputTarget& out) { out.write(writer(group)); };
}

}  // namespace bestiary::cli
