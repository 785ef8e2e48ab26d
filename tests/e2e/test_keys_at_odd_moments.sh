#!/usr/bin/env bash
# Keys that beginners type at the wrong moment: Ctrl-S (their reflex for
# saving) at a course program's question and at its last "Entrée", which must
# not freeze the screen; Ctrl-C just as a course program has ended, which must
# not end the shell.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
[ -x "$BIN/M-T-P.Exe" ] || fail "M-T-P.Exe not built"
mkdir -p "$WORK/bin"
# A course program that records its terminal's settings and the bytes of the
# line it reads, then, when asked, waits for a file before it ends.
cat > "$WORK/bin/M-T-P.Exe" <<FAKE
#!/bin/bash
stty -a > "$WORK/stty"
printf 'Tapez une ligne : '
IFS= read -r line
printf '%s' "\$line" | od -An -tx1 > "$WORK/read"
if [ -n "\${HOLD:-}" ]; then
  for ((i = 0; i < 200; i++)); do [ -e "\$HOLD" ] && break; sleep 0.05; done
fi
exit 0
FAKE
chmod +x "$WORK/bin/M-T-P.Exe"

# -- Ctrl-S at a question of the course program: an ordinary key.
start_pane xterm-256color
type_line "clear; PATH=$WORK/bin:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
pass_splash
keys M-x
wait_for 'Nom du fichier' 5 || fail "no name box"
type_line somme
wait_text 'Tapez une ligne' 5 || fail "the course program did not ask"
keys C-s
type_line abc
wait_for '╔1 somme.ALG' 5 || fail "Ctrl-S at the question froze the screen"
grep -q -- '-ixon' "$WORK/stty" || fail "the course program got flow control: $(cat "$WORK/stty")"
grep -q '13 61 62 63' "$WORK/read" || fail "Ctrl-S did not reach the program as a key: $(cat "$WORK/read")"
quit_with O "Ctrl-S at a question: "
tm kill-server

# -- Ctrl-S at the real M-T-P.Exe's last "Entrée".
rm -f "$WORK/rc"
start_pane xterm-256color
type_line "clear; PATH=$BIN:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
pass_splash
keys M-x
wait_for 'Nom du fichier' 5 || fail "no name box (real program)"
type_line somme
wait_text 'Donner n' 10 || fail "somme did not ask for n"
type_line 4
wait_text 'pour revenir' 10 || fail "no request for Entrée at the end"
keys C-s Enter
wait_for '╔1 somme.ALG' 5 || fail "Ctrl-S at the last Entrée froze the screen"
quit_with O "Ctrl-S at the last Entrée: "
tm kill-server

# -- Ctrl-C just as the course program has ended, before the shell has the
# terminal back: the shell is held there by gdb, which types Ctrl-C then.
if ! command -v gdb >/dev/null 2>&1; then
  echo "ok (no gdb: the Ctrl-C case is left out)"
  exit 0
fi
rm -f "$WORK/rc"
start_pane xterm-256color
type_line "clear; HOLD=$WORK/go PATH=$WORK/bin:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
pass_splash
shell_pid=$(tm display-message -p -t "$SESSION" '#{pane_pid}')
pid=$(pgrep -P "$shell_pid" vortelian) || fail "no vortelian process"
keys M-x
wait_for 'Nom du fichier' 5 || fail "no name box (Ctrl-C case)"
type_line somme
wait_text 'Tapez une ligne' 5 || fail "the course program did not ask (Ctrl-C case)"
type_line x
cat > "$WORK/gdb" <<GDB
set pagination off
handle SIGINT nostop noprint pass
handle SIGCHLD nostop noprint pass
break console::ResumeTerminal
shell echo attached > $WORK/attached
continue
shell tmux -u -L $SOCK -f /dev/null send-keys -t $SESSION C-c
shell sleep 0.3
delete
detach
GDB
gdb -q -batch -p "$pid" -x "$WORK/gdb" > "$WORK/gdb.log" 2>&1 &
gdb_pid=$!
wait_file "$WORK/attached" 20 || { cat "$WORK/gdb.log" >&2; echo "ok (gdb cannot attach here: the Ctrl-C case is left out)"; exit 0; }
touch "$WORK/go"
wait "$gdb_pid" || true
grep -q 'Breakpoint 1, ' "$WORK/gdb.log" || fail "the shell never stopped after the run: $(cat "$WORK/gdb.log")"
wait_for '╔1 somme.ALG' 5 || fail "no screen after the Ctrl-C ($(cat "$WORK/rc" 2>/dev/null))"
kill -0 "$pid" 2>/dev/null || fail "Ctrl-C just after the run ended the shell"
quit_with O "Ctrl-C just after a run: "
echo ok
