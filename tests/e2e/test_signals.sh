#!/usr/bin/env bash
# kill -TERM, -HUP, -QUIT and -INT while the environment runs: the terminal
# comes back as it was. The same while a course program runs: the program
# ends with the shell (a stubborn one is killed), and the next line typed
# goes to the login shell.
source "$(dirname "$0")/lib.sh" "$@"

# A job that dies of SIGINT makes bash drop the rest of its command line, as
# if Ctrl-C had been typed: the settings are then asked for on a line of
# their own, once vortelian is gone.
after_signal() {
  local sig=$1 pid=$2 i
  [ "$sig" = INT ] || return 0
  for ((i = 0; i < 200; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "INT: vortelian did not end"
  type_line "stty -a > $WORK/after"
}

for sig in TERM HUP QUIT INT; do
  start_pane xterm-256color
  type_line "clear; echo AVANT-LE-DEPART; stty -a > $WORK/before"
  wait_for AVANT-LE-DEPART || fail "shell did not start"
  type_line "ulimit -c 0; $VORTELIAN; stty -a > $WORK/after"
  wait_for 'Appuyer sur une touche' 10 || fail "$sig: no splash"
  keys Space
  wait_for '6 VORTELIAN I' 5 || fail "$sig: no windows"
  shell_pid=$(tm display-message -p -t "$SESSION" '#{pane_pid}')
  pid=$(pgrep -P "$shell_pid" vortelian) || fail "$sig: no vortelian process"
  kill -"$sig" "$pid"
  after_signal "$sig" "$pid"
  wait_file "$WORK/after" 10 || fail "$sig: vortelian did not end"
  diff "$WORK/before" "$WORK/after" || fail "$sig: stty settings changed"
  wait_for AVANT-LE-DEPART 5 || fail "$sig: the normal screen was not restored"
  tm kill-server
  rm -rf "$WORK/course" "$WORK/before" "$WORK/after"
done

# The course program: a script that asks for a line; "stubborn" ignores the
# signals and must be killed.
mkdir -p "$WORK/bin"
cat > "$WORK/bin/M-T-P.Exe" <<EOS
#!/bin/sh
[ "\$STUBBORN" = 1 ] && trap '' TERM HUP INT
echo \$\$ > $WORK/child.pid
printf 'Tapez une ligne : '
read line
echo "\$line" > $WORK/child.read
EOS
chmod +x "$WORK/bin/M-T-P.Exe"

while read -r sig stubborn; do
  what="$sig during a run${stubborn:+ (stubborn)}: "
  start_pane xterm-256color
  type_line "clear; echo AVANT-LE-DEPART; stty -a > $WORK/before"
  wait_for AVANT-LE-DEPART || fail "${what}shell did not start"
  type_line "PATH=$WORK/bin:\$PATH STUBBORN=${stubborn:-0} $VORTELIAN; stty -a > $WORK/after"
  wait_for 'Appuyer sur une touche' 10 || fail "${what}no splash"
  keys Space
  wait_for '6 VORTELIAN I' 5 || fail "${what}no windows"
  keys M-x
  wait_for 'Nom du fichier : \?' 5 || fail "${what}no name box"
  type_line somme
  wait_for 'Tapez une ligne' 5 || fail "${what}the course program did not start"
  wait_file "$WORK/child.pid" 5 || fail "${what}no pid of the course program"
  child=$(cat "$WORK/child.pid")
  shell_pid=$(tm display-message -p -t "$SESSION" '#{pane_pid}')
  pid=$(pgrep -P "$shell_pid" vortelian) || fail "${what}no vortelian process"
  kill -"$sig" "$pid"
  after_signal "$sig" "$pid"
  wait_file "$WORK/after" 10 || fail "${what}vortelian did not end"
  kill -0 "$child" 2>/dev/null && fail "${what}the course program lives on"
  diff "$WORK/before" "$WORK/after" || fail "${what}stty settings changed"
  type_line "echo LIGNE-SUIVANTE > $WORK/next"
  wait_file "$WORK/next" 5 || fail "${what}the next line did not reach the login shell"
  [ -e "$WORK/child.read" ] && fail "${what}the course program read a line"
  wait_for AVANT-LE-DEPART 5 || fail "${what}the normal screen was not restored"
  tm kill-server
  rm -rf "$WORK/course" "$WORK/before" "$WORK/after" "$WORK/next" "$WORK/child.pid" "$WORK/child.read"
done <<'CASES'
TERM
HUP
INT
TERM 1
CASES

# Ctrl-C typed during the run is the course program's: it ends, the shell
# stays and takes the screen back.
start_pane xterm-256color
type_line "clear; PATH=$WORK/bin:\$PATH $VORTELIAN; echo \$? > $WORK/rc"
wait_for 'Appuyer sur une touche' 10 || fail "Ctrl-C: no splash"
keys Space
wait_for '6 VORTELIAN I' 5 || fail "Ctrl-C: no windows"
keys M-x
wait_for 'Nom du fichier : \?' 5 || fail "Ctrl-C: no name box"
type_line somme
wait_for 'Tapez une ligne' 5 || fail "Ctrl-C: the course program did not start"
keys C-c
wait_for '╔1 somme.ALG' 5 || fail "Ctrl-C: the shell did not take the screen back"
[ -e "$WORK/child.read" ] && fail "Ctrl-C: the course program went on"
[ -e "$WORK/rc" ] && fail "Ctrl-C ended the shell"
quit_with O "Ctrl-C: "
echo "ok"
