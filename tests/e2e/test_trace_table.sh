#!/usr/bin/env bash
# The replay's table of values (F4) and its step back (Shift-F9), on a trace
# of the real M-T-P.Exe; Alt-9 stands for F9.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
[ -x "$BIN/M-T-P.Exe" ] || fail "M-T-P.Exe not built"
C=$WORK/course
start_pane xterm-256color
cat > "$C/SUIVI.ALG" <<'EOF2'
ALGORITHME Suivi
VAR
   n, i, s : ENTIER
DEBUT
   LIRE(n)
   s <- 0
   POUR i <- 1 A n FAIRE
      s <- s + i
   FINPOUR
   ECRIRE(s)
FIN
EOF2
type_line "clear; stty -g > $WORK/before; PATH=$BIN:\$PATH $VORTELIAN; echo \$? > $WORK/rc; stty -g > $WORK/after"
pass_splash
keys M-s
wait_for 'Nom du fichier' 5 || fail "no prompt for Simuler"
tm send-keys -t "$SESSION" -l suivi
keys Enter
wait_alternate 0 10 || fail "the simulation did not get the terminal"
type_line 3
wait_for "Fin de l'exécution" 10 || fail "the simulation did not end"
keys Enter
wait_for '╔1 suivi.ALG' 5 || fail "window 1 not active after the simulation"

keys M-t
wait_for '^F9:Pas' 5 || fail "no replay"
keys F9 F9 F9 F9
keys F4
wait_for '^╔4 Ligne╤═n' 5 || fail "F4: no header of the table in window 4's frame"
screen | grep -qE '^║ +[0-9]+│ 3 +►0' || fail "F4: no row with s set to 0 and marked"
# Window 4's counter is the table's row count: one row for each step that
# changed a value.
wait_for '^╚═+3═' 5 || fail "F4: the table does not end on its third row"
keys M-9
wait_for '^╚═+4═' 5 || fail "Alt-9 did not step with the table shown"
screen | grep -qE '^║ +8│ 3 +►1 +1' || fail "the fourth row is not s changed to 1"
lines=$(wc -l < "$C/Sim.Vtn")
keys S-F9
wait_for '^╚═+3═' 5 || fail "Shift-F9 did not go back one step"
screen | grep -qE '^║ +8│' && fail "Shift-F9 still shows the fourth row"
screen | grep -qE '^└─═+7─' || fail "Shift-F9 did not bring window 1 back to line 7"
keys F9
wait_for '^╚═+4═' 5 || fail "F9 did not come forward again"
[ "$(wc -l < "$C/Sim.Vtn")" = "$lines" ] || fail "F9 after Shift-F9 replayed lines again"
keys F4
wait_for '^╔4 Simulation' 5 || fail "F4 did not give back the lines"
keys Escape
wait_for 'Arrêt simulation' 5 || fail "no box after Esc"
keys Escape
wait_for 'F1:Aide' 5 || fail "not back in the main loop"
ls "$TMPDIR" | grep -q "vortelian-suivi" && fail "the table's scratch file is left behind"

quit_with o
diff "$WORK/before" "$WORK/after" || fail "stty settings changed"

# A replay ended by a signal leaves the terminal as it was, and no file.
rm -f "$WORK/rc" "$WORK/after"
type_line "clear; PATH=$BIN:\$PATH $VORTELIAN; stty -g > $WORK/after"
pass_splash
keys M-s
wait_for 'Nom du fichier' 5 || fail "no prompt for Simuler (second run)"
tm send-keys -t "$SESSION" -l suivi
keys Enter
wait_alternate 0 10 || fail "the second simulation did not get the terminal"
type_line 3
wait_for "Fin de l'exécution" 10 || fail "the second simulation did not end"
keys Enter
wait_for '╔1 suivi.ALG' 5 || fail "window 1 not active after the second simulation"
keys M-t
wait_for '^F9:Pas' 5 || fail "no second replay"
keys F9 F4
wait_for '^╔4 Ligne╤' 5 || fail "F4: no table in the second replay"
shell_pid=$(tm display-message -p -t "$SESSION" '#{pane_pid}')
pid=$(pgrep -P "$shell_pid" vortelian) || fail "no vortelian process"
kill -TERM "$pid"
wait_file "$WORK/after" 10 || fail "vortelian did not end on SIGTERM"
ls "$TMPDIR" | grep -q "vortelian-suivi" && fail "SIGTERM left a scratch file behind"
diff "$WORK/before" "$WORK/after" || fail "stty settings changed after SIGTERM"
echo "ok"
