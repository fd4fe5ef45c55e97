/*
 * Gathers the words a shell can complete and writes them into a script for bash, zsh or fish.
 * completionWords() collects commands, options and names from the program's own tables, and
 * completionScript() hands them to the writer for the shell. The bash and zsh writers share pieces
 * of sh syntax: a loop over the words before the cursor finds the command, the count of positional
 * arguments and a pending option, and case statements turn these into words to offer. The fish
 * script answers the same questions with functions used as conditions on its complete lines. No
 * script calls the program again, so its words stay those of the moment it was written.
 */
#include "cli/completion_script.h"

#include <algorithm>

#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/habitat_lookup.h"
#include "cli/layout_choice.h"
#include "cli/set_lookup.h"
#include "formats/output_format.h"
#include "formats/paper.h"

namespace bestiary::cli {

namespace {

using Value = CompletionWords::Value;

// Every word goes into a script unquoted, so only plain ones are offered.
bool isPlainWord(const std::string& word) {
  // An empty word is refused because it would vanish from an unquoted list, and one with a space
  // because it would split in two. The ranges are plain ASCII, so a word with an accented letter
  // is refused as well.
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

// Works on its own copy and keeps the order of the words that remain.
std::vector<std::string> plainWords(std::vector<std::string> words) {
  words.erase(std::remove_if(words.begin(), words.end(), [](const std::string& word) { return !isPlainWord(word); }),
              words.end());
  return words;
}

// The help's summary up to its first "; " or " (": a shell shows one short line.
std::string firstClause(const std::vector<const char*>& summary) {
  std::string text;
  for (const char* line : summary) text += (text.empty() ? "" : " ") + std::string(line);
  // find gives npos, the largest value, for a mark that is absent, so min picks the earlier mark
  // that is present. With neither, substr takes the whole text. "Roll a sheet (one); more" becomes
  // "Roll a sheet".
  return text.substr(0, std::min(text.find("; "), text.find(" (")));
}

// The name of the value decides first, whatever the option is called; the option's own name is
// looked at just for the remaining ones. The result none still means that the option takes a
// value, but one for which there is nothing to suggest.
Value valueOf(const std::string& valueName, const std::string& option) {
  if (valueName == "FILE") return Value::file;
  if (valueName == "DIR") return Value::directory;
  if (valueName == "PATH") return Value::path;
  if (option == "--format") return Value::format;
  if (option == "--paper") return Value::paper;
  if (option == "--layout") return Value::layout;
  return Value::none;
}

// The separator goes in front of a word once there is text, so none trails at the end: a and b
// with "|" give "a|b". An empty list gives empty text.
std::string joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
  return text;
}

std::vector<std::string> optionsWithValue(const CompletionWords& words, Value value) {
  std::vector<std::string> names;
  for (const auto& option : words.valueOptions) {
    if (option.value == value) names.push_back(option.name);
  }
  return names;
}

// Options whose value has no suggestions are included, because the scripts must step over their
// values too when they count positional arguments.
std::vector<std::string> allValueOptions(const CompletionWords& words) {
  std::vector<std::string> names;
  for (const auto& option : words.valueOptions) names.push_back(option.name);
  return names;
}

// One arm of a case statement for the options given, or nothing when there are none.
std::string caseArm(const std::string& indent, const std::vector<std::string>& options, const std::string& body) {
  // An empty list would write the pattern "()", which is a syntax error in the shell, so the arm
  // is left out altogether. The body brings its own leading space or line break.
  return options.empty() ? std::string() : indent + "(" + joined(options, "|") + ")" + body + " ;;\n";
}

// A text in single quotes for bash and zsh.
std::string posixQuoted(std::string_view text) {
  std::string quoted = "'";
  // Nothing can be escaped inside these quotes, so a quote closes the string, adds \' and opens it
  // again: it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A text in single quotes for fish, where a backslash escapes ' and itself.
std::string fishQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

// The words each positional slot takes, for a shell's case statement.
std::vector<std::pair<std::string, std::vector<std::string>>> slotWords(const CompletionWords& words) {
  // The slot names must be spelled as in the command table's positionals. A slot that is absent
  // here, such as ENTRY, matches no arm in the scripts and gets no suggestions.
  return {{"SET", words.sets}, {"HABITAT", words.habitats}, {"SHELL", words.shells}};
}

// A case statement of sh syntax: the slot at the cursor from the command and
// the count of positional arguments before it.
std::string shSlotCase(const CompletionWords& words, const std::string& indent) {
  std::string text = indent + "case $command in\n";
  for (const auto& command : words.commands) {
    // For a command with no positional arguments the slot stays empty, and so nothing is offered.
    if (command.positionals.empty()) continue;
    text += indent + "  (" + command.name + ")\n" + indent + "    case $positional in\n";
    for (std::size_t i = 0; i < command.positionals.size(); ++i) {
      // A last slot that takes many words gets the pattern "*" in place of its number. For SET and
      // a repeated ENTRY the arms are (0) slot=SET and (*) slot=ENTRY, so the fifth argument is
      // still an ENTRY. The "*" has to be the last arm, or it would hide the numbered ones.
      // Without it, surplus arguments match no arm.
      const bool many = command.lastTakesMany && i + 1 == command.positionals.size();
      text += indent + "      (" + (many ? std::string("*") : std::to_string(i)) + ") slot=" + command.positionals[i] +
              " ;;\n";
    }
    text += indent + "    esac ;;\n";
  }
  return text + indent + "esac\n";
}

// The arm for '' serves the cursor before any command. After a command come the options allowed
// anywhere and then its own; an unknown command matches no arm and leaves candidates empty.
std::string shOptionsCase(const CompletionWords& words, const std::string& indent) {
  const std::string anywhere = joined(words.optionsAnywhere, " ");
  std::string text = indent + "case $command in\n" + indent + "  ('') candidates='" +
                     joined(words.optionsBeforeCommand, " ") + "' ;;\n";
  for (const auto& command : words.commands) {
    text += indent + "  (" + command.name + ") candidates='" + anywhere +
            (command.options.empty() ? "" : " " + joined(command.options, " ")) + "' ;;\n";
  }
  return text + indent + "esac\n";
}

// The loop both bash and zsh run over the words before the cursor: the
// command, how many positional arguments follow it, and whether the word at
// the cursor is the value of an option (skip is then 1, option names it).
std::string shWordLoop(const CompletionWords& words, const std::string& first, const std::string& wordAt,
                       const std::string& valueFollowsUnless) {
  // The word at the cursor is outside the loop, so a skip still set at the end means that this
  // word is an option's value. For "bestiary sheet --seed 5 2" and then the cursor, sheet becomes
  // the command, --seed sets skip, 5 is stepped over and 2 makes positional 1. After "--", words
  // with a dash count as ordinary ones. The pattern -?* needs a character after the dash, so a
  // lone "-" is ordinary too.
  return "  for ((i = " + first + "; i < cursor; i++)); do\n"
         "    word=" + wordAt + "\n"
         "    if ((skip)); then skip=0; continue; fi\n"
         "    if ((!ended)) && [[ $word == -- ]]; then ended=1; continue; fi\n" +
         valueFollowsUnless +
         "    if ((!ended)) && [[ $word == -?* ]]; then\n"
         "      case $word in\n"
         "        (" + joined(allValueOptions(words), "|") + ") option=$word; skip=1 ;;\n"
         "      esac\n"
         "      continue\n"
         "    fi\n"
         "    if [[ -z $command ]]; then command=$word; else ((positional++)); fi\n"
         "  done\n";
}

// What each slot offers; `offer` writes the shell's line for the words.
template <typename Offer>
std::string slotWordsCase(const CompletionWords& words, const std::string& indent, Offer offer) {
  // The arms are the same for both shells; just the line inside differs, since bash stores the
  // words for a later compgen and zsh adds them at once.
  std::string text = indent + "case $slot in\n";
  for (const auto& [slot, offered] : slotWords(words)) {
    text += indent + "  (" + slot + ") " + offer(joined(offered, " ")) + " ;;\n";
  }
  return text + indent + "esac\n";
}

// The script tries four cases in order, and the first three return: the value of an option, an
// option, the command, and last a positional slot. The value must come first, because a value may
// itself begin with a dash.
std::string bashScript(const CompletionWords& words) {
  const auto with = [&](Value value) { return optionsWithValue(words, value); };
  // An option that takes a path is completed just like one that takes a file.
  std::vector<std::string> files = with(Value::file);
  for (const std::string& option : with(Value::path)) files.push_back(option);
  std::string commands;
  for (const auto& command : words.commands) commands += (commands.empty() ? "" : " ") + command.name;
  // This opens a quote and two brackets, so each use must add the words and then the closing part
  // with -- "$cur".
  const std::string listed = "COMPREPLY=($(compgen -W '";
  // For --format=doc the loop sees --format, then "=". The option is passed over without setting
  // skip, or the "=" would be taken for its value; the "=" then sets skip, and doc is completed as
  // the value. With the cursor on the "=" itself, cur is emptied so that each value matches. File
  // names are read with mapfile, one for each line, which keeps a name with spaces in one piece.
  return "# bash completion for bestiary: commands, options, formats, set and\n"
         "# habitat names, and files. Written by `bestiary completion bash`.\n"
         "_bestiary() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} command= option= word slot= candidates=\n"
         "  local -i i cursor=COMP_CWORD skip=0 ended=0 positional=0\n" +
         // Bash splits --name=value at the "=" into three words.
         shWordLoop(words, "1", "${COMP_WORDS[i]}",
                    "    if ((!ended)) && [[ $word == = ]]; then option=${COMP_WORDS[i-1]}; skip=1; continue; fi\n"
                    "    if ((!ended)) && [[ $word == -?* && ${COMP_WORDS[i+1]-} == = ]]; then continue; fi\n") +
         "  if ((!skip && !ended)) && [[ $cur == = ]]; then\n"
         "    option=${COMP_WORDS[COMP_CWORD-1]} cur= skip=1\n"
         "  fi\n"
         "  COMPREPLY=()\n"
         "  if ((skip)); then\n"
         "    case $option in\n" +
         caseArm("      ", files, "\n        compopt -o filenames 2>/dev/null\n"
                                   "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")") +
         caseArm("      ", with(Value::directory), "\n        compopt -o filenames 2>/dev/null\n"
                                                   "        mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")") +
         caseArm("      ", with(Value::format), " " + listed + joined(words.formats, " ") + "' -- \"$cur\"))") +
         caseArm("      ", with(Value::paper), " " + listed + joined(words.papers, " ") + "' -- \"$cur\"))") +
         caseArm("      ", with(Value::layout), " " + listed + joined(words.layouts, " ") + "' -- \"$cur\"))") +
         "    esac\n"
         "    return\n"
         "  fi\n"
         "  if ((!ended)) && [[ $cur == -* ]]; then\n" +
         shOptionsCase(words, "    ") +
         "    COMPREPLY=($(compgen -W \"$candidates\" -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  if [[ -z $command ]]; then\n"
         "    " + listed + commands + "' -- \"$cur\"))\n"
         "    return\n"
         "  fi\n" +
         shSlotCase(words, "  ") +
         slotWordsCase(words, "  ", [](const std::string& offered) { return "candidates='" + offered + "'"; }) +
         "  COMPREPLY=($(compgen -W \"$candidates\" -- \"$cur\"))\n"
         "}\n"
         "complete -F _bestiary bestiary\n";
}

// Zsh counts words from 1, so the program's name is word 1 and the loop starts at 2, where bash
// starts at 1.
std::string zshScript(const CompletionWords& words) {
  const auto with = [&](Value value) { return optionsWithValue(words, value); };
  std::vector<std::string> files = with(Value::file);
  for (const std::string& option : with(Value::path)) files.push_back(option);
  std::string described;
  for (const auto& command : words.commands) {
    // _describe splits each entry at the colon into the command and its description, so the two
    // are quoted together as one array element.
    described += "\n      " + posixQuoted(command.name + ":" + command.summary);
  }
  // For --format=doc the script cuts the option's name off at the "=", and compset moves that part
  // out of the way so that the offered words are matched against doc alone. Zsh does not split an
  // unquoted variable at spaces, hence the = in ${=candidates}. An option with a value but no
  // suggestions reaches the (*) arm and shows a message.
  return "#compdef bestiary\n"
         "# zsh completion for bestiary: commands, options, formats, set and\n"
         "# habitat names, and files. Written by `bestiary completion zsh`.\n"
         "_bestiary() {\n"
         "  local cur=${words[CURRENT]} command= option= word slot=\n"
         "  local -i i cursor=CURRENT skip=0 ended=0 positional=0\n"
         "  local -a candidates\n" +
         shWordLoop(words, "2", "${words[i]}", "") +
         // Zsh keeps --name=value one word.
         "  if ((!skip && !ended)) && [[ $cur == --*=* ]]; then\n"
         "    option=${cur%%=*}\n"
         "    case $option in\n"
         "      (" + joined(allValueOptions(words), "|") + ") skip=1; compset -P '*=' ;;\n"
         "    esac\n"
         "  fi\n"
         "  if ((skip)); then\n"
         "    case $option in\n" +
         caseArm("      ", files, " _files") + caseArm("      ", with(Value::directory), " _files -/") +
         caseArm("      ", with(Value::format), " compadd -- " + joined(words.formats, " ")) +
         caseArm("      ", with(Value::paper), " compadd -- " + joined(words.papers, " ")) +
         caseArm("      ", with(Value::layout), " compadd -- " + joined(words.layouts, " ")) +
         "      (*) _message -e values \"the value of $option\" ;;\n"
         "    esac\n"
         "    return\n"
         "  fi\n"
         "  if ((!ended)) && [[ $cur == -* ]]; then\n" +
         shOptionsCase(words, "    ") +
         "    compadd -- ${=candidates}\n"
         "    return\n"
         "  fi\n"
         "  if [[ -z $command ]]; then\n"
         "    candidates=(" + described + "\n    )\n"
         "    _describe -t commands 'bestiary command' candidates\n"
         "    return\n"
         "  fi\n" +
         shSlotCase(words, "  ") +
         slotWordsCase(words, "  ", [](const std::string& offered) { return "compadd -- " + offered; }) +
         "}\n"
         // Autoloaded from the function path, the file's body runs as the
         // function; sourced, it tells compinit which command it completes.
         "if [[ ${zsh_eval_context[-1]} == loadautofunc ]]; then\n"
         "  _bestiary \"$@\"\n"
         "else\n"
         "  compdef _bestiary bestiary\n"
         "fi\n";
}

// Fish wants the name without its dashes: -o becomes -s o and --seed becomes -l seed. Just these
// two forms fit, since anything longer than two characters is taken to begin with two dashes.
std::string fishOptionFlags(const std::string& option) {
  return option.size() == 2 ? " -s " + option.substr(1) : " -l " + option.substr(2);
}

std::string fishValueFlags(const CompletionWords& words, const std::string& option) {
  const auto found = std::find_if(words.valueOptions.begin(), words.valueOptions.end(),
                                  [&](const CompletionWords::ValueOption& value) { return value.name == option; });
  // An option that is not among valueOptions takes no value and gets no further flags.
  if (found == words.valueOptions.end()) return "";
  switch (found->value) {
    case Value::file:
    case Value::path:
      // -r demands a value and -F allows file names again, which the script's general "complete -c
      // bestiary -f" turns off. The -x used for the other kinds demands a value and offers no
      // files.
      return " -r -F";
    case Value::directory:
      return " -x -a '(__fish_complete_directories)'";
    case Value::format:
      return " -x -a " + fishQuoted(joined(words.formats, " "));
    case Value::paper:
      return " -x -a " + fishQuoted(joined(words.papers, " "));
    case Value::layout:
      return " -x -a " + fishQuoted(joined(words.layouts, " "));
    case Value::none:
      // Leaves the switch for the plain -x below: a value is needed, but there is nothing to
      // suggest.
      break;
  }
  return " -x";
}

// The arms of the switch that gives each command's positional slots, and
// whether its last takes many words.
std::string fishSlotArms(const CompletionWords& words) {
  std::string arms;
  for (const auto& command : words.commands) {
    // A command without positional arguments gets the single slot "-", which keeps the list from
    // being empty when the script indexes it.
    arms += "        case " + command.name + "\n            set slots " +
            (command.positionals.empty() ? std::string("-") : joined(command.positionals, " ")) +
            "\n            set many " + (command.lastTakesMany ? "1" : "0") + "\n";
  }
  return arms;
}

// The functions that tell the completions where the cursor is.
std::string fishPositionFunctions(const CompletionWords& words) {
  // Fish lists start at 1, so the index is the positional count plus 1. With slots SET ENTRY and
  // four arguments before the cursor, index 5 is past the end. If many is 1 it falls back to 2, so
  // ENTRY repeats; if many is 0 a "-" is appended first and the index lands on that, so nothing is
  // offered. The two printed lines become the list at, whose first item is the command and whose
  // second is the slot.
  return "# Two lines: the command before the cursor (- when none yet) and what the\n"
         "# word at the cursor is (COMMAND, SET, ENTRY, HABITAT, CODE, SHELL or -).\n"
         "function __bestiary_at\n"
         "    set -l tokens (commandline -opc)\n"
         "    set -e tokens[1]\n"
         "    set -l command\n"
         "    set -l positional 0\n"
         "    set -l skip 0\n"
         "    set -l ended 0\n"
         "    for word in $tokens\n"
         "        if test $skip = 1\n"
         "            set skip 0\n"
         "        else if test $ended = 0 -a \"$word\" = --\n"
         "            set ended 1\n"
         "        else if test $ended = 0; and string match -qr -- '^-.' $word\n"
         "            contains -- $word " + joined(allValueOptions(words), " ") + "; and set skip 1\n"
         "        else if test -z \"$command\"\n"
         "            set command $word\n"
         "        else\n"
         "            set positional (math $positional + 1)\n"
         "        end\n"
         "    end\n"
         "    if test -z \"$command\"\n"
         "        printf '%s\\n' - COMMAND\n"
         "        return\n"
         "    end\n"
         "    set -l slots -\n"
         "    set -l many 0\n"
         "    switch $command\n" + fishSlotArms(words) +
         "    end\n"
         "    set -l index (math $positional + 1)\n"
         "    if test $index -gt (count $slots)\n"
         "        test $many = 0; and set -a slots -\n"
         "        set index (count $slots)\n"
         "    end\n"
         "    printf '%s\\n' $command $slots[$index]\n"
         "end\n"
         "\n"
         "function __bestiary_command_is\n"
         "    set -l at (__bestiary_at)\n"
         "    test \"$at[1]\" = $argv[1]\n"
         "end\n"
         "\n"
         "function __bestiary_slot_is\n"
         "    set -l at (__bestiary_at)\n"
         "    test \"$at[2]\" = $argv[1]\n"
         "end\n";
}

// A complete line for each command, option and slot's words.
std::string fishCompletions(const CompletionWords& words) {
  std::string lines;
  for (const auto& command : words.commands) {
    lines += "complete -c bestiary -n '__bestiary_slot_is COMMAND' -a " + command.name + " -d " +
             fishQuoted(command.summary) + "\n";
  }
  // These lines carry no condition, so they hold before a command and after it.
  for (const std::string& option : words.optionsAnywhere) {
    lines += "complete -c bestiary" + fishOptionFlags(option) + fishValueFlags(words, option) + "\n";
  }
  for (const std::string& option : words.optionsBeforeCommand) {
    // An option in both lists already has its unconditional line above. Of the present lists,
    // --version and --sets remain.
    if (std::find(words.optionsAnywhere.begin(), words.optionsAnywhere.end(), option) != words.optionsAnywhere.end()) {
      continue;
    }
    // The "-" is what __bestiary_at prints as the command while none has been typed.
    lines += "complete -c bestiary -n '__bestiary_command_is -'" + fishOptionFlags(option) +
             fishValueFlags(words, option) + "\n";
  }
  for (const auto& command : words.commands) {
    for (const std::string& option : command.options) {
      // An option shared by several commands gets a line for each, every one tied to its own
      // command.
      lines += "complete -c bestiary -n '__bestiary_command_is " + command.name + "'" + fishOptionFlags(option) +
               fishValueFlags(words, option) + "\n";
    }
  }
  for (const auto& [slot, offered] : slotWords(words)) {
    lines += "complete -c bestiary -n '__bestiary_slot_is " + slot + "' -a " + fishQuoted(joined(offered, " ")) + "\n";
  }
  return lines;
}

std::string fishScript(const CompletionWords& words) {
  return "# fish completion for bestiary: commands, options, formats, set and\n"
         "# habitat names, and files. Written by `bestiary completion fish`.\n"
         "\n" +
         fishPositionFunctions(words) +
         "\n"
         "# No argument of bestiary is a file unless an option says so.\n"
         "complete -c bestiary -f\n" +
         fishCompletions(words);
}

}  // namespace

// The order of the steps matters: the commands must be complete before the value options are
// gathered, since these are found by going through each command's options.
CompletionWords completionWords() {
  CompletionWords words;
  for (const CommandInfo& info : commandTable()) {
    CompletionWords::CommandWords command{info.name, firstClause(info.summary), {}, {}, info.lastTakesMany};
    for (const char* option : info.options) command.options.emplace_back(option);
    for (const char* positional : info.positionals) command.positionals.emplace_back(positional);
    words.commands.push_back(std::move(command));
  }
  // This list repeats those allowed anywhere, because bash and zsh use it alone while no command
  // has been typed. The fish writer takes the repeated ones out again.
  words.optionsBeforeCommand = {"-h", "--help", "--version", "--seed", "--sets"};
  words.optionsAnywhere = {"-h", "--help", "--seed"};
  // These two are options given before a command, so the search for values starts with them and
  // then adds each command's own.
  std::vector<std::string> named = {"--seed", "--sets"};
  for (const auto& command : words.commands) named.insert(named.end(), command.options.begin(), command.options.end());
  for (const std::string& option : named) {
    const std::optional<std::string> valueName = optionValueName(option);
    const bool listed = std::any_of(words.valueOptions.begin(), words.valueOptions.end(),
                                    [&](const CompletionWords::ValueOption& value) { return value.name == option; });
    // An option without a value name takes no value and is left out. One that turns up again, for
    // instance under a second command, is recorded once, at its first place.
    if (valueName && !listed) words.valueOptions.push_back({option, valueOf(*valueName, option)});
  }
  for (const OutputFormat& format : outputFormats()) words.formats.emplace_back(format.name);
  for (const char* paper : {"a4", "letter"}) {
    // A paper is offered just when paperNamed knows it, so the scripts never suggest a size the
    // program would not find.
    if (paperNamed(paper)) words.papers.emplace_back(paper);
  }
  words.layouts = layoutNames();
  // Set and habitat names pass through plainWords, so a name with a space or a comma is not
  // offered. The other lists go in as they are and must already be plain words.
  words.sets = plainWords(builtInSetNames());
  words.habitats = plainWords(habitatNames());
  words.shells = completionShells();
  return words;
}

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. It must match the names tested in completionScript: a shell added just here would be
// suggested but yield no script.
const std::vector<std::string>& completionShells() {
  static const std::vector<std::string> shells = {"bash", "zsh", "fish"};
  return shells;
}

// The name must match exactly, in small letters: "Bash" gives nullopt, as any unknown shell does,
// and the caller has to deal with that.
std::optional<std::string> completionScript(std::string_view shell, const CompletionWords& words) {
  if (shell == "bash") return bashScript(words);
  if (shell == "zsh") return zshScript(words);
  if (shell == "fish") return fishScript(words);
  return std::nullopt;
}

}  // namespace bestiary::cli
