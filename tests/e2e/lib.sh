# Helpers of the end-to-end tests: the real vortelian in a tmux pane.
# Usage in a test: source lib.sh "$@"  (arguments: path of vortelian, demo folder)
set -euo pipefail

VORTELIAN=$(realpath "$1")
DEMO=$(realpath "$2")
# The test runner gives every test a TMPDIR of its own; the program in the
# pane gets it too, so that its scratch files are looked for only there.
export TMPDIR=${TMPDIR:-/tmp}
WORK=$(mktemp -d "$TMPDIR/vortelian-e2e-XXXXXX")
SOCK="vt-e2e-$$"
SESSION=e2e
export LC_ALL=C.UTF-8 2>/dev/null || true

tm() { tmux -u -L "$SOCK" -f /dev/null "$@"; }

cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  # The pane's processes may still be going away; what they leave is no
  # failure of the test.
  rm -rf "$WORK" 2>/dev/null || { sleep 0.5; rm -rf "$WORK" 2>/dev/null; } || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  tm capture-pane -p -t "$SESSION" >&2 2>/dev/null || true
  exit 1
}

# Starts a shell in a new 100 x 30 pane with the course folder as its
# directory and TERM as given (default xterm-256color).
start_pane() {
  local term=${1:-xterm-256color}
  cp -r "$DEMO" "$WORK/course"
  tm new-session -d -s "$SESSION" -x 100 -y 30 -c "$WORK/course" \
     "env -i PATH=/usr/bin:/bin HOME=$WORK TMPDIR=$TMPDIR HISTFILE=/dev/null TERM=$term LC_ALL=C.UTF-8 bash --norc --noprofile -i"
  tm set-option -g status off >/dev/null
  wait_for '[$#]$' 10 || true  # capture-pane drops the blank after the prompt
}

screen() { tm capture-pane -p -t "$SESSION"; }

# wait_for REGEX [seconds]: polls the pane until a line matches.
wait_for() {
  local re=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    if screen | grep -qE -- "$re"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# wait_text TEXT [seconds]: polls until a line holds TEXT, taken literally.
wait_text() {
  local text=$1 limit=${2:-5} i
  for ((i = 0; i < limit * 20; i++)); do
    if screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# 1 while the pane shows the alternate screen, else 0.
alternate() { tm display-message -p -t "$SESSION" '#{alternate_on}'; }

# wait_alternate 0|1 [seconds]: polls until the pane shows the normal (0) or
# the alternate (1) screen: a course program has the terminal once the
# normal screen is shown.
wait_alternate() {
  local want=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    [ "$(alternate)" = "$want" ] && return 0
    sleep 0.05
  done
  return 1
}

# expect_restored_terminal SECONDS: after the shell has ended, the terminal
# settings saved in $WORK/before equal those in $WORK/after, the normal
# screen is back and the login shell prompts again.
expect_restored_terminal() {
  local limit=$1
  wait_file "$WORK/after" "$limit" || fail "no terminal settings after the end"
  [ "$(cat "$WORK/before")" = "$(cat "$WORK/after")" ] || fail "stty settings changed"
  wait_alternate 0 5 || fail "the alternate screen is still on"
  wait_for '[$#]$' 5 || fail "no shell prompt after the end"
}

# wait_gone REGEX [seconds]: polls until no line matches.
wait_gone() {
  local re=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    if ! screen | grep -qE -- "$re"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# settled REGEX [seconds]: polls until a line matches REGEX and two captures
# in a row agree, then prints the screen (with its blank rows, ended by a
# line "."): a capture taken while a repaint still comes in is not the whole
# screen.
settled() {
  local re=$1 limit=${2:-10} i last="" now
  for ((i = 0; i < limit * 20; i++)); do
    now=$(screen; echo .)
    if [ "$now" = "$last" ] && grep -qE -- "$re" <<< "$now"; then
      printf '%s\n' "$now"
      return 0
    fi
    last=$now
    sleep 0.05
  done
  return 1
}

# wait_screen EXPECTED [seconds]: polls until two captures in a row are
# EXPECTED, as settled prints it.
wait_screen() {
  local want=$1 limit=${2:-5} i seen=0
  for ((i = 0; i < limit * 20; i++)); do
    if [ "$(screen; echo .)" = "$want" ]; then
      seen=$((seen + 1))
      [ "$seen" -ge 2 ] && return 0
    else
      seen=0
    fi
    sleep 0.05
  done
  return 1
}

# wait_colours_changed BEFORE [seconds]: polls until the screen with its
# colours (capture-pane -e) differs from BEFORE.
wait_colours_changed() {
  local before=$1 limit=${2:-2} i
  for ((i = 0; i < limit * 20; i++)); do
    [ "$(tm capture-pane -p -e -t "$SESSION")" != "$before" ] && return 0
    sleep 0.05
  done
  return 1
}

keys() { tm send-keys -t "$SESSION" "$@"; }
type_line() { tm send-keys -t "$SESSION" -l "$1"; tm send-keys -t "$SESSION" Enter; }

# wait_file FILE [seconds]
wait_file() {
  local f=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    [ -s "$f" ] && return 0
    sleep 0.05
  done
  return 1
}

# pass_splash: the splash, a key, the six windows with window 6 on top.
pass_splash() {
  wait_for 'Appuyer sur une touche' 10 || fail "no splash"
  keys Space
  wait_for '╔6 VORTELIAN I' 5 || fail "no windows"
}

# quit_with KEY [what]: Esc, the quit box, KEY ("O" or "o"); the program must
# end with exit code 0, written by the pane's shell into $WORK/rc.
quit_with() {
  local key=$1 what=${2:-}
  keys Escape
  wait_for 'Voulez-vous' 5 || fail "${what}no quit box"
  keys "$key"
  wait_file "$WORK/rc" 10 || fail "${what}vortelian did not end"
  [ "$(cat "$WORK/rc")" = 0 ] || fail "${what}exit code $(cat "$WORK/rc")"
}
