#!/usr/bin/env bash
# Every signal that ends the program leaves the terminal as it found it: the
# same tty modes, the normal screen, a visible cursor.
source "$(dirname "$0")/lib.sh" "$1"

# Runs the binary between two snapshots of the tty modes, ends it with the
# given action while the menu shows, and checks the exit status and the modes.
check_ending() {
  local name=$1 action=$2 expected_status=$3
  rm -f "$E2E_WORK/before" "$E2E_WORK/after"
  e2e_start "stty -g > before; \"$E2E_BINARY\"; echo EXITED:\$?; stty -g > after"
  e2e_wait_for "Q U O R V A N E"
  local pid
  pid=$(e2e_binary_pid)
  [[ -n $pid ]] || e2e_fail "$name: no process found"
  case $action in
    key:*) e2e_send "${action#key:}" ;;
    *) kill "-$action" "$pid" ;;
  esac
  e2e_expect_restored "$name" "$expected_status" "$pid"
  e2e_end_server
  echo "$name: restored, status $expected_status"
}

check_ending SIGTERM TERM 143
check_ending SIGHUP HUP 129
check_ending SIGINT key:C-c 130
# A crash takes the default action (the shell reports 128 + signal) after
# restoring the terminal.
check_ending SIGSEGV SEGV 139
check_ending SIGABRT ABRT 134
echo "signals test passed"
