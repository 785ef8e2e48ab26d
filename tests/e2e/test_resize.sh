#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a request to enlarge it, wrapped to its
# width; once large enough the screen comes back whole, also in the middle of
# the run. Esc then O leaves even while it is too small.
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
tm resize-window -t "$SESSION" -x 70 -y 20
type_line "clear; $VORTELIAN; echo \$? > $WORK/rc"
wait_for 'Agrandissez le terminal' 10 || fail "no request to enlarge a 70 x 20 terminal"
tm resize-window -t "$SESSION" -x 100 -y 30
wait_for 'Appuyer sur une touche' 10 || fail "no splash once the terminal is large enough"
keys Space
wait_for '╔6 VORTELIAN I' 5 || fail "no windows"
s=$(settled '^F1:Aide' 5) || fail "the windows did not settle"

tm resize-window -t "$SESSION" -x 60 -y 30
wait_for 'Agrandissez le terminal' 5 || fail "no request after shrinking in the run"
keys Escape  # dropped while the terminal is too small
# Nothing shows that it was read and dropped: a lone Esc counts once 50 ms
# have passed without another byte, and the resize must come after that.
sleep 0.3
tm resize-window -t "$SESSION" -x 100 -y 30
wait_for '╔6 VORTELIAN I' 5 || fail "the windows did not come back"
wait_screen "$s" 5 || {
  diff <(printf '%s\n' "$s") <(screen; echo .) >&2
  fail "the screen after the resize differs from before"
}

quit_with O
tm kill-server
rm -rf "$WORK/course" "$WORK/rc"

# pause: how long after the request Esc is typed; the splash's opening
# takes a second, so an early Esc and O are read together, as Alt-O. The
# screen shows neither the end of the opening nor a key dropped: these are
# times, not waits for something to come.
while read -r cols rows key pause; do
  what="${cols} x ${rows}, Esc $key after ${pause}s: "
  start_pane xterm-256color
  tm resize-window -t "$SESSION" -x "$cols" -y "$rows"
  type_line "stty -a > $WORK/before"
  wait_file "$WORK/before" 5 || fail "${what}no stty before"
  type_line "clear; $VORTELIAN; echo \$? > $WORK/rc; stty -a > $WORK/after"
  wait_for 'Agrandissez' 10 || fail "${what}no request to enlarge"
  wait_for 'quitter\.' 5 || fail "${what}the request was cut"
  message=$(screen | tr '\n' ' ' | tr -s ' ')
  for word in Agrandissez terminal "80 × 25" "(actuel :" "$cols × $rows)." Esc puis O pour quitter.; do
    [[ "$message" == *"$word"* ]] || fail "${what}\"$word\" missing from the request"
  done
  widest=$(screen | while IFS= read -r line; do echo "${#line}"; done | sort -n | tail -1)
  [ "$widest" -le "$cols" ] || fail "${what}the request runs past the width"
  sleep "$pause"
  keys x Escape
  sleep 0.3  # Esc on its own, not the start of Alt-O
  keys "$key"
  wait_file "$WORK/after" 10 || fail "${what}vortelian did not end"
  [ "$(cat "$WORK/rc")" = 0 ] || fail "${what}exit code $(cat "$WORK/rc")"
  diff "$WORK/before" "$WORK/after" || fail "${what}stty settings changed"
  [ -e "$WORK/course/Algorithme.Vtn" ] && fail "${what}the algorithm note was left behind"
  tm kill-server
  rm -rf "$WORK/course" "$WORK/rc" "$WORK/before" "$WORK/after"
done <<'CASES'
70 20 O 1.5
30 12 o 1.5
79 30 O 0
40 24 o 0
CASES
echo "ok"
