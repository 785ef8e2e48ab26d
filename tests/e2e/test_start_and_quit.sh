#!/usr/bin/env bash
# Start, splash, the six windows, Esc N, Esc O: exit code 0, the terminal's
# settings and its normal screen as they were before, for both TERMs.
source "$(dirname "$0")/lib.sh" "$@"

run_once() {
  local term=$1
  start_pane "$term"
  type_line "clear; echo AVANT-LE-DEPART; stty -a > $WORK/before"
  wait_for AVANT-LE-DEPART || fail "shell did not start"
  type_line "$VORTELIAN; echo \$? > $WORK/rc; stty -a > $WORK/after"

  wait_for 'Appuyer sur une touche' 10 || fail "$term: no splash"
  screen | grep -q 'V  O  R  T  E  L  I  A  N' || fail "$term: no product name on the splash"
  screen | grep -q 'Version 2.01 ( 2 février 2001 )' || fail "$term: no version line"
  keys Space
  wait_for '6 VORTELIAN I' 5 || fail "$term: no windows after the splash"

  # The whole screen once painted: a capture taken during a repaint is not.
  local s
  s=$(settled '6 VORTELIAN I' 5) || fail "$term: the screen does not settle"
  s=${s%.}
  for want in '┌1 Algorithme' '┌4 Simulation' '┌5 Fichiers' '╔6 VORTELIAN I' \
              'Bienvenue dans VORTELIAN' 'F1:Aide   F8:Personaliser' \
              'V  O  R  T  E  L  I  A  N  \(Niveau 1\)' '═════1'; do
    echo "$s" | grep -qE -- "$want" || fail "$term: '$want' missing"
  done
  # Window 5 lists the sample algorithms, sorted.
  first=$(cd "$DEMO" && LC_ALL=C ls | grep -i '\.alg$' | LC_ALL=C sort | head -1)
  echo "$s" | grep -qF "│$first " || fail "$term: file list does not start with $first"
  # The screen is 80 columns: nothing beyond.
  while IFS= read -r line; do
    (( ${#line} <= 80 )) || fail "$term: output past column 80: $line"
  done <<< "$s"

  keys Escape
  wait_for 'Voulez-vous réellement quitter VORTELIAN \? \( O/N \)' 5 || fail "$term: no quit box"
  keys x
  sleep 0.3
  screen | grep -q 'Voulez-vous' || fail "$term: x closed the quit box"
  keys n
  wait_gone 'Voulez-vous' 5 || fail "$term: N did not remove the box"
  wait_screen "$s." 5 || fail "$term: the screen after N differs from before Esc"

  quit_with O "$term: "
  wait_file "$WORK/after" 5
  diff "$WORK/before" "$WORK/after" || fail "$term: stty settings changed"
  wait_for AVANT-LE-DEPART 5 || fail "$term: the normal screen was not restored"
  [ ! -e "$WORK/course/Algorithme.Vtn" ] || fail "$term: Algorithme.Vtn left behind"
  tm kill-server
  rm -rf "$WORK/course" "$WORK/rc" "$WORK/before" "$WORK/after"
}

run_once xterm-256color
run_once tmux-256color

# After a course program has written on the normal screen, the way out
# clears it: the last run's output is not left above the prompt.
mkdir -p "$WORK/bin"
cp "$(dirname "$VORTELIAN")/fake_tool" "$WORK/bin/M-T-P.Exe"
start_pane xterm-256color
type_line "clear; PATH=$WORK/bin:\$PATH FAKE_TOOL_OUTPUT=SORTIE-DU-PROGRAMME $VORTELIAN; echo \$? > $WORK/rc"
pass_splash
keys M-x
wait_for 'Nom du fichier' 5 || fail "no name box for eXécuter"
type_line somme
wait_for '╔1 somme.ALG' 5 || fail "not back after the run"
quit_with O "after a run: "
wait_for '[$#]$' 5 || fail "no shell prompt after the end"
screen | grep -q SORTIE-DU-PROGRAMME && fail "the run's output is left on the screen after the end"
echo "ok"
