#!/usr/bin/env bash
# The table of values (F4) on a real simulation with calls: a swap through
# E/S parameters and a fill through S v land on the caller's columns; a
# procedure's local is shown while its call runs, then emptied; a recursive
# function's local is each call's own; Right brings the columns past the
# frame, their names with them.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
[ -x "$BIN/M-T-P.Exe" ] || fail "M-T-P.Exe not built"
C=$WORK/course
start_pane xterm-256color
cat > "$C/APPELS.ALG" <<'EOF2'
ALGORITHME Appels
VAR a, b, n : ENTIER
    t : TABLEAU[1..3] DE ENTIER
PROCEDURE Echanger(E/S x, y : ENTIER)
VAR z : ENTIER
DEBUT
  z <- x
  x <- y
  y <- z
FIN
PROCEDURE Remplir(S v : TABLEAU[1..3] DE ENTIER)
VAR i : ENTIER
DEBUT
  POUR i <- 1 A 3 FAIRE
    v[i] <- i * 10
  FINPOUR
  Echanger(v[1], v[3])
FIN
FONCTION Fact(n : ENTIER) : ENTIER
VAR r : ENTIER
DEBUT
  SI n <= 1 ALORS
    r <- 1
  SINON
    r <- n * Fact(n - 1)
  FINSI
  RETOURNER r
FIN
DEBUT
  a <- 5
  b <- 99999
  Echanger(a, b)
  Remplir(t)
  n <- Fact(3)
  ECRIRE(a, b, n, t[1])
FIN
EOF2
type_line "clear; PATH=$BIN:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
pass_splash
keys M-s
wait_for 'Nom du fichier' 5 || fail "no prompt for Simuler"
tm send-keys -t "$SESSION" -l appels
keys Enter
wait_for "Fin de l'exécution" 10 || fail "the simulation did not end"
keys Enter
wait_for '╔1 appels.ALG' 5 || fail "window 1 not active after the simulation"
[ -s "$C/Valeurs.Vtn" ] || fail "the simulation wrote no Valeurs.Vtn"

keys M-t
wait_for '^F9:Pas' 5 || fail "no replay"
keys F4
for i in $(seq 1 8); do keys F9; done
# The swap: a and b exchanged in their own columns, the local z in its own.
wait_for '^║ +8│►99999 +99999 +5' 5 || fail "the swap's x <- y did not land on a"
screen | grep -qE '^║ +9│ 99999 +►5 +5' || fail "the swap's y <- z did not land on b"
screen | grep -qE '^║ +7│ 5 +99999 +►5' || fail "no row of the local z set to 5"
screen | grep -qE '^╔4 Ligne╤═a═+b═+Echanger\.z' || fail "the header does not name a, b and Echanger.z"
screen | grep -q 'Echanger\.x\|Echanger\.y' && fail "a parameter by reference has a column of its own"
# The end of the call empties z's column.
screen | grep -qE '^║ +4│ 99999 +5 +►' || fail "the end of Echanger did not empty its local"
keys Escape
wait_for 'Arrêt simulation' 5 || fail "no box after Esc"
keys Escape
wait_for 'F1:Aide' 5 || fail "not back in the main loop"

# Again, to the recursion: each call of Fact its own r.
keys M-t
wait_for '^F9:Pas' 5 || fail "no second replay"
keys F4
for i in $(seq 1 33); do keys F9; done
keys Right Right Right Right
wait_for '^╔4 Ligne╤═t\[1\]═+t\[2\]═+t\[3\]═+Fact\.n═+Fact\.r' 5 || fail "Right did not bring the later columns and their names"
# The fill through S v is in t's cells, swapped through Echanger's v[1], v[3].
screen | grep -q 'Remplir\.v' && fail "the array given by reference has columns of its own"
screen | grep -qE '^║ +25│ 30 +20 +10 +2 +►2' || fail "the inner call's r is not 2 in its row"
screen | grep -qE '^║ +19│ 30 +20 +10 +►2 +► ' || fail "the end of the innermost call did not give its caller's n back and empty r"
keys Escape
wait_for 'Arrêt simulation|Fin simulation' 5 || fail "no box after Esc"
keys Escape
wait_for 'F1:Aide' 5 || fail "not back in the main loop after the second replay"
quit_with o
echo "ok"
