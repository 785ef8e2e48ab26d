#!/usr/bin/env bash
# run.sh's course folder, prepared several times in a scratch copy of the
# checkout (VORTELIAN_COURSE_ONLY=1: no build, no start): after the first
# copy it only adds the samples that are missing and keeps everything a
# student wrote or changed.
source "$(dirname "$0")/lib.sh" "$@"

top="$WORK/checkout"
mkdir -p "$top"
cp "$(dirname "$0")/../../run.sh" "$top/run.sh"
cp -r "$DEMO" "$top/demo"
# A folder of samples too, which demo/ may have one day.
mkdir "$top/demo/exemples"
printf 'ALGORITHME A\r\nDEBUT\r\nFIN\r\n' > "$top/demo/exemples/A.ALG"
course="$top/course-run"
prepare() { VORTELIAN_COURSE_ONLY=1 bash "$top/run.sh" || fail "run.sh failed"; }
# Every file under course-run/ with its checksum.
snapshot() { (cd "$course" && find . -type f -exec sha256sum {} + | sort -k2); }

prepare
diff -r "$top/demo" "$course" >/dev/null || fail "the first run did not copy demo/"
[ ! -e "$top/build" ] || fail "VORTELIAN_COURSE_ONLY=1 built"

# Between two starts: the student writes an algorithm of their own, changes
# a sample, deletes one, renames one in another case, leaves work files; the
# course ships a new sample.
printf 'ALGORITHME Mien\r\nDEBUT\r\nFIN\r\n' > "$course/MIEN.ALG"
printf '{ changé }\r\n' >> "$course/SOMME.ALG"
rm "$course/PGCD.ALG"
mv "$course/TABLE.ALG" "$course/table.alg"
printf 'La somme vaut 15\r\n' > "$course/Resultats.Vtn"
mkdir "$course/brouillons"
printf 'x\r\n' > "$course/brouillons/ESSAI.ALG"
printf '{ changé }\r\n' >> "$course/exemples/A.ALG"
printf 'ALGORITHME Nouveau\r\nDEBUT\r\nFIN\r\n' > "$top/demo/NOUVEAU.ALG"
printf 'ALGORITHME B\r\nDEBUT\r\nFIN\r\n' > "$top/demo/exemples/B.ALG"
before=$(snapshot)

prepare
after=$(snapshot)
grep -q Mien "$course/MIEN.ALG" || fail "the student's own algorithm was lost"
grep -q changé "$course/SOMME.ALG" || fail "the changed sample was copied over"
grep -q changé "$course/exemples/A.ALG" || fail "the changed sample in exemples/ was copied over"
cmp -s "$top/demo/PGCD.ALG" "$course/PGCD.ALG" || fail "the deleted sample did not come back"
cmp -s "$top/demo/NOUVEAU.ALG" "$course/NOUVEAU.ALG" || fail "the new sample was not added"
cmp -s "$top/demo/exemples/B.ALG" "$course/exemples/B.ALG" || fail "the new sample in exemples/ was not added"
[ ! -e "$course/TABLE.ALG" ] || fail "TABLE.ALG added next to the student's table.alg"
expected=$(printf '%s\n' "$before" \
  "$(cd "$course" && sha256sum ./PGCD.ALG ./NOUVEAU.ALG ./exemples/B.ALG)" | sort -k2)
[ "$after" = "$expected" ] || {
  diff <(echo "$expected") <(echo "$after") >&2
  fail "the second run changed, deleted or added other files"
}

prepare
[ "$(snapshot)" = "$after" ] || fail "a third run changed course-run/"

# A course-run that is not a folder is left as it is, with a message.
rm -rf "$course"
echo 'notes' > "$course"
if VORTELIAN_COURSE_ONLY=1 bash "$top/run.sh" 2>"$WORK/err"; then fail "run.sh went on with a file as course-run"; fi
grep -q "n'est pas un dossier" "$WORK/err" || fail "no message: $(cat "$WORK/err")"
[ "$(cat "$course")" = notes ] || fail "the file course-run was changed"
echo "ok"
