#!/usr/bin/env bash
# A print job whose command never ends: Esc gives it up ("Imprimante non
# prête" once, the command gone), and a signal that ends the shell during a
# job ends the command too, the terminal given back.
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
type_line "clear; stty -g > $WORK/before; VORTELIAN_PRINTER='|echo \$\$ > $WORK/printpid; exec sleep 600' $VORTELIAN; echo \$? > $WORK/rc; stty -g > $WORK/after"
pass_splash
shell_pid=$(tm display-message -p -t "$SESSION" '#{pane_pid}')
pid=$(pgrep -P "$shell_pid" vortelian) || fail "no vortelian process"

# print_job KEYS...: Alt-I and KEYS, then the job under way.
print_job() {
  rm -f "$WORK/printpid"
  keys M-i "$@"
  wait_file "$WORK/printpid" 5 || fail "the printing command did not start"
  printer=$(cat "$WORK/printpid")
  kill -0 "$printer" 2>/dev/null || fail "the printing command is not running"
}

# Window 6, the presentation text, which is the chosen file from then on.
keys M-i
wait_for 'Numéro de la fenêtre' 5 || fail "no window-number box"
keys Escape
wait_gone 'Numéro de la fenêtre' 5 || fail "Esc did not close the box"
print_job 6 Enter
keys Escape
wait_text 'Imprimante non prête' 5 || fail "Esc did not give the job up"
for ((i = 0; i < 40; i++)); do kill -0 "$printer" 2>/dev/null || break; sleep 0.05; done
kill -0 "$printer" 2>/dev/null && fail "the printing command lives on after Esc"
keys Enter
wait_for '^F1:Aide' 5 || fail "the error line did not go"

# Window 6 is the chosen file now: Alt-I prints it at once.
print_job
kill -TERM "$pid"
wait_file "$WORK/after" 10 || fail "vortelian did not end on SIGTERM during a job"
for ((i = 0; i < 40; i++)); do kill -0 "$printer" 2>/dev/null || break; sleep 0.05; done
kill -0 "$printer" 2>/dev/null && fail "the printing command outlived the shell"
diff "$WORK/before" "$WORK/after" || fail "stty settings changed"
echo ok
