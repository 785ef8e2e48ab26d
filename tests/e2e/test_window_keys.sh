#!/usr/bin/env bash
# The window keys in a real terminal: switching, zoom, the presentation
# window, the clock, scrolling, the window mode and the colour mode, as tmux
# sends them.
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
# The presentation window shows a file of 250 numbered lines.
for i in $(seq 1 250); do printf 'ligne %d\r\n' "$i"; done > "$WORK/course/Guide12.Txt"
type_line "clear; $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

# Scrolling the 250 lines (window 6 has 14 rows): the counter follows the
# bar, and the buffer slides past line 100.
keys Down Down
wait_for '╚══════3═' 5 || fail "Down did not move the bar to line 3"
keys PageDown
wait_for '║ligne 28 ' 5 || fail "PgDn did not show the next page"
screen | grep -q '╚═════28═' || fail "PgDn: counter not on the last row of the page"
for i in 1 2 3 4 5 6 7 8; do keys PageDown; done
wait_for '╚════140═' 5 || fail "PgDn did not slide past line 100"
screen | grep -q '║ligne 127 ' || fail "PgDn after the slide shows the wrong page"
keys End
wait_for '╚════250═' 5 || fail "End did not reach line 250"
screen | grep -q '║ligne 250 ' || fail "End does not show the last line"
keys Home
wait_for '╚══════1═' 5 || fail "Home did not come back to line 1"
screen | grep -q '║ligne 1 ' || fail "Home does not show the first line"

# F6 round the windows: 1, 2, 3, 4, 5, 6.
for n in 1 2 3 4 5 6; do
  keys F6
  wait_for "╔$n " 5 || fail "F6 did not activate window $n"
done
keys S-F6
wait_for '╔5 Fichiers' 5 || fail "Shift-F6 did not go back to window 5"
keys F6
wait_for '╔6 VORTELIAN I' 5 || fail "F6 did not come back to window 6"

# Alt-F3 hides window 6 and activates window 1; F3 brings it back.
keys M-F3
wait_gone 'VORTELIAN I' 5 || fail "Alt-F3 did not close the presentation window"
screen | grep -q '╔1 Algorithme' || fail "window 1 not active after Alt-F3"
keys F3
wait_for '╔6 VORTELIAN I' 5 || fail "F3 did not bring the presentation window back"

# F5: the whole work band, and back.
keys F5
wait_for '^╔6 VORTELIAN I' 5 || fail "F5 did not zoom"
keys F5
wait_for '^│ +╔6 VORTELIAN I' 5 || fail "F5 did not restore"

# F7: the clock until a key.
keys F7
wait_for 'Heure : [0-9]{2}:[0-9]{2}:[0-9]{2}' 5 || fail "no clock"
keys Space
wait_gone 'Heure :' 5 || fail "the clock did not go"

# Ctrl-F5: move the window right twice, then leave with Esc.
keys C-F5
wait_for 'Tailler' 5 || fail "no window-mode hint line"
keys C-Right C-Right
wait_for '^│ {18}╔6 VORTELIAN I' 5 || fail "Ctrl-Right did not move the window"
keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not leave the window mode"

# F8, T and Up: the text of the active window changes colour.
keys F8
wait_for 'C:Contour F:Fond' 5 || fail "no colour-mode hint line"
before=$(tm capture-pane -p -e -t "$SESSION")
keys T Up
wait_colours_changed "$before" 2 || fail "T and Up changed no colour"
keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not leave the colour mode"

quit_with o
echo "ok"
