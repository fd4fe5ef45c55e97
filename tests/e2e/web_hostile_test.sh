#!/usr/bin/env bash
# Hostile traffic against `bestiary serve`, on loopback only: floods of
# header lines, a 1 MB request line, ambiguous lengths, encoded line breaks,
# pipelining, a slowloris of 500 connections beside a normal client, and
# 200,000 mixed requests; memory stays within bounds throughout.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/shell_lib.sh" "$1"
source "$here/serve_lib.sh"
kill_server_at_exit

start_server --seed 1
for part in malformed slowloris flood; do
  timeout 60 python3 "$here/web/hostile_traffic.py" "$part" "$server_base" "$server_pid" || fail "$part"
done
stop_server_within INT 1000
echo "hostile traffic test passed"
