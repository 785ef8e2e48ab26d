#!/usr/bin/env bash
# The tool commands in a real terminal, with a stand-in course program on
# PATH: the file-name prompt typed and picked, the terminal handed over to the
# program and taken back, the windows reloaded from what it left; the mask;
# a missing program's error line.
source "$(dirname "$0")/lib.sh" "$@"

FAKE="$(dirname "$VORTELIAN")/fake_tool"
mkdir -p "$WORK/bin" "$WORK/leaves"
cp "$FAKE" "$WORK/bin/M-T-P.Exe"
printf '001 ALGORITHME Somme\r\n002 DEBUT\r\n' > "$WORK/leaves/Fcompil.Vtn"
printf 'n = 5\r\n' > "$WORK/leaves/Donnees.Vtn"
printf 'La somme vaut 15\r\n' > "$WORK/leaves/Resultats.Vtn"
printf '007s <- 15\r\n' > "$WORK/leaves/Simulation.Vtn"

start_pane xterm-256color
type_line "stty -a > $WORK/stty.before"
wait_file "$WORK/stty.before" 5 || fail "no stty before"
type_line "clear; PATH=$WORK/bin:\$PATH FAKE_TOOL_FILES=$WORK/leaves FAKE_TOOL_LOG=$WORK/log FAKE_TOOL_READ=1 FAKE_TOOL_OUTPUT=\$'\\e[0m\\e[2J\\e[?25l\\e[45mgarbage' $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

# Alt-S, the name typed: the program gets the terminal in its ordinary state.
keys M-s
wait_for 'S  I  M  U  L  A  T  I  O  N' 5 || fail "no prompt for Simuler"
wait_for '║Nom du fichier : \?' 5 || fail "no name box"
tm send-keys -t "$SESSION" -l "somme"
wait_for 'Nom du fichier : \?somme' 5 || fail "typed name not shown"
keys Enter
wait_for 'Tapez une ligne' 5 || fail "the course program did not get the terminal"
type_line "bonjour"
wait_for '╔1 somme.ALG' 5 || fail "window 1 not active with the algorithm's name"
keys M-F3  # the presentation window covers the results
wait_gone 'VORTELIAN I' 5 || fail "Alt-F3 did not close the presentation window"
screen | grep -q 'ALGORITHME Somme' || fail "listing not shown"
screen | grep -q 's <- 15' || fail "trace not shown"
keys F6  # window 4 covers windows 2 and 3: bring them up
wait_for 'n = 5' 5 || fail "data not shown"
keys F6
wait_for 'La somme vaut 15' 5 || fail "results not shown"
screen | grep -q 'garbage' && fail "the program's output was left on the screen"
grep -qx 'arg=somme.ALG' "$WORK/log" || fail "the file did not reach the program"
grep -qx 'arg=S' "$WORK/log" || fail "no S in the tail"
grep -qx 'icanon=1 echo=1' "$WORK/log" || fail "the program did not get a cooked terminal"
grep -qx 'read=bonjour' "$WORK/log" || fail "the typed line did not reach the program"
grep -qx 'sigint=default' "$WORK/log" || fail "Ctrl-C would not reach the program"

# Alt-M: a mask that matches nothing, then one that does.
keys M-m
wait_for 'F  I  C  H  I  E  R  S' 5 || fail "no mask prompt"
tm send-keys -t "$SESSION" -l "*.pas"
keys Enter
wait_for 'Aucun fichier \( revoir votre masque\)' 5 || fail "no error 9"
keys Enter
wait_gone 'Aucun fichier' 5 || fail "the error line stayed"
keys M-m
wait_for 'M a s q u e' 5 || fail "no mask prompt again"
tm send-keys -t "$SESSION" -l "*.*"
keys Enter
keys F6 F6  # window 5 comes up
wait_for '╔5 Fichiers' 5 || fail "window 5 not active"
wait_for 'Guide12.Txt' 5 || fail "the new list is not in window 5"

# Alt-X now asks again (the mask emptied the name); F3 picks from the list.
keys M-x
wait_for 'E  X  E  C  U  T  I  O  N' 5 || fail "no prompt after a new mask"
keys F3
# The list is of the current folder: the name stays relative.
wait_for 'Nom du fichier : \?ARRANGER\.ALG ' 5 || fail "F3 did not show the first name"
keys Down
keys Enter
wait_for 'Tapez une ligne' 5 || fail "the picked file did not run"
type_line ""
wait_for '╔1 ' 5 || fail "no windows after the run"
grep -qx "arg=Algorithme.Vtn" "$WORK/log" || fail "the picked name did not reach the program"
grep -qx 'arg=N' "$WORK/log" || fail "no N in the tail"
wait_gone '4 Simulation' 5 || fail "window 4 still shown after eXécuter"

# Alt-O: Space sets the full trace to NON, Enter keeps it; the next
# simulation gets it.
keys M-o
wait_for 'Trace complète +: OUI' 5 || fail "no options dialog"
keys Space
wait_for 'Limite des boucles +:   3' 5 || fail "Space did not show the loop limit"
keys Enter
wait_gone 'Trace complète' 5 || fail "the options dialog stayed"
: > "$WORK/log"
keys M-s
wait_for 'Tapez une ligne' 5 || fail "Alt-S did not run the program"
type_line ""
wait_file "$WORK/log" 5 || fail "no log"
wait_for '╔1 ' 5 || fail "no windows after the run"
grep -qx 'arg=NON' "$WORK/log" || fail "the options did not reach the program"

# Ctrl-C while the course program waits stops the program, not the shell.
keys M-s
wait_for 'Tapez une ligne' 5 || fail "Alt-S did not run the program"
keys C-c
wait_for '╔1 ' 5 || fail "the shell did not come back after Ctrl-C"
keys F6
wait_for '╔2 ' 5 || fail "the shell does not answer after Ctrl-C"

# A missing course program: its message on the error line. A file is
# chosen, so Alt-A asks for no name and goes straight to Indent.Exe.
keys M-a
wait_for 'Fichier non trouv' 5 || fail "no error line for a missing Indent.Exe"
keys Enter
wait_gone 'Fichier non trouv' 5 || fail "the error line stayed"

quit_with O
type_line "stty -a > $WORK/stty.after"
wait_file "$WORK/stty.after" 5 || fail "no stty after"
diff "$WORK/stty.before" "$WORK/stty.after" >/dev/null || fail "terminal settings changed"
echo "ok"
