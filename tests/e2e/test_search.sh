#!/usr/bin/env bash
# Alt-R and Ctrl-L in a real terminal, on a UTF-8 file of 300 lines whose
# matches lie past the 100 lines a window holds, the accented word typed in
# UTF-8.
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
for i in $(seq 1 300); do
  case $i in
    150 | 275) printf 'ligne %d : le côté\r\n' "$i" ;;
    *) printf 'ligne %d\r\n' "$i" ;;
  esac
done > "$WORK/course/Guide12.Txt"
type_line "clear; stty -a > $WORK/before; $VORTELIAN; echo \$? > $WORK/rc; stty -a > $WORK/after"
pass_splash

keys M-r
wait_for 'R e c h e r c h e r' 5 || fail "Alt-R: no prompt"
screen | grep -q 'Introduire la chaine à rechercher' || fail "Alt-R: no hint line"
tm send-keys -t "$SESSION" -l 'côté'
wait_for 'Chaine à rechercher \?côté' 5 || fail "the typed text is not in the field"
keys Enter
wait_for '╚════150═' 5 || fail "Alt-R did not bring line 150 under the bar"
screen | grep -q '║ligne 150 : le côté' || fail "line 150 not shown"
screen | grep -q 'F1:Aide' || fail "no main hint line after Alt-R"

keys C-l
wait_for '╚════275═' 5 || fail "Ctrl-L did not go on to line 275"
keys C-l
wait_for 'Erreur : Fin de fichier' 5 || fail "no end of file after the last match"
keys Enter
wait_for 'F1:Aide' 5 || fail "Enter did not close the error line"
screen | grep -q '╚════275═' || fail "the bar left the last match"

# In another window Ctrl-L has no search to go on with.
keys F6
wait_for '╔1 Algorithme' 5 || fail "F6"
keys C-l
wait_for 'Utiliser préalablement Alt-R' 5 || fail "Ctrl-L in another window"
keys Enter
wait_for 'F1:Aide' 5 || fail "Enter did not close the error line"

quit_with o
diff "$WORK/before" "$WORK/after" || fail "stty settings changed"
echo "ok"
