#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a request to enlarge it; once large
# enough the screen comes back whole, also in the middle of the run.
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
tm resize-window -t "$SESSION" -x 70 -y 20
type_line "clear; $VORTELIAN; echo \$? > $WORK/rc"
wait_for 'Agrandissez le terminal' 10 || fail "no request to enlarge a 70 x 20 terminal"
tm resize-window -t "$SESSION" -x 100 -y 30
wait_for 'Appuyer sur une touche' 10 || fail "no splash once the terminal is large enough"
keys Space
wait_for '╔6 VORTELIAN I' 5 || fail "no windows"
s=$(screen)

tm resize-window -t "$SESSION" -x 60 -y 30
wait_for 'Agrandissez le terminal' 5 || fail "no request after shrinking in the run"
keys Escape  # dropped while the terminal is too small
sleep 0.3
tm resize-window -t "$SESSION" -x 100 -y 30
wait_for '╔6 VORTELIAN I' 5 || fail "the windows did not come back"
[ "$(screen)" = "$s" ] || fail "the screen after the resize differs from before"

quit_with O
echo "ok"
