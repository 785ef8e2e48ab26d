#!/usr/bin/env bash
# run.sh's build, with a stand-in cmake on PATH: it says that it builds and
# how long it took, shows cmake's progress in a terminal, and when the build
# fails it shows the compiler's last lines and starts nothing.
source "$(dirname "$0")/lib.sh" "$@"

top="$WORK/checkout"
mkdir -p "$top" "$WORK/fake"
cp "$(dirname "$0")/../../run.sh" "$top/run.sh"
cp -r "$DEMO" "$top/demo"
# The stand-in: the configure step says nothing, the build step prints
# cmake's progress lines and leaves a vortelian that tells where it runs.
cat > "$WORK/fake/cmake" <<'FAKE'
#!/usr/bin/env bash
[ "$1" = --build ] || exit 0
build=$2
if [ -n "${FAKE_BUILD_FAILS:-}" ]; then
  echo "[ 40%] Building CXX object shell/main.cpp.o"
  echo "main.cpp:3:1: erreur de compilation exprès"
  exit 2
fi
for p in 10 50 100; do echo "[ $p%] Building CXX object x$p.o"; done
# Held until the test has seen the progress, when it asks.
if [ -n "${FAKE_HOLD:-}" ]; then
  for ((i = 0; i < 200; i++)); do [ -e "$FAKE_HOLD" ] && break; sleep 0.05; done
fi
mkdir -p "$build/bin"
printf '#!/bin/sh\necho "VORTELIAN-DEMARRE dans $(pwd)"\n' > "$build/bin/vortelian"
chmod +x "$build/bin/vortelian"
FAKE
chmod +x "$WORK/fake/cmake"

out=$(PATH="$WORK/fake:$PATH" bash "$top/run.sh" 2>&1) || fail "run.sh failed: $out"
grep -q '^Compilation de VORTELIAN\.\.\.' <<<"$out" || fail "nothing said before the build: $out"
grep -qE '^Compilation terminée en [0-9]+ s\.$' <<<"$out" || fail "no time of the build: $out"
grep -q "VORTELIAN-DEMARRE dans $top/course-run" <<<"$out" || fail "not started in course-run: $out"
grep -q 'Building CXX' <<<"$out" && fail "the compiler's lines shown though the build went well: $out"
grep -q 'x100.o' "$top/build/compilation.log" || fail "no log of the build"

# In a terminal, the progress on one line.
start_pane xterm-256color
type_line "clear; FAKE_HOLD=$WORK/go PATH=$WORK/fake:\$PATH bash $top/run.sh"
wait_for '^  100 % \([0-9]+ s\)' 10 || fail "no progress in the terminal"
touch "$WORK/go"
wait_text 'VORTELIAN-DEMARRE' 10 || fail "run.sh did not start the program in a terminal"
screen | grep -qF '100 %' && fail "the progress line is left on the screen"

# A failed build: its last lines, a French message, nothing started.
if out=$(FAKE_BUILD_FAILS=1 PATH="$WORK/fake:$PATH" bash "$top/run.sh" 2>&1); then
  fail "run.sh went on after a failed build: $out"
fi
grep -q 'erreur de compilation exprès' <<<"$out" || fail "the compiler's message not shown: $out"
grep -q 'la compilation a échoué' <<<"$out" || fail "no message of the failure: $out"
grep -q 'VORTELIAN-DEMARRE' <<<"$out" && fail "started after a failed build: $out"
echo "ok"
