#!/usr/bin/env bash
# Alt with a digit stands for the F-key of that number, in every mode, as a
# real terminal sends it (Esc then the digit).
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
type_line "clear; $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

keys M-1
wait_for ' A I D E ' 5 || fail "Alt-1 did not open the help"
keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not leave the help"

keys M-0
wait_for 'Choisir une option avec la lettre en majuscule' 5 || fail "Alt-0 did not open the menu"
keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not close the menu"

keys M-6
wait_for '╔1 Algorithme' 5 || fail "Alt-6 did not go to the next window"

# Inside the window mode: Alt-0 opens the menu, Esc comes back to the mode.
keys C-F5
wait_for 'Tailler' 5 || fail "no window mode"
keys M-0
wait_for 'Choisir une option' 5 || fail "Alt-0 in the window mode"
keys Escape
wait_for 'Tailler' 5 || fail "not back in the window mode"
keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not leave the window mode"

quit_with o
echo "ok"
