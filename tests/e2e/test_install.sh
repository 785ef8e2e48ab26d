#!/usr/bin/env bash
# cmake --install puts the shell and the course programs in bin/, the shipped
# texts in the data folder, which the shell reads when the course folder has
# no copy of its own, and the sample algorithms beside them.
source "$(dirname "$0")/lib.sh" "$@"

build=$(dirname "$(dirname "$VORTELIAN")")
cmake --install "$build" --prefix "$WORK/inst" >/dev/null || fail "install failed"
for f in bin/vortelian bin/M-T-P.Exe bin/Indent.Exe bin/Redac1-2.Exe; do
  [ -x "$WORK/inst/$f" ] || fail "$f not installed"
done
for f in Guide12.Txt usage1.txt; do
  cmp -s "$DEMO/$f" "$WORK/inst/share/vortelian/$f" || fail "$f not installed"
done
# Every sample algorithm and cases file, byte for byte, and nothing else
# among them.
for f in "$DEMO"/*.ALG "$DEMO"/*.TST; do
  cmp -s "$f" "$WORK/inst/share/vortelian/exemples/$(basename "$f")" || fail "$(basename "$f") not installed"
done
[ "$(ls "$WORK/inst/share/vortelian/exemples")" = "$(cd "$DEMO" && ls -- *.ALG *.TST)" ] ||
  fail "the samples installed differ from the course's"

start_pane xterm-256color
mkdir -p "$WORK/empty"
type_line "cd $WORK/empty && clear; $WORK/inst/bin/vortelian; echo \$? > $WORK/rc"
wait_for 'Appuyer sur une touche' 10 || fail "no splash"
keys Space
wait_for 'Bienvenue dans VORTELIAN' 5 || fail "the presentation text was not read from the data folder"
quit_with O
tm kill-server
rm -rf "$WORK/course" "$WORK/rc"

# A course folder made from the installed samples as the README says: the
# presentation's "Alt-S, tapez somme" works with the installed programs.
start_pane xterm-256color
mkdir "$WORK/algo"
type_line "cp $WORK/inst/share/vortelian/exemples/* $WORK/algo/ && cd $WORK/algo && clear; PATH=$WORK/inst/bin:\$PATH vortelian; echo \$? > $WORK/rc"
wait_for 'Appuyer sur une touche' 10 || fail "samples: no splash"
keys Space
wait_for 'Alt-S' 5 || fail "samples: the presentation does not send to Alt-S"
keys M-s
wait_for 'Nom du fichier' 5 || fail "samples: no prompt for Simuler"
tm send-keys -t "$SESSION" -l "somme"
keys Enter
wait_for 'Donner n' 10 || fail "samples: somme did not run"
type_line 5
wait_for "Fin de l'exécution" 10 || fail "samples: no end of the run"
keys Enter
wait_for '╔1 somme.ALG' 5 || fail "samples: no windows after the simulation"
quit_with O "samples: "
echo ok
