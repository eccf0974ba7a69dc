# Shared by the scripts that test a built program from outside: source it, then
#   check "what is checked" COMMAND...   counts and prints one result line ("ok: ..." or "FEHLER: ...");
#   eventually SECONDS COMMAND...        waits up to SECONDS for the command to succeed.
# The calling script ends with: echo "$passed passed, $failed failed".
passed=0 failed=0
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FEHLER: $what"
  fi
}
eventually() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}
# Starts openbox on the display $1, as the window manager of a player's desktop reads the windows' class and
# icon; sets window_manager_pid (for the caller's cleanup) and returns once openbox manages the display.
window_manager_pid=""
start_window_manager() {
  DISPLAY="$1" openbox >/dev/null 2>&1 </dev/null &
  window_manager_pid=$!
  managed() { DISPLAY="$1" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  eventually 10 managed "$1"
}
# Whether the window manager on $DISPLAY manages the window $1 (openbox lists it in _NET_CLIENT_LIST).
managed_by_window_manager() {
  xprop -root -notype _NET_CLIENT_LIST 2>/dev/null | grep -qiE "[ ,#]0x0*$(printf '%x' "$1")(,|$)"
}
