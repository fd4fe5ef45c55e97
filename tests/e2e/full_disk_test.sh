#!/usr/bin/env bash
# An export onto a full disk says why it failed, and leaves nothing behind.
# Needs a small file system of its own: mounted here when the test runs as
# root, skipped otherwise.
source "$(dirname "$0")/lib.sh" "$1"

mkdir "$E2E_WORK/full"
if ! mount -t tmpfs -o size=64k tmpfs "$E2E_WORK/full" 2>/dev/null; then
  echo "full disk test skipped: cannot mount a small file system here"
  exit 0
fi
# The program's working directory keeps the file system busy until it is gone.
trap 'e2e_tmux kill-server >/dev/null 2>&1; umount -l "$E2E_WORK/full"; rm -rf "$E2E_WORK"' EXIT
dd if=/dev/zero of="$E2E_WORK/full/filler" bs=4096 2>/dev/null

e2e_start "cd full && { \"$E2E_BINARY\"; echo EXITED:\$?; }"
e2e_wait_for "Q U O R V A N E"
e2e_open_allosaurus
e2e_send -l p
e2e_wait_for "Unhandled Error #75"
e2e_wait_for "Path/File access error (No space left on device)"
e2e_send -l y
for _ in $(seq 50); do
  e2e_capture | grep -qF "Unhandled Error" || break
  sleep 0.1
done
e2e_wait_for "(P) Export as DOC"
e2e_capture | grep -qF "Unhandled Error" && e2e_fail "the box stays after Yes"
[[ $(ls -A "$E2E_WORK/full") == filler ]] || e2e_fail "left behind: $(ls -A "$E2E_WORK/full")"
echo "full disk test passed"
