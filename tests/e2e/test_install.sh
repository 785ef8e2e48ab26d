#!/usr/bin/env bash
# cmake --install puts the shell and the course programs in bin/ and the
# shipped texts in the data folder, which the shell reads when the course
# folder has no copy of its own.
source "$(dirname "$0")/lib.sh" "$@"

build=$(dirname "$(dirname "$VORTELIAN")")
cmake --install "$build" --prefix "$WORK/inst" >/dev/null || fail "install failed"
for f in bin/vortelian bin/M-T-P.Exe bin/Indent.Exe bin/Redac1-2.Exe; do
  [ -x "$WORK/inst/$f" ] || fail "$f not installed"
done
for f in Guide12.Txt usage1.txt; do
  cmp -s "$DEMO/$f" "$WORK/inst/share/vortelian/$f" || fail "$f not installed"
done

start_pane xterm-256color
mkdir -p "$WORK/empty"
type_line "cd $WORK/empty && clear; $WORK/inst/bin/vortelian; echo \$? > $WORK/rc"
wait_for 'Appuyer sur une touche' 10 || fail "no splash"
keys Space
wait_for 'Bienvenue dans VORTELIAN' 5 || fail "the presentation text was not read from the data folder"
quit_with O
echo ok
