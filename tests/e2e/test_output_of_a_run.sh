#!/usr/bin/env bash
# A course program that leaves the terminal in the middle of an escape string
# or in an odd mode: the shell's repaint afterwards still shows its screen
# whole, the same as after a program that wrote nothing.
source "$(dirname "$0")/lib.sh" "$@"

FAKE="$(dirname "$VORTELIAN")/fake_tool"
mkdir -p "$WORK/bin"
cp "$FAKE" "$WORK/bin/M-T-P.Exe"

# One vortelian for every case. The stand-in reads what to write from
# $WORK/output at each run, and first waits for $WORK/go: so the test sees
# the normal screen shown, the terminal handed over, before the run ends.
start_pane xterm-256color
type_line "clear; PATH=$WORK/bin:\$PATH FAKE_TOOL_WAIT=$WORK/go FAKE_TOOL_OUTPUT_FILE=$WORK/output $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

# run_with OUTPUT: Alt-X somme with the program writing OUTPUT (bash $'...'
# notation) and nothing else; returns once the shell has the alternate screen
# back. A new mask first forgets the name, so that every run is asked for it
# and the repaint afterwards covers the name box, as on a first Alt-X.
run_with() {
  local output=$1
  rm -f "$WORK/go"
  eval "printf '%s' \$'$output'" > "$WORK/output"
  keys M-m
  wait_for 'M a s q u e +: \?' 5 || fail "$output: no mask box"
  tm send-keys -t "$SESSION" -l '*.ALG'
  keys Enter
  wait_gone 'M a s q u e' 5 || fail "$output: the mask box stayed"
  keys M-x
  wait_for 'Nom du fichier : \?' 5 || fail "$output: no name box"
  tm send-keys -t "$SESSION" -l somme
  keys Enter
  wait_alternate 0 5 || fail "$output: the course program did not get the terminal"
  touch "$WORK/go"
  wait_alternate 1 5 || fail "$output: the shell did not take the screen back"
}

run_with 'x'
expected=$(settled '^F1:Aide' 5) || fail "x: the screen did not settle"
grep -q '╔1 somme.ALG' <<< "$expected" || fail "x: the screen was not repainted"

while read -r output; do
  run_with "$output"
  wait_screen "$expected" 5 || {
    diff <(printf '%s\n' "$expected") <(screen; echo .) >&2
    fail "$output: the screen differs after the run"
  }
done <<'CASES'
\x1b\xf5\xd3\xcc\xb4\xa1\x83\x50\x22\x5e
\x1bP
\x1bP1$r
\x1b]0;titre sans fin
\x1b_apc
\x1b[
\x1b[5;10r
\x1b[4h
\x1b(0
\x1b[?6h
\x1b[?7l
CASES
quit_with O
echo ok
