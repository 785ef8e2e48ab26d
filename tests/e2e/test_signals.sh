#!/usr/bin/env bash
# kill -TERM, -HUP and -QUIT while the environment runs: the terminal comes back
# as it was.
source "$(dirname "$0")/lib.sh" "$@"

for sig in TERM HUP QUIT; do
  start_pane xterm-256color
  type_line "clear; echo AVANT-LE-DEPART; stty -a > $WORK/before"
  wait_for AVANT-LE-DEPART || fail "shell did not start"
  type_line "ulimit -c 0; $VORTELIAN; stty -a > $WORK/after"
  wait_for 'Appuyer sur une touche' 10 || fail "$sig: no splash"
  keys Space
  wait_for '6 VORTELIAN I' 5 || fail "$sig: no windows"
  shell_pid=$(tm display-message -p -t "$SESSION" '#{pane_pid}')
  pid=$(pgrep -P "$shell_pid" vortelian) || fail "$sig: no vortelian process"
  kill -"$sig" "$pid"
  wait_file "$WORK/after" 10 || fail "$sig: vortelian did not end"
  diff "$WORK/before" "$WORK/after" || fail "$sig: stty settings changed"
  wait_for AVANT-LE-DEPART 5 || fail "$sig: the normal screen was not restored"
  tm kill-server
  rm -rf "$WORK/course" "$WORK/before" "$WORK/after"
done
echo "ok"
