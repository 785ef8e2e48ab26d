#!/usr/bin/env bash
# SIGTSTP from outside, then fg at the login shell: the terminal is given back
# while stopped and the whole screen comes back after fg. The same while a
# course program runs: the program, stopped for reading from the background
# meanwhile, gets the terminal again, and the shell does not stop a second
# time.
source "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$WORK/bin"
cat > "$WORK/bin/M-T-P.Exe" <<FAKE
#!/bin/bash
printf 'Tapez une ligne : '
IFS= read -r line
printf '%s\n' "\$line" > "$WORK/read"
FAKE
chmod +x "$WORK/bin/M-T-P.Exe"

start_pane xterm-256color
# No "; echo $?" after it: the login shell would run it at the first stop.
type_line "clear; PATH=$WORK/bin:\$PATH $VORTELIAN"
pass_splash
shell_pid=$(tm display-message -p -t "$SESSION" '#{pane_pid}')
pid=$(pgrep -P "$shell_pid" vortelian) || fail "no vortelian process"

# -- Stopped in the main loop.
kill -TSTP "$pid"
wait_alternate 0 5 || fail "stopped, the alternate screen is still shown"
wait_for 'Stopped' 5 || fail "the login shell did not see the stop"
type_line fg
wait_alternate 1 5 || fail "after fg, no alternate screen"
wait_for '╔6 VORTELIAN I' 5 || fail "after fg, the screen was not repainted"
keys F6
wait_for '╔1 Algorithme' 5 || fail "after fg, F6 did nothing"

# -- Stopped while a course program waits for a line.
keys M-x
wait_for 'Nom du fichier' 5 || fail "no name box"
type_line somme
wait_text 'Tapez une ligne' 5 || fail "the course program did not ask"
kill -TSTP "$pid"
wait_for 'Stopped' 5 || fail "the login shell did not see the second stop"
child=$(pgrep -P "$pid" -f M-T-P.Exe) || fail "no course program"
# A key wakes the program's read, now from the background: it stops too.
keys Enter
for ((i = 0; i < 100; i++)); do
  [ "$(ps -o stat= -p "$child" | cut -c1)" = T ] && break
  sleep 0.05
done
[ "$(ps -o stat= -p "$child" | cut -c1)" = T ] || fail "the course program did not stop for reading from the background"
type_line "clear; fg"
for ((i = 0; i < 100; i++)); do
  [ "$(ps -o tpgid= -p "$child" | tr -d ' ')" = "$child" ] && break
  sleep 0.05
done
[ "$(ps -o tpgid= -p "$child" | tr -d ' ')" = "$child" ] || fail "after fg, the course program did not get the terminal"
type_line abc
wait_file "$WORK/read" 5 || fail "the course program did not get its line after fg"
[[ "$(cat "$WORK/read")" == *abc ]] || fail "the course program read $(od -c "$WORK/read" | head -2)"
wait_for '╔1 somme.ALG' 5 || fail "not back in the shell after the run"
screen | grep -q 'Stopped' && fail "the shell stopped again after fg"
keys Escape
wait_for 'Voulez-vous' 5 || fail "no quit box after the stops"
keys O
wait_alternate 0 5 || fail "vortelian did not end"
type_line "echo \$? > $WORK/rc"
wait_file "$WORK/rc" 5 || fail "no exit code"
[ "$(cat "$WORK/rc")" = 0 ] || fail "exit code $(cat "$WORK/rc") after the stops"
echo ok
