#!/usr/bin/env bash
# Dérouler on a trace of the real M-T-P.Exe: Simuler an algorithm with a
# function, a POUR and a TANTQUE, then Alt-T with F9, Ctrl-F7, Ctrl-F9 to the
# end of the trace; the screen after the replay, what Sim.Vtn holds, and a
# second replay stopped at once. The terminal's settings are as before.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
[ -x "$BIN/M-T-P.Exe" ] || fail "M-T-P.Exe not built"
C=$WORK/course

# Screen rows (capture-pane counts from 1): the work band starts on row 2, so
# during the replay window 1 is rows 2-11 and window 4 rows 12-24.
W1_TOP=3 W1_BOTTOM=10 W1_FRAME=11
W4_TOP=13 W4_BOTTOM=23 W4_FRAME=24

row() { screen | sed -n "$1p"; }

# The number in the bottom frame on screen row $1.
counter() { row "$1" | sed -E 's/^[└╚][─═]═*([0-9]+).*/\1/'; }

# The text under the bar among screen rows $1 to $2: the one row whose
# interior starts in colours that no other row of the window has.
bar_text() {
  tm capture-pane -p -e -t "$SESSION" | sed -n "$1,$2p" |
    sed -E 's/^[^│║]*[│║]//; s/^((\x1b\[[0-9;]*m)*)([^\x1b│║]*).*/\1\t\3/; s/ +$//' |
    awk -F'\t' '{ sgr[NR] = $1; text[NR] = $2; seen[$1]++ }
                END { for (i = 1; i <= NR; i++) if (seen[sgr[i]] == 1) print text[i] }'
}

# Sim.Vtn's line count, and its last line in UTF-8 without the CR (the file
# is in CP437, as the course programs write theirs).
sim_lines() { wc -l < "$C/Sim.Vtn" | tr -d ' '; }
sim_last() { tail -n 1 "$C/Sim.Vtn" | tr -d '\r' | iconv -f CP437 -t UTF-8; }
sim_line() { sed -n "$1p" "$C/Sim.Vtn" | tr -d '\r' | iconv -f CP437 -t UTF-8 | sed 's/ *$//'; }

# What is out of step, if anything: window 4's counter and bar should be on
# the last line of Sim.Vtn, which is $1; window 1's counter at $2 with line $3
# under its bar.
out_of_step() {
  local last=$1 line=$2 text=$3
  local shown=${last%"${last##*[! ]}"}  # as the screen gives it, without trailing blanks
  if [ "$(sim_last)" != "$last" ]; then echo "Sim.Vtn ends in '$(sim_last)', not '$last'"
  elif [ "$(counter $W4_FRAME)" != "$(sim_lines)" ]; then
    echo "window 4's counter is not Sim.Vtn's $(sim_lines) lines"
  elif [ "$(bar_text $W4_TOP $W4_BOTTOM)" != "$shown" ]; then echo "'$last' not under window 4's bar"
  elif [ "$(counter $W1_FRAME)" != "$line" ]; then echo "window 1's counter is not $line"
  elif [ "$(bar_text $W1_TOP $W1_BOTTOM)" != "$text" ]; then echo "line $line not under window 1's bar"
  fi
}

# check_step LAST LINE TEXT WHAT: polls until the replay is in step, for the
# screen may still be coming in; WHAT names the key in the message.
check_step() {
  local i why
  for ((i = 0; i < 100; i++)); do
    why=$(out_of_step "$1" "$2" "$3")
    [ -z "$why" ] && return 0
    sleep 0.05
  done
  fail "$4: $why"
}

start_pane xterm-256color
cat > "$C/BOUCLES.ALG" <<'EOF'
ALGORITHME Boucles
{ Une fonction, une boucle POUR et une boucle TANTQUE }
VAR
   n, i, s : ENTIER

FONCTION Carre(k : ENTIER) : ENTIER
DEBUT
   RETOURNER k * k
FIN

DEBUT
   ECRIRE("Donner n : ")
   LIRE(n)
   s <- Carre(n)
   POUR i <- 1 A 71 FAIRE
      s <- s + i
   FINPOUR
   TANTQUE s > 2566 FAIRE
      s <- s - 4
   FINTANTQUE
   ECRIRE("s vaut ", s)
FIN
EOF
type_line "clear; echo AVANT-LE-DEPART; stty -g > $WORK/before"
wait_for AVANT-LE-DEPART || fail "shell did not start"
type_line "PATH=$BIN:\$PATH $VORTELIAN; echo \$? > $WORK/rc; stty -g > $WORK/after"
pass_splash
[ "$(alternate)" = 1 ] || fail "the windows are not on the alternate screen"

keys M-s
wait_for 'Nom du fichier' 5 || fail "no prompt for Simuler"
tm send-keys -t "$SESSION" -l boucles
keys Enter
wait_for 'Donner n' 10 || fail "the algorithm did not ask for n"
type_line 5
wait_for "Fin de l'exécution" 10 || fail "no end message"
keys Enter
wait_for '╔1 boucles.ALG' 5 || fail "window 1 not active after the simulation"
grep -q '+++ Sortie boucle "TANTQUE"' "$C/Simulation.Vtn" || fail "no trace of the TANTQUE loop"
sums=$(cd "$C" && cksum BOUCLES.ALG Simulation.Vtn)

keys M-t
wait_for '^F9:Pas Ctrl-F9:Sortie boucle' 5 || fail "no hint line of the replay"
wait_for '^┌1 boucles.ALG─+┐$' 5 || fail "window 1 not drawn at full width"
row 12 | grep -qE '^╔4 Simulation═+╗$' || fail "window 4 not active at full width below window 1"
[ -e "$C/Sim.Vtn" ] && [ ! -s "$C/Sim.Vtn" ] || fail "Sim.Vtn not created empty"
row $W1_TOP | grep -q '^│ALGORITHME Boucles ' || fail "window 1 does not show the algorithm"

# The first step is the start of the algorithm, on its line 1; the second the
# ECRIRE of line 12.
keys F9
wait_for '^║Début de l.algorithme Boucles ' 5 || fail "F9 showed no first trace line"
check_step "Début de l'algorithme Boucles" 1 'ALGORITHME Boucles' "first F9"
keys F9
wait_for '^║Écriture : Donner n :' 5 || fail "the second F9 showed nothing"
check_step 'Écriture : Donner n : ' 12 '   ECRIRE("Donner n : ")' "second F9"

# To the end of Carre: its marker is numbered with the module's first line.
keys C-F7
wait_for '^║<<< Fin module Carre ' 5 || fail "Ctrl-F7 did not reach the end of Carre"
check_step '<<< Fin module Carre' 6 'FONCTION Carre(k : ENTIER) : ENTIER' "Ctrl-F7"

# The POUR's 142 lines bring Sim.Vtn to 150, where window 4's last slice is
# a full one of 100 lines. What the window keeps in memory must be what it
# reads back from Sim.Vtn when PgUp goes before the slice.
keys C-F9
wait_for '^║\+\+\+ Sortie boucle "POUR"' 5 || fail "Ctrl-F9 did not reach the exit of the POUR"
check_step '+++ Sortie boucle "POUR"' 15 '   POUR i <- 1 A 71 FAIRE' "Ctrl-F9 over the POUR"
[ "$(sim_lines)" = 150 ] || fail "Sim.Vtn holds $(sim_lines) lines after the POUR, not 150"
for i in $(seq 10); do keys PageUp; done
wait_for '^╚═════39═' 5 || fail "10 PgUp did not take window 4 to line 39"
[ "$(bar_text $W4_TOP $W4_BOTTOM)" = "$(sim_line 39)" ] || fail "window 4 does not show Sim.Vtn's line 39"
keys C-F9
wait_for '^║\+\+\+ Sortie boucle "TANTQUE"' 5 || fail "Ctrl-F9 did not reach the exit of the TANTQUE"
check_step '+++ Sortie boucle "TANTQUE"' 18 '   TANTQUE s > 2566 FAIRE' "Ctrl-F9 over the TANTQUE"

# The ECRIRE after the loop is the last step: the trace's last line is read
# ahead and never replayed.
keys F9
wait_for '║ +Fin simulation +║' 5 || fail "no Fin simulation box after the last step"
screen | grep -q '<< Appuyer Sur Esc >>' || fail "no prompt in the Fin simulation box"
[ "$(sim_last)" = 'Écriture : s vaut 2565' ] || fail "the last step was not replayed"
head -n -1 "$C/Simulation.Vtn" | cut -b4- | cmp -s - "$C/Sim.Vtn" ||
  fail "Sim.Vtn is not the trace but its last line, without step numbers"

keys Escape
wait_gone 'Fin simulation' 5 || fail "Esc did not close the box"
wait_for '^F1:Aide' 5 || fail "the main hint line did not come back"
s=$(screen)
sed -n 2p <<< "$s" | grep -qE '^╔1 boucles.ALG═+╗$' || fail "window 1 not active at full width"
sed -n 11p <<< "$s" | grep -qE '^╚══════1═+╝$' || fail "window 1 not on rows 2-11 with its counter at 1"
sed -n 3p <<< "$s" | grep -q '^║0001  ALGORITHME Boucles ' || fail "window 1 does not show Fcompil.Vtn"
sed -n 12p <<< "$s" | grep -q '^┌4 Simulation' || fail "window 4 not below window 1"
# The others come back on top in turn; window 4 full width, on Simulation.Vtn.
for title in '2 Données' '3 Résultats' '4 Simulation' '5 Fichiers' '6 VORTELIAN I' '1 boucles.ALG'; do
  keys F6
  wait_for "╔$title" 5 || fail "F6 did not bring window ${title%% *} back"
  if [ "${title%% *}" = 4 ]; then
    row 12 | grep -qE '^╔4 Simulation═+╗$' || fail "window 4 not at full width after the replay"
    row 24 | grep -qE '^╚══════1═+╝$' || fail "window 4 not on rows 12-24"
    row $W4_TOP | grep -q '^║Début de l.algorithme Boucles ' || fail "window 4 does not show Simulation.Vtn"
  fi
done

# Again, stopped at once: a new, empty Sim.Vtn.
keys M-t
wait_for '^F9:Pas Ctrl-F9' 5 || fail "the second Alt-T did not start a replay"
keys Escape
wait_for '║ +Arrêt simulation +║' 5 || fail "no Arrêt simulation box"
screen | grep -q '<< Appuyer sur Esc >>' || fail "no prompt in the Arrêt simulation box"
[ -e "$C/Sim.Vtn" ] && [ ! -s "$C/Sim.Vtn" ] || fail "Sim.Vtn not emptied by the second replay"
keys Escape
wait_gone 'Arrêt simulation' 5 || fail "Esc did not close the Arrêt simulation box"
wait_for '^╔1 boucles.ALG' 5 || fail "window 1 not active after the stopped replay"
[ "$(cd "$C" && cksum BOUCLES.ALG Simulation.Vtn)" = "$sums" ] ||
  fail "the replay changed the algorithm or the trace"

quit_with O
# The course program wrote over the normal screen, so no text of it is left
# to look for; tmux says which screen is shown.
expect_restored_terminal 5
echo ok
