#!/usr/bin/env bash
# Printing in a real terminal: the usage window (Alt-U) scrolled and printed,
# Alt-I through the window-number prompt and then at once, the printer a file
# of the scratch folder that gets the CP437 bytes; then a printer command
# whose own output must not reach the screen. The terminal settings are the
# same afterwards.
source "$(dirname "$0")/lib.sh" "$@"

start_pane xterm-256color
# A usage text of our own, in CP437, long enough to page through.
{
  printf 'Mode d\x27emploi \x82t\x82 \xC9\xCD\xBB\r\n'
  printf 'a\tb\r\n'
  for i in $(seq 3 61); do printf 'ligne %d\r\n' "$i"; done
} > "$WORK/course/usage1.txt"

type_line "stty -g > $WORK/stty.before"
wait_file "$WORK/stty.before" 5 || fail "no stty before"
type_line "clear; VORTELIAN_PRINTER=$WORK/imprimante $VORTELIAN; echo \$? > $WORK/rc"
pass_splash

keys M-u
wait_for '╔7 Utilisation' 5 || fail "Alt-U did not open the usage window"
wait_for 'Mode d.emploi été ╔═╗' 5 || fail "the usage text is not shown"
wait_for 'Vous pouvez imprimer ce fichier avec la commande ALT-I' 5 || fail "no usage hint line"
keys PageDown
wait_for '╚═════42═' 5 || fail "PgDn did not page the usage window"
screen | grep -q '║ligne 22 ' || fail "PgDn does not show the next page"
keys M-i
wait_file "$WORK/imprimante" 5 || fail "Alt-I in the usage window printed nothing"
keys Escape
wait_for '╔6 VORTELIAN I' 5 || fail "Esc did not close the usage window"
wait_gone '7 Utilisation' 5 || fail "the usage window stayed on the screen"
wait_for 'F1:Aide' 5 || fail "no main hint line after the usage window"
cmp -s "$WORK/imprimante" "$WORK/course/usage1.txt" || fail "the usage text printed differs"

# No file chosen yet: the prompt; 5 chooses the list, which then prints at once.
keys M-i
wait_for 'I  M  P  R  E  S  S  I  O  N' 5 || fail "no window-number prompt"
wait_for 'Numéro de la fenêtre : \?' 5 || fail "no window-number box"
keys 5
wait_for 'fenêtre : \?5' 5 || fail "the digit is not shown"
keys Enter
wait_gone 'I  M  P  R  E  S  S  I  O  N' 5 || fail "the prompt stayed"
keys M-i
want=$(( $(stat -c %s "$WORK/course/usage1.txt") + 2 * $(stat -c %s "$WORK/course/Fichiers.Vtn") ))
for ((i = 0; i < 100; i++)); do
  [ "$(stat -c %s "$WORK/imprimante")" -ge "$want" ] && break
  sleep 0.05
done
cat "$WORK/course/usage1.txt" "$WORK/course/Fichiers.Vtn" "$WORK/course/Fichiers.Vtn" > "$WORK/expected"
cmp -s "$WORK/imprimante" "$WORK/expected" || fail "the printer did not get the bytes expected"
screen | grep -q 'Imprimante non pr' && fail "an error line after printing"

quit_with O "file printer: "

# A printer command that writes on its own output and errors: none of it may
# reach the full-screen display.
rm -f "$WORK/rc"
type_line "clear; VORTELIAN_PRINTER='|echo DECHET-SORTIE; echo DECHET-ERREUR >&2; cat > $WORK/commande' $VORTELIAN; echo \$? > $WORK/rc"
wait_for 'Appuyer sur une touche' 10 || fail "no splash the second time"
keys Space
wait_for '╔6 VORTELIAN I' 5 || fail "no windows the second time"
before=$(settled '^F1:Aide' 5) || fail "the windows did not settle the second time"
keys M-i
wait_for 'I  M  P  R  E  S  S  I  O  N' 5 || fail "no window-number prompt the second time"
keys 5 Enter
wait_file "$WORK/commande" 5 || fail "the printer command got nothing"
wait_for 'F1:Aide' 5 || fail "no main hint line after printing to a command"
# Back to the very screen the prompt covered: what the command wrote on the
# terminal would be left there, even in part where the shell drew over it.
wait_screen "$before" 5 || {
  diff <(printf '%s\n' "$before") <(screen; echo .) >&2
  fail "the screen after printing to a command is not the one before"
}
screen | grep -q 'DECHET' && fail "the printer command wrote on the screen"
cmp -s "$WORK/commande" "$WORK/course/Fichiers.Vtn" || fail "the printer command did not get the list"
quit_with O "command printer: "

type_line "stty -g > $WORK/stty.after"
wait_file "$WORK/stty.after" 5 || fail "no stty after"
diff "$WORK/stty.before" "$WORK/stty.after" >/dev/null || fail "terminal settings changed"
echo "ok"
