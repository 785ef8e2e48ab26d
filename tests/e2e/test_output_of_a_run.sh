#!/usr/bin/env bash
# A course program that leaves the terminal in the middle of an escape string
# or in an odd mode: the shell's repaint afterwards still shows its screen
# whole, the same as after a program that wrote nothing.
source "$(dirname "$0")/lib.sh" "$@"

FAKE="$(dirname "$VORTELIAN")/fake_tool"
mkdir -p "$WORK/bin"
cp "$FAKE" "$WORK/bin/M-T-P.Exe"

# run_with OUTPUT: the screen after Alt-X somme with the program writing
# OUTPUT (bash $'...' notation) and nothing else.
run_with() {
  local output=$1
  start_pane xterm-256color
  rm -f "$WORK/rc"
  type_line "clear; PATH=$WORK/bin:\$PATH FAKE_TOOL_OUTPUT=\$'$output' $VORTELIAN; echo \$? > $WORK/rc"
  wait_for 'Appuyer sur une touche' 10 || fail "$output: no splash"
  keys Space
  wait_for '╔6 VORTELIAN I' 5 || fail "$output: no windows"
  keys M-x
  wait_for 'Nom du fichier : \?' 5 || fail "$output: no name box"
  type_line somme
  wait_for '╔1 somme.ALG' 5 || fail "$output: the screen was not repainted"
  sleep 0.3
  screen > "$WORK/screen"
  quit_with O "$output: "
  tm kill-server
  rm -rf "$WORK/course"
}

run_with 'x'
cp "$WORK/screen" "$WORK/expected"
while read -r output; do
  run_with "$output"
  diff "$WORK/expected" "$WORK/screen" >&2 || fail "$output: the screen differs after the run"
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
echo ok
