# Starting and stopping `bestiary serve` in the end-to-end tests; source it
# after shell_lib.sh. The server searches its own free port.

server_pid=""
server_base=""
# Starts the server with the arguments given; sets server_pid and server_base
# (http://HOST:PORT) once it says where to look.
start_server() {
  "$BINARY" serve "$@" >"$WORK/server.out" 2>"$WORK/server.err" &
  server_pid=$!
  for _ in $(seq 100); do
    grep -q '^Open http://' "$WORK/server.out" && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  server_base=$(sed -n 's|^Open \(http://.*\)/$|\1|p' "$WORK/server.out")
  [[ -n $server_base ]] || fail "the server did not start: $(cat "$WORK/server.out" "$WORK/server.err")"
}

# Whether the process has ended (gone, or a zombie waiting for its status).
process_ended() {
  [[ ! -e /proc/$1/stat ]] || [[ $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) == Z ]]
}

# Sends the signal and fails unless the server ends within the milliseconds
# given with status 0; prints how long it took.
stop_server_within() {
  local signal=$1 limit_ms=$2 began ended took status
  began=$EPOCHREALTIME
  kill "-$signal" "$server_pid"
  for _ in $(seq 300); do
    process_ended "$server_pid" && break
    sleep 0.01
  done
  ended=$EPOCHREALTIME
  took=$(( (${ended/./} - ${began/./}) / 1000 ))
  process_ended "$server_pid" || { kill -KILL "$server_pid"; fail "the server still ran 3 s after SIG$signal"; }
  wait "$server_pid"
  status=$?
  server_pid=""
  [[ $status == 0 ]] || fail "the server exited with $status after SIG$signal: $(cat "$WORK/server.err")"
  (( took < limit_ms )) || fail "the server took $took ms to stop after SIG$signal (limit $limit_ms ms)"
  echo "SIG$signal: stopped in $took ms"
}

kill_server_at_exit() {
  trap '[[ -n $server_pid ]] && kill -KILL "$server_pid" 2>/dev/null; rm -rf "$WORK"' EXIT
}
