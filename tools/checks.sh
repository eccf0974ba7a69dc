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
