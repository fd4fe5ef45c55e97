#!/bin/bash
# The shell completions as the install puts them, each tried in its own shell:
# a command, an option, a format, a set name, a habitat name and a file after
# -o. Bash through bash-completion's own loader, fish through its complete -C,
# zsh by pressing Tab in a tmux pane. A shell that is absent is skipped with a
# message (Debian packages bash-completion, zsh, fish).
source "$(dirname "$0")/shell_lib.sh"
BUILD=$(dirname "$BINARY")

# Installed from the build tree under a scratch prefix, as make install does.
PREFIX=$WORK/usr
cmake --install "$BUILD" --prefix "$PREFIX" >install.log 2>&1 || fail "cmake --install: $(cat install.log)"
declare -A INSTALLED=(
  [bash]=$PREFIX/share/bash-completion/completions/bestiary
  [zsh]=$PREFIX/share/zsh/vendor-completions/_bestiary
  [fish]=$PREFIX/share/fish/vendor_completions.d/bestiary.fish
)
for shell in bash zsh fish; do
  run completion "$shell"
  expect_status 0 "completion $shell"
  cmp -s out "${INSTALLED[$shell]}" || fail "the installed $shell completion is not what completion $shell prints"
done

mkdir -p home project/sheets
touch project/monsters.csv project/other.txt
cd project || exit 2
# The installed program on the PATH, as a user has it: fish completes only
# commands that it finds.
export HOME=$WORK/home XDG_DATA_DIRS=$PREFIX/share XDG_CONFIG_HOME=$WORK/home/.config PATH=$PREFIX/bin:$PATH

# Each case: the words up to the cursor (the last is being completed), then
# the one candidate expected (a directory may end in "/").
CASES=(
  "bestiary sh|sheet"
  "bestiary sheet 2 1 --for|--format"
  "bestiary sheet 2 1 --format m|markdown"
  "bestiary export 3 --booklet --layout c|cards"
  "bestiary sheet dino|dinosaurs"
  "bestiary --seed 4 list myth|mythical"
  "bestiary encounter --count 2 tun|tundra"
  "bestiary completion f|fish"
  "bestiary sheet 2 1 -o mon|monsters.csv"
  "bestiary export 2 --dir she|sheets"
  "bestiary --sets mon|monsters.csv"
)

tried=0
is_expected() { [[ $1 == "$2" || $1 == "$2/" ]]; }

# Bash: bash-completion finds the script by the command's name in
# XDG_DATA_DIRS, then its function is called as readline calls it.
if [[ -r /usr/share/bash-completion/bash_completion ]]; then
  bash_candidates() {
    bash --norc --noprofile -c '
      source /usr/share/bash-completion/bash_completion
      __load_completion bestiary || { echo "bash-completion found no bestiary script" >&2; exit 3; }
      registered=$(complete -p bestiary) || exit 3
      function=${registered#*-F }
      function=${function%% *}
      COMP_WORDS=("$@")
      COMP_CWORD=$(($# - 1))
      COMP_LINE="$*"
      COMP_POINT=${#COMP_LINE}
      "$function" bestiary "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
      printf "%s\n" "${COMPREPLY[@]}"
    ' bash "$@"
  }
  for case in "${CASES[@]}"; do
    read -ra words <<<"${case%|*}"
    got=$(bash_candidates "${words[@]}") || fail "bash: ${case%|*}"
    is_expected "$got" "${case#*|}" || fail "bash completes [${case%|*}] to [$got], expected [${case#*|}]"
  done
  # Bash splits --format=m at the "=" into three words.
  got=$(bash_candidates bestiary sheet 2 1 --format = m)
  [[ $got == markdown ]] || fail "bash completes --format=m to [$got]"
  got=$(bash_candidates bestiary sheet 2 1 --format =)
  [[ $got == $'text\ndoc\njson\nmarkdown\nhtml' ]] || fail "bash completes --format= to [$got]"
  tried=$((tried + 1))
else
  echo "bash part skipped: bash-completion is not installed"
fi

# Fish: its completion loader finds the script in vendor_completions.d.
if command -v fish >/dev/null; then
  for case in "${CASES[@]}"; do
    got=$(fish -c 'complete -C $argv[1]' "${case%|*}" | cut -f1)
    is_expected "$got" "${case#*|}" || fail "fish completes [${case%|*}] to [$got], expected [${case#*|}]"
  done
  got=$(fish -c 'complete -C $argv[1]' "bestiary sheet 2 1 --format=m" | cut -f1)
  [[ $got == --format=markdown ]] || fail "fish completes --format=m to [$got]"
  tried=$((tried + 1))
else
  echo "fish part skipped: fish is not installed"
fi

# Zsh: an interactive zsh in a tmux pane, its completion system started with
# the vendor directory in the function path; Tab completes the line.
if command -v zsh >/dev/null; then
  SOCKET="bestiary-completion-$$-$RANDOM"
  zsh_tmux() { tmux -L "$SOCKET" -f /dev/null "$@"; }
  trap 'zsh_tmux kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT
  cat >"$HOME/.zshrc" <<ZSHRC
PS1='zsh> '
fpath=($PREFIX/share/zsh/vendor-completions \$fpath)
autoload -Uz compinit && compinit -u -d $WORK/zcompdump
ZSHRC
  zsh_tmux new-session -d -s zsh -x 100 -y 25 "cd '$PWD' && env HOME='$HOME' ZDOTDIR='$HOME' TERM=screen zsh -i" ||
    fail "cannot start zsh in tmux"
  # The pane's last prompt line, without its trailing blanks.
  zsh_line() { zsh_tmux capture-pane -p -t zsh | grep '^zsh>' | tail -n 1 | sed 's/ *$//'; }
  # Waits at most 10 s for the prompt line to hold the text; prints the line.
  zsh_line_with() {
    local deadline=$((SECONDS + 10)) line
    while ((SECONDS <= deadline)); do
      line=$(zsh_line)
      [[ $line == *"$1"* ]] && break
      sleep 0.2
    done
    echo "$line"
    [[ $line == *"$1"* ]]
  }
  zsh_line_with 'zsh>' >/dev/null || fail "zsh shows no prompt: $(zsh_tmux capture-pane -p -t zsh)"
  for case in "${CASES[@]}"; do
    line=${case%|*}
    expected="$(echo "$line" | sed 's/[^ ]*$//')${case#*|}"
    zsh_tmux send-keys -t zsh -l "$line"
    zsh_tmux send-keys -t zsh Tab
    got=$(zsh_line_with "$expected") || fail "zsh completes [$line] to [$got], expected [$expected]"
    # An empty line again before the next case.
    zsh_tmux send-keys -t zsh C-u
    for _ in $(seq 50); do
      [[ $(zsh_line) == 'zsh>' ]] && break
      sleep 0.1
    done
  done
  # Zsh keeps --format=m one word.
  zsh_tmux send-keys -t zsh -l "bestiary sheet 2 1 --format=m"
  zsh_tmux send-keys -t zsh Tab
  got=$(zsh_line_with "--format=markdown") || fail "zsh completes --format=m to [$got]"
  tried=$((tried + 1))
else
  echo "zsh part skipped: zsh is not installed"
fi

echo "completions tried in $tried of 3 shells"
