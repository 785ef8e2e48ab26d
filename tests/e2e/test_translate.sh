#!/usr/bin/env bash
# Traduire (Alt-P): SOMME.ALG translated by the real M-T-P.Exe, NOM.py shown
# in window 1 under its name, searched there; a NOM.py of the student's is
# left alone and window 1 then shows why.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
[ -x "$BIN/M-T-P.Exe" ] || fail "M-T-P.Exe not built"

start_pane xterm-256color
type_line "clear; PATH=$BIN:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

keys M-p
wait_for 'T  R  A  D  U  C  T  I  O  N' 5 || fail "no prompt for Traduire"
tm send-keys -t "$SESSION" -l "somme"
keys Enter
wait_for 'traduit en Python dans somme.py' 10 || fail "no word of the translation on the terminal"
keys Enter
wait_for '╔1 somme.py' 5 || fail "window 1 not showing somme.py"
screen | grep -q '║# Traduit de somme.ALG par M-T-P.Exe' || fail "window 1 does not show the translation"
head -1 "$WORK/course/somme.py" | grep -q '^# Traduit de somme.ALG par M-T-P.Exe' || fail "no somme.py beside SOMME.ALG"
# The search of the active window goes through the translation.
keys M-r
wait_for 'Introduire la chaine' 5 || fail "no search prompt"
tm send-keys -t "$SESSION" -l 'for i in range'
keys Enter
wait_for '║ *for i in range\(1, n \+ 1\):' 5 || fail "the search did not bring the POUR under the bar"

# The chosen file is translated again without a prompt; a file of the
# student's under that name is kept, and window 1 says so.
printf 'print("le mien")\n' > "$WORK/course/somme.py"
keys M-p
wait_for "somme.py existe et n'est pas une traduction" 10 || fail "no word of the file left alone"
keys Enter
wait_for '╔1 somme.ALG' 5 || fail "window 1 not showing the listing"
screen | grep -q "somme.py existe et n'est pas une traduction" || fail "the listing does not say why"
[ "$(cat "$WORK/course/somme.py")" = 'print("le mien")' ] || fail "the student's somme.py was changed"
quit_with O
echo ok
