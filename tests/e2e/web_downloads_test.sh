#!/usr/bin/env bash
# The group and booklet pages of `bestiary serve`: every download equals the
# bytes of the command the page shows, run on the command line. The command
# is read from the page itself, so a page that shows a wrong one fails.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/shell_lib.sh"
source "$here/serve_lib.sh"
kill_server_at_exit
command -v curl >/dev/null || { echo "web downloads test skipped: curl is not installed"; exit 0; }

start_server --seed 42

fetch() { curl -sSL --max-time 20 -o "$2" "$server_base$1" || fail "GET $1"; }

# The one <code> of a page's footer, or after its booklet link, unescaped.
shown_command() {
  sed -n "s|.*$2<code>\\([^<]*\\)</code>.*|\\1|p" "$1" | head -1 | sed 's/&amp;/\&/g'
}

# Runs a shown command ("bestiary ..." ) with this build, its output in $2.
run_shown() {
  local words
  read -r -a words <<<"$1"
  [[ ${words[0]} == bestiary ]] || fail "the page shows [$1], not a bestiary command"
  "$BINARY" "${words[@]:1}" >"$2" 2>err || fail "[$1] failed: $(cat err)"
}

# A booklet's printed cover: from its first page to its first sheet.
printed_cover() {
  python3 -c 'import sys
text = open(sys.argv[1], encoding="utf-8").read()
start = text.find("<section class=\"page\">")
print(text[start:text.find("<section class=\"sheet", start)] if start >= 0 else "")' "$1"
}

checked=0
for group in "set=2&entry=1&size=3" "habitat=5&animal=3" "profile=7A3F21&size=4&paper=letter" "habitat=15&animal=7"; do
  fetch "/group?$group" page.html
  html_command=$(shown_command page.html '<footer class="origin">')
  [[ $html_command == *" --format html --paper "* ]] || fail "/group?$group shows [$html_command]"
  for format in html text markdown json; do
    fetch "/group?$group&format=$format&download=1" web.out
    command=${html_command/ --format html --paper a4/ --format $format}
    command=${command/ --format html --paper letter/ --format $format}
    [[ $format == html ]] && command=$html_command
    command=${command/ --format text/}
    run_shown "$command" cli.out
    cmp -s web.out cli.out || fail "/group?$group&format=$format differs from [$command]"
    ((++checked))
  done
done

# A group's cards: the page the group page links, its HTML download and the
# command in its footer.
for group in "set=2&entry=1&size=3" "profile=7A3F21&size=5&paper=letter" "habitat=15&animal=7"; do
  fetch "/group?$group" page.html
  link=$(sed -n 's|.*<a href="\([^"]*\)">Cards to print</a>.*|\1|p' page.html | sed 's/&amp;/\&/g')
  [[ -n $link ]] || fail "/group?$group links no cards"
  fetch "$link" cards.html
  command=$(shown_command cards.html '<footer class="origin">')
  download=$(sed -n 's|.*<a href="\([^"]*\)" download>HTML</a>.*|\1|p' cards.html | sed 's/&amp;/\&/g')
  [[ $command == *" --layout cards "* && -n $download ]] || fail "$link shows [$command] and download [$download]"
  fetch "$download" web.out
  run_shown "$command" cli.out
  cmp -s web.out cli.out || fail "$download differs from [$command]"
  ((++checked))
done

# A set's or a table's booklet and cards, each linked from its page.
for page in "/set?seed=42&set=3" "/set?seed=42&set=2&paper=letter" "/table?seed=42&habitat=5" \
  "/table?seed=42&habitat=9&paper=letter"; do
  fetch "$page" page.html
  booklet=$(sed -n 's|.*<nav class="booklet" aria-label="Booklet"><a href="\([^"]*\)">Booklet to print</a>.*|\1|p' page.html |
    sed 's/&amp;/\&/g')
  cards=$(sed -n 's|.*<a href="\([^"]*\)">Cards to print</a>.*|\1|p' page.html | sed 's/&amp;/\&/g')
  [[ -n $booklet && -n $cards ]] || fail "$page links no booklet or no cards"
  for link in "$booklet" "$cards"; do
    fetch "$link" booklet.html
    command=$(shown_command booklet.html '<footer class="origin">')
    download=$(sed -n 's|.*<a href="\([^"]*\)" download>HTML</a>.*|\1|p' booklet.html | sed 's/&amp;/\&/g')
    [[ -n $command && -n $download ]] || fail "$link shows no command or no HTML download"
    [[ $link != /cards* || $command == *" --layout cards "* ]] || fail "$link shows [$command]"
    fetch "$download" web.out
    if [[ $command == "bestiary export "* ]]; then
      rm -rf exported
      run_shown "$command --dir exported" names
      cli=$(head -1 names)
    else
      run_shown "$command" cli.out
      cli=cli.out
    fi
    cmp -s web.out "$cli" || fail "$download differs from [$command]"
    if [[ $link == /booklet* ]]; then
      [[ -n $(printed_cover booklet.html) && $(printed_cover booklet.html) == "$(printed_cover web.out)" ]] ||
        fail "$link prints a cover other than its download's: [$(printed_cover booklet.html)]"
    fi
    ((++checked))
  done
done
echo "web downloads test passed: $checked downloads equal their commands' bytes"
