#!/usr/bin/env bash
# Vérifier with the real M-T-P.Exe: Alt-V on a sample with its shipped
# cases, then with a case that fails, then on an algorithm that does not
# compile; and the report of a class of ten submissions in the terminal.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
[ -x "$BIN/M-T-P.Exe" ] || fail "M-T-P.Exe not built"

start_pane xterm-256color
type_line "clear; PATH=$BIN:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

# No file chosen: the prompt, then the verdict on the terminal.
keys M-v
wait_for 'V  E  R  I  F  I  C  A  T  I  O  N' 5 || fail "no prompt for Vérifier"
tm send-keys -t "$SESSION" -l "somme"
keys Enter
wait_for '4 cas sur 4 réussis' 10 || fail "no verdict on the terminal"
screen | grep -q 'Cas 1 (n = 5) : réussi' || fail "no line for the first case"
keys Enter
wait_for '╔3 Vérification' 5 || fail "window 3 not showing the verdict"
keys F5  # window 3 is narrow: zoomed, its lines show whole
wait_for '║Cas 1 \(n = 5\) : réussi' 5 || fail "the verdict is not in window 3"
screen | grep -q '║4 cas sur 4 réussis' || fail "no summary in window 3"
keys F5
grep -q 'La somme vaut 15' "$WORK/course/Verifier.Vtn" && fail "a passed case shows its lines"
[ -e "$WORK/course/Resultats.Vtn" ] || fail "the results note is gone"

# A case that fails: the others still run, window 3 says where it failed.
cat >> "$WORK/course/SOMME.TST" <<'EOF'

Cas : une erreur de l'enseignant
Données : 3
Attendu : Donner n :
Attendu : La somme vaut 7
EOF
keys M-v  # the file stays chosen: no prompt
wait_for '4 cas sur 5 réussis' 10 || fail "no verdict for five cases"
keys Enter
wait_for '╔3 Vérification' 5 || fail "window 3 not showing the new verdict"
LC_ALL=C grep -q 'Cas 5 (une erreur de l.enseignant) : .chou' "$WORK/course/Verifier.Vtn" || fail "the fifth case did not fail"
LC_ALL=C grep -a -q 'ligne 2 obtenue  : .* La somme vaut 6 ' "$WORK/course/Verifier.Vtn" || fail "no line obtained"
keys F5
wait_for '║    ligne 2 attendue : « La somme vaut 7 »' 5 || fail "no line expected in window 3"
screen | grep -q '║4 cas sur 5 réussis' || fail "no summary in window 3"
keys F5

# An algorithm that does not compile: the listing in window 1, no case run.
printf 'Cas : un\nDonnées : 1\nAttendu : 1\n' > "$WORK/course/ERREUR.TST"
keys M-m
wait_for 'M a s q u e' 5 || fail "no mask prompt"
tm send-keys -t "$SESSION" -l "*.alg"
keys Enter
keys M-v
wait_for 'V  E  R  I  F  I  C  A  T  I  O  N' 5 || fail "no prompt after a new mask"
tm send-keys -t "$SESSION" -l "erreur"
keys Enter
wait_for 'Aucun cas n.a été vérifié' 10 || fail "no refusal to check a faulty algorithm"
keys Enter
keys F5
wait_for '║La compilation a échoué : 3 erreurs' 5 || fail "window 3 does not say the compilation failed"
keys F5
keys F6 F6 F6  # 5, 6, then 1: window 4 is hidden
wait_for '╔1 erreur.ALG' 5 || fail "window 1 is not reached"
screen | grep -q '║0008     s = 0' || fail "no listing in window 1"
quit_with O

# The class: ten submissions from the sample, some of them wrong, one in a
# folder of its own.
copies=$WORK/classe/copies
mkdir -p "$copies/zoe"
for i in 1 2 3 4 5 6; do cp "$DEMO/SOMME.ALG" "$copies/eleve$i.ALG"; done
sed 's/s <- 0/s <- 1/' "$DEMO/SOMME.ALG" > "$copies/eleve7.ALG"
sed 's/ECRIRE("Donner n : ")//' "$DEMO/SOMME.ALG" > "$copies/eleve8.ALG"
sed 's/FINPOUR/FINSI/' "$DEMO/SOMME.ALG" > "$copies/eleve9.ALG"
cp "$DEMO/SOMME.ALG" "$copies/zoe/somme.alg"
cp "$DEMO/SOMME.TST" "$WORK/classe/"
before=$(cd "$copies" && find . -type f -exec md5sum {} + | sort)
type_line "cd $WORK/classe && clear && $BIN/M-T-P.Exe copies C SOMME.TST; echo \$? > $WORK/rc2"
wait_file "$WORK/rc2" 60 || fail "the class report did not end"
[ "$(cat "$WORK/rc2")" = 0 ] || fail "class report exit code $(cat "$WORK/rc2")"
wait_for 'Copie 10 sur 10 : zoe/somme.alg' 5 || fail "no progress line"
screen | grep -q '7 copies sur 10 sans échec. Rapport : Rapport-SOMME.txt et Rapport-SOMME.csv.' ||
  fail "no summary of the class"
after=$(cd "$copies" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the submissions changed"
grep -q '^eleve7.ALG  *0 sur 4  *cas 1 (n = 5) : ligne 2 attendue' "$WORK/classe/Rapport-SOMME.txt" ||
  fail "eleve7 not reported failing"
grep -q '^eleve9.ALG  *0 sur 4  *la compilation a échoué' "$WORK/classe/Rapport-SOMME.txt" ||
  fail "eleve9 not reported as not compiling"
[ "$(grep -c ';4;4;""' "$WORK/classe/Rapport-SOMME.csv")" = 7 ] || fail "not seven full rows in the CSV"
[ "$(wc -l < "$WORK/classe/Rapport-SOMME.csv")" = 11 ] || fail "not ten rows and a header in the CSV"
echo ok
