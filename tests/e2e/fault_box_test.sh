#!/usr/bin/env bash
# A fault shows the modal box over the screen; Yes goes on with the box gone,
# No ends the program with the terminal restored. The fault is an export into
# a working directory that no longer exists.
source "$(dirname "$0")/lib.sh" "$1"

# Starts the binary in a directory that is removed under it, and opens the
# export of the first animal of the first habitat.
start_failing_export() {
  mkdir -p "$E2E_WORK/gone"
  e2e_start "cd gone && { \"$E2E_BINARY\"; echo EXITED:\$?; }"
  e2e_wait_for "Q U O R V A N E"
  rmdir "$E2E_WORK/gone"
  e2e_send -l 7
  e2e_send Enter
  e2e_wait_for "Ocean Bottom"
  e2e_send -l 1
  e2e_send Enter
  e2e_wait_for "(P) Export as DOC"
  sheet_title=$(e2e_row 1)
  e2e_send -l p
  e2e_wait_for "Unhandled Error #"
  e2e_wait_for "Continue?"
  e2e_wait_for "[ Yes ]    [ No ]"
}

start_failing_export
# The arrows move the choice and back; Yes goes on: the box is gone and the
# abandoned export leaves the same sheet on the screen.
e2e_send Right
e2e_send Left
e2e_send -l y
e2e_wait_without "Unhandled Error #" 5
e2e_wait_for "(P) Export as DOC" 5
e2e_assert_row 1 "$sheet_title"
e2e_capture | grep -qF "EXITED:" && e2e_fail "Yes ended the program"
e2e_tmux kill-session -t "$E2E_SESSION"
echo "Yes: the box closed and the program went on"

start_failing_export
e2e_send Right
e2e_send Enter
e2e_wait_for "EXITED:"
[[ $(e2e_tmux display-message -p -t "$E2E_SESSION" '#{alternate_on} #{cursor_flag}') == "0 1" ]] ||
  e2e_fail "No left the terminal on the alternate screen or without its cursor"
echo "No: the program ended, the terminal restored"
echo "fault box test passed"
