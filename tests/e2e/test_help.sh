#!/usr/bin/env bash
# F1 in a real terminal: the two help pages turned with S and P, Esc back to
# the very screen it covered, and the help from inside the window and colour
# modes, which come back with their own hint lines.
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
type_line "clear; $VORTELIAN; echo \$? > $WORK/rc"
pass_splash
wait_for 'F1:Aide' 5 || fail "no hint line"
before=$(settled '^F1:Aide' 5) || fail "the windows did not settle"

keys F1
wait_for '^╔═+ A I D E ═+╗$' 5 || fail "F1: no help frame"
screen | grep -qE '^║ {4}F1 {5}Cet écran - F7 Heure système - AltF3/F3 Ferme/Réouvre Présentation║$' \
  || fail "page 1: the row of F1, F7 and F3"
screen | grep -qE '^║ +Fenetres {6}↑↓→← {13}Agrandir/Rétrécir +║$' || fail "page 1: the arrows"
screen | grep -qF "║    *** Appuyer sur 'S' pour avoir la suite ou ESC pour quitter ***" \
  || fail "page 1: no last line"
screen | grep -qE '^╚═{77}╝$' || fail "the frame does not end at column 79 of row 25"
screen | grep -q 'F1:Aide' && fail "the help does not cover the hint line"

keys S
wait_for 'Quelques raccourcis très utiles :' 5 || fail "S did not turn to page 2"
screen | grep -qE '^║ {4}Alt - S {5}Simuler le fichier en cours +║$' || fail "page 2: Alt - S"
screen | grep -qF "║  *** Appuyer sur 'P' pour avoir l'ecran précédent ou ESC pour quitter ***" \
  || fail "page 2: no last line"
keys P
wait_for "Appuyer sur 'S' pour avoir la suite" 5 || fail "P did not turn back to page 1"

keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not leave the help"
wait_screen "$before" 2 || {
  diff <(printf '%s\n' "$before") <(screen; echo .) >&2
  fail "the six windows and the hint line are not as before F1"
}

# Ctrl-F5, then F1: Esc leaves the help, not the mode.
keys C-F5
wait_for 'Tailler' 5 || fail "no window-mode hint line"
keys F1
wait_for ' A I D E ' 5 || fail "F1 in the window mode: no help"
keys Escape
wait_for '↑↓↔:Tailler' 5 || fail "the window mode's hint line did not come back"
wait_for '╔6 VORTELIAN I' 5 || fail "the windows did not come back in the window mode"
keys C-Right
wait_for '^│ {17}╔6 VORTELIAN I' 5 || fail "the window mode did not go on after the help"
keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not leave the window mode"

# F8, then F1: back with the colour mode's hint line.
keys F8
wait_for 'C:Contour F:Fond' 5 || fail "no colour-mode hint line"
keys F1
wait_for ' A I D E ' 5 || fail "F1 in the colour mode: no help"
keys Escape
wait_for 'C:Contour F:Fond' 5 || fail "the colour mode's hint line did not come back"
wait_for '╔6 VORTELIAN I' 5 || fail "the windows did not come back in the colour mode"
keys Escape
wait_for 'F1:Aide' 5 || fail "Esc did not leave the colour mode"

quit_with o
echo "ok"
