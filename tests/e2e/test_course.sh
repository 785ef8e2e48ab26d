#!/usr/bin/env bash
# The real course programs from the shell, in the course folder: Simuler on a
# sample with its input typed in the terminal, Arranger on a badly indented
# sample, eXécuter on a sample with compile errors.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
for p in M-T-P.Exe Indent.Exe; do [ -x "$BIN/$p" ] || fail "$p not built"; done

# A new mask empties the chosen name, so the command KEY asks for it again:
# HEADER is its prompt's header, NAME what is typed there.
command_on() {
  local key=$1 header=$2 name=$3
  keys M-m
  wait_for 'M a s q u e' 5 || fail "no mask prompt"
  tm send-keys -t "$SESSION" -l "*.alg"
  keys Enter
  keys "$key"
  wait_for "$header" 5 || fail "no prompt for $key"
  tm send-keys -t "$SESSION" -l "$name"
  keys Enter
}

start_pane xterm-256color
type_line "clear; PATH=$BIN:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

# Simuler SOMME.ALG with n = 5.
keys M-s
wait_for 'Nom du fichier' 5 || fail "no prompt for Simuler"
tm send-keys -t "$SESSION" -l "somme"
keys Enter
wait_for 'Donner n' 10 || fail "the algorithm did not ask for n"
type_line 5
wait_for "Fin de l'exécution" 10 || fail "no end message"
screen | grep -q 'La somme vaut 15' || fail "the result was not written on the terminal"
keys Enter
wait_for '╔1 somme.ALG' 5 || fail "window 1 not active after the simulation"
screen | grep -q '║0007     LIRE(n)' || fail "no listing in window 1"
screen | grep -q 'Lecture : n = 5' || fail "no trace in window 4"
keys M-F3
wait_gone 'VORTELIAN I' 5 || fail "the presentation window did not close"
keys F6
wait_for '║n = 5' 5 || fail "no data in window 2"
keys F6
wait_for '║La somme vaut 15' 5 || fail "no results in window 3"

# Arranger ARRANGER.ALG: a new mask empties the name, so the prompt comes.
command_on M-a 'I  N  D  E  N  T  A  T  I  O  N' arranger
# Arranger leaves the active window as it was (window 3 here).
wait_for '┌1 arranger.ALG' 10 || fail "window 1 not showing the arranged file"
wait_for '│    nb <- 0 ' 5 || fail "window 1 does not show the arranged text"
[ -f "$WORK/course/ARRANGER.BAK" ] || fail "no ARRANGER.BAK"
grep -q '^    nb <- 0' "$WORK/course/ARRANGER.ALG" || fail "ARRANGER.ALG not arranged"

# eXécuter ERREUR.ALG: the messages on the terminal, then the listing.
command_on M-x 'E  X  E  C  U  T  I  O  N' erreur
wait_for 'compilation de erreur.ALG a échoué' 10 || fail "no compile errors on the terminal"
keys Enter
wait_for '╔1 erreur.ALG' 5 || fail "window 1 not showing the listing"
screen | grep -q '║0008     s = 0' || fail "line 8 not in the listing"
keys PageDown  # the message is the next line
wait_for '║      \*\*\* ligne 8, colonne 6' 5 || fail "no message under line 8"

# Ctrl-C while the algorithm waits for a value: the run stops, the shell
# comes back at once and the results say where the run was interrupted.
command_on M-x 'E  X  E  C  U  T  I  O  N' saisie
wait_for 'Donner une note entre 0 et 20' 10 || fail "SAISIE.ALG did not ask for a note"
keys C-c
wait_for '╔1 saisie.ALG' 5 || fail "the shell did not come back after Ctrl-C"
grep -q 'interrompue (Ctrl-C)' "$WORK/course/Resultats.Vtn" || fail "the results do not say the run was interrupted"

quit_with O
echo ok
