#!/usr/bin/env bash
# A student's whole session in one run, on the real course programs found
# along PATH: the splash, both help pages, the usage window, a new mask, the
# options, Simuler through the F10 menu with a value typed in the terminal,
# the four windows, the replay stopped after a loop, a search in the listing,
# printing to a file, the editor, Arranger, eXécuter on an algorithm with
# compile errors, the window mode and the colour mode with the menu opened
# from inside them, and the way out: the terminal's settings and its normal
# screen as before, the student's algorithms as they were.
source "$(dirname "$0")/lib.sh" "$@"

BIN=$(dirname "$VORTELIAN")
for p in M-T-P.Exe Indent.Exe Redac1-2.Exe; do [ -x "$BIN/$p" ] || fail "$p not built"; done
C=$WORK/course
PRINTER=$WORK/imprimante

# The editor of the session: it notes what it was given and changes nothing.
cat > "$WORK/editeur" <<EOF
#!/bin/sh
printf '%s\n' "\$@" > $WORK/edite
EOF
chmod +x "$WORK/editeur"

row() { screen | sed -n "$1p"; }

# The screen column (from 1) of the first CHAR on screen row ROW, or 0.
column_of() {
  local line pre
  line=$(row "$1")
  pre=${line%%"$2"*}
  if [ "$pre" = "$line" ]; then echo 0; else echo $((${#pre} + 1)); fi
}

# wait_column ROW CHAR COLUMN WHAT: polls until CHAR stands at COLUMN.
wait_column() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(column_of "$1" "$2")" = "$3" ] && return 0
    sleep 0.05
  done
  fail "$4: '$2' of row $1 at column $(column_of "$1" "$2"), not $3"
}

# Alt-M with the course's usual mask; it forgets the chosen algorithm.
new_mask() {
  keys M-m
  wait_for 'F  I  C  H  I  E  R  S' 5 || fail "Alt-M: no mask prompt"
  wait_for 'M a s q u e +: \?' 5 || fail "Alt-M: no mask field"
  tm send-keys -t "$SESSION" -l '*.ALG'
  keys Enter
  wait_gone 'M a s q u e' 5 || fail "Alt-M: the mask prompt stayed"
  wait_for '^F1:Aide' 5 || fail "Alt-M: no main hint line after the mask"
}

# The menu box, drawn in the top-left corner; TRACE says whether the Trace
# item is expected (yes or no).
menu_shown() {
  local trace=$1 what=$2
  wait_for '^►  E   : Editer      ◄' 5 || fail "$what: no menu box"
  wait_for '^Choisir une option avec la lettre en majuscule' 5 || fail "$what: no menu hint line"
  local s
  s=$(screen)
  for item in 'A   : Arranger    ' 'X   : eXécuter    ' 'S   : Simuler     ' 'I   : Imprimer    ' \
              'M   : Masque      ' 'O   : Options     ' 'U   : Utilisation '; do
    grep -qF "►  $item◄" <<< "$s" || fail "$what: no item '$item' in the menu"
  done
  if [ "$trace" = yes ]; then
    grep -qF '►  T   : Trace       ◄' <<< "$s" || fail "$what: no Trace item after a simulation"
  else
    grep -qF 'T   : Trace' <<< "$s" && fail "$what: a Trace item without a simulation just made"
  fi
  return 0
}

start_pane xterm-256color
type_line "clear; stty -g > $WORK/before"
wait_file "$WORK/before" 5 || fail "no terminal settings before the start"
type_line "clear; PATH=$BIN:\$PATH VORTELIAN_PRINTER=$PRINTER VISUAL=$WORK/editeur $VORTELIAN; echo \$? > $WORK/rc; stty -g > $WORK/after"

# -- Start: the splash, then the six windows.
wait_for 'Appuyer sur une touche' 10 || fail "no splash"
screen | grep -q 'V  O  R  T  E  L  I  A  N' || fail "no product name on the splash"
keys Space
wait_for '╔6 VORTELIAN I' 5 || fail "no windows after the splash"
wait_for '^F1:Aide   F8:Personaliser' 5 || fail "no main hint line"
[ "$(alternate)" = 1 ] || fail "the windows are not on the alternate screen"
start_screen=$(settled '^F1:Aide' 5) || fail "the windows did not settle"

# -- F1: the first help page, S to the second, P back, Esc to the windows.
keys F1
wait_for '^╔═+ A I D E ═+╗$' 5 || fail "F1: no help frame"
wait_text "*** Appuyer sur 'S' pour avoir la suite ou ESC pour quitter ***" || fail "F1: not the first page"
screen | grep -q 'F10    Traitements' || fail "F1: the first page does not show F10"
keys S
wait_text 'Quelques raccourcis très utiles :' || fail "S did not turn to the second help page"
screen | grep -qE '^║ {4}Alt - S {5}Simuler le fichier en cours +║$' || fail "the second page lacks Alt - S"
keys P
wait_text "Appuyer sur 'S' pour avoir la suite" || fail "P did not turn back to the first page"
keys Escape
wait_gone ' A I D E ' 5 || fail "Esc did not leave the help"
wait_screen "$start_screen" 2 || {
  diff <(printf '%s\n' "$start_screen") <(screen; echo .) >&2
  fail "the screen after the help is not the one it covered"
}

# -- Alt-U: the usage text in window 7, one page down, Esc.
first=$(sed -n 1p "$C/usage1.txt" | tr -d '\r' | sed 's/ *$//')
page2=$(sed -n 22p "$C/usage1.txt" | tr -d '\r' | sed 's/ *$//')
keys M-u
wait_for '^╔7 Utilisation═' 5 || fail "Alt-U did not open the usage window"
wait_for '^Vous pouvez imprimer ce fichier avec la commande ALT-I' 5 || fail "no usage hint line"
wait_text "║$first" || fail "the usage window does not start with usage1.txt's first line"
keys PageDown
wait_for '^╚═════42═' 5 || fail "PgDn did not page the usage window to line 42"
[ "$(row 3 | sed 's/^║//; s/║$//; s/ *$//')" = "$page2" ] ||
  fail "the second page does not start with usage1.txt's line 22"
keys Escape
wait_gone '7 Utilisation' 5 || fail "Esc did not close the usage window"
wait_for '╔6 VORTELIAN I' 5 || fail "the presentation window did not come back after Alt-U"
wait_for '^F1:Aide' 5 || fail "no main hint line after the usage window"

# -- Alt-M: the mask; window 5 lists the course's algorithms.
new_mask
( cd "$C" && LC_ALL=C ls | grep '\.ALG$' | LC_ALL=C sort | sed 's/$/\r/' ) > "$WORK/list"
cmp -s "$C/Fichiers.Vtn" "$WORK/list" || fail "the list of *.ALG is not the course's algorithms"
wait_for "│$(head -n 1 "$WORK/list" | tr -d '\r') " 5 || fail "window 5 does not show the new list"

# -- Alt-O: full trace NON, loop limit 5, indentation step 2.
keys M-o
wait_for 'Trace complète +: OUI' 5 || fail "Alt-O: no options box"
wait_for '^Déplacement avec les touches ↑↓' 5 || fail "Alt-O: no options hint line"
keys Space
wait_for 'Trace complète +: NON' 5 || fail "Space did not set the full trace to NON"
wait_for 'Limite des boucles +:   3' 5 || fail "the loop limit did not show with the full trace NON"
keys Down Space
wait_for 'Limite des boucles +:   5' 5 || fail "Down and Space did not set the loop limit to 5"
keys Down Down Space
wait_for 'Retrait +:   2' 5 || fail "Down, Down and Space did not set the indentation step to 2"
screen | grep -qE 'Mots-clés en majuscule +: OUI' || fail "the keyword case changed"
keys Enter
wait_gone 'Trace complète' 5 || fail "Enter did not close the options box"
wait_for '^F1:Aide' 5 || fail "no main hint line after the options"

# -- Simuler through the menu: F10, S, the name, the value of n, Enter.
keys F10
menu_shown no "F10 before any simulation"
keys S
wait_for 'S  I  M  U  L  A  T  I  O  N' 5 || fail "menu S: no prompt for Simuler"
wait_for '║Nom du fichier : \?' 5 || fail "menu S: no name box"
tm send-keys -t "$SESSION" -l somme
wait_for 'Nom du fichier : \?somme' 5 || fail "the typed name is not in the field"
keys Enter
wait_for 'Donner n' 10 || fail "the algorithm did not ask for n"
type_line 8
wait_for "Fin de l'exécution" 10 || fail "no end message of the simulation"
screen | grep -q 'La somme vaut 36' || fail "the result was not written on the terminal"
keys Enter
wait_for '^╔1 somme.ALG═' 5 || fail "window 1 not active on somme.ALG after the simulation"
wait_for '^F1:Aide' 5 || fail "no main hint line after the simulation"
s=$(screen)
grep -q '^║0007     LIRE(n) ' <<< "$s" || fail "window 1 does not show the listing"
grep -q '│Lecture : n = 8' <<< "$s" || fail "window 4 does not show the trace"
grep -q '009i <- 5' "$C/Simulation.Vtn" || fail "the trace lacks the fifth turn of the loop"
grep -q '009i <- 6' "$C/Simulation.Vtn" && fail "the trace goes past the loop limit of 5"
iconv -f CP437 -t UTF-8 < "$C/Simulation.Vtn" | grep -q '^009\.\.\. Les itérations suivantes (après la 5e)' || fail "the trace does not say where the loop limit cut it"

# Windows 2, 3 and 4 brought up in turn; the menu's form titles window 3
# without a leading blank.
keys M-F3
wait_gone 'VORTELIAN I' 5 || fail "Alt-F3 did not close the presentation window"
keys F6
wait_for '╔2 Données═' 5 || fail "F6 did not bring window 2 up"
screen | grep -q '║n = 8 ' || fail "window 2 does not show the value read"
keys F6
wait_for '╔3 Résultats═' 5 || fail "F6 did not bring window 3 up, titled as from the menu"
screen | grep -q '║La somme vaut 36 ' || fail "window 3 does not show the results"
keys F6
wait_for '^╔4 Simulation═' 5 || fail "F6 did not bring window 4 up"
keys End
wait_for '^║Fin de l.algorithme Somme ' 5 || fail "End did not show the trace's last line"
screen | grep -q '^║\.\.\. Les itérations suivantes (après la 5e)' || fail "window 4 does not show the cut loop"
screen | grep -q '^║+++ Sortie boucle "POUR" ' || fail "window 4 does not show the loop's exit"

# After a simulation the menu offers the Trace; Esc closes it.
keys F10
menu_shown yes "F10 after the simulation"
keys Escape
wait_gone '►  E   : Editer' 5 || fail "Esc did not close the menu"
wait_for '^╔4 Simulation═' 5 || fail "the windows did not come back after the menu"
wait_for '^F1:Aide' 5 || fail "no main hint line after the menu"

# -- Alt-T: three steps, Ctrl-F9 to the loop's exit, Esc, the stop box, Esc.
keys M-t
wait_for '^F9:Pas Ctrl-F9:Sortie boucle' 5 || fail "Alt-T: no replay hint line"
wait_for '^┌1 somme.ALG─+┐$' 5 || fail "Alt-T: window 1 not at full width"
keys F9
wait_for '^║Début de l.algorithme Somme ' 5 || fail "the first F9 showed nothing"
keys F9
wait_for '^║Écriture : Donner n : ' 5 || fail "the second F9 did not show the ECRIRE"
keys F9
wait_for '^║Lecture : n = 8 ' 5 || fail "the third F9 did not show the LIRE"
row 11 | grep -qE '^[└╚][─═]═*7[─═]' || fail "window 1 is not on the LIRE's line 7"
keys C-F9
wait_for '^║\+\+\+ Sortie boucle "POUR" ' 5 || fail "Ctrl-F9 did not reach the exit of the POUR"
wait_for '^[└╚][─═]═*9[─═]' 5 || fail "window 1 is not on the POUR's line 9"
exit_line=$(grep -n 'Sortie boucle "POUR"' "$C/Simulation.Vtn" | head -n 1 | cut -d: -f1)
head -n "$exit_line" "$C/Simulation.Vtn" | cut -b4- | cmp -s - "$C/Sim.Vtn" ||
  fail "Sim.Vtn is not the trace up to the loop's exit, without step numbers"
keys Escape
wait_for '║ +Arrêt simulation +║' 5 || fail "Esc: no Arrêt simulation box"
screen | grep -q '<< Appuyer sur Esc >>' || fail "no prompt in the Arrêt simulation box"
keys Escape
wait_gone 'Arrêt simulation' 5 || fail "Esc did not close the Arrêt simulation box"
wait_for '^╔1 somme.ALG═+╗$' 5 || fail "window 1 not active after the replay"
wait_for '^F1:Aide' 5 || fail "no main hint line after the replay"
row 3 | grep -q '^║0001  ALGORITHME Somme ' || fail "window 1 does not show the listing again"

# -- Alt-R and Ctrl-L in the listing of window 1.
keys M-r
wait_for 'R e c h e r c h e r' 5 || fail "Alt-R: no prompt"
wait_for '^Introduire la chaine à rechercher' 5 || fail "Alt-R: no hint line"
tm send-keys -t "$SESSION" -l 's <-'
wait_for 'Chaine à rechercher \?s <-' 5 || fail "the searched text is not in the field"
keys Enter
wait_for '^╚══════8═' 5 || fail "Alt-R did not bring line 8 under the bar"
screen | grep -q '^║0008     s <- 0 ' || fail "line 8 of the listing not shown"
keys C-l
wait_for '^╚═════10═' 5 || fail "Ctrl-L did not go on to line 10"
screen | grep -q '^║0010        s <- s + i ' || fail "line 10 of the listing not shown"
keys C-l
wait_for 'Erreur : Fin de fichier' 5 || fail "no end of file after the last match"
keys Enter
wait_for '^F1:Aide' 5 || fail "Enter did not close the error line"
screen | grep -q '^╚═════10═' || fail "the bar left the last match"

# -- Alt-I: somme.ALG is the chosen file, printed at once to the file.
keys M-i
while IFS= read -r line || [ -n "$line" ]; do printf '%s\r\n' "$line"; done < "$C/SOMME.ALG" > "$WORK/printed"
want=$(stat -c %s "$WORK/printed")
wait_file "$PRINTER" 5 || fail "Alt-I printed nothing"
for ((i = 0; i < 100; i++)); do
  [ "$(stat -c %s "$PRINTER")" -ge "$want" ] && break
  sleep 0.05
done
cmp -s "$PRINTER" "$WORK/printed" || fail "the printer file is not somme.ALG with CR LF line ends"
wait_for '^F1:Aide' 5 || fail "no main hint line after printing"
screen | grep -q 'Imprimante non pr' && fail "an error line after printing"

# -- Alt-E: the editor gets the chosen file; the windows come back with notes.
keys M-e
wait_file "$WORK/edite" 10 || fail "Alt-E did not start the editor"
wait_for '1 Algorithme' 10 || fail "window 1 not back on its note after the editor"
wait_for 'V  O  R  T  E  L  I  A  N  \(Niveau 1\)' 5 || fail "no title line after the editor"
wait_for '^F1:Aide' 5 || fail "no main hint line after the editor"
# As ./SOMME.ALG: no editor takes a name for an option or a command.
[ "$(cat "$WORK/edite")" = ./SOMME.ALG ] || fail "the editor got '$(cat "$WORK/edite")', not ./SOMME.ALG"

# -- Arranger on the badly indented sample, after a new mask.
new_mask
keys M-a
wait_for 'I  N  D  E  N  T  A  T  I  O  N' 5 || fail "Alt-A after a new mask: no prompt"
tm send-keys -t "$SESSION" -l arranger
keys Enter
wait_for '^[┌╔]1 arranger.ALG' 10 || fail "window 1 not showing the arranged file"
wait_for '^[│║]  nb <- 0 ' 5 || fail "window 1 does not show the text arranged by steps of 2"
screen | grep -q '^[│║]VAR ' || fail "window 1 does not show the keywords in upper case"
cmp -s "$C/ARRANGER.BAK" "$DEMO/ARRANGER.ALG" || fail "ARRANGER.BAK is not the text as it was"
grep -q '^  nb <- 0' "$C/ARRANGER.ALG" || fail "ARRANGER.ALG not arranged by steps of 2"
grep -q '^    total <- total + note' "$C/ARRANGER.ALG" || fail "the TANTQUE's body not one step further in"

# -- eXécuter on the sample with compile errors, after a new mask.
new_mask
keys M-x
wait_for 'E  X  E  C  U  T  I  O  N' 5 || fail "Alt-X after a new mask: no prompt"
tm send-keys -t "$SESSION" -l erreur
keys Enter
wait_for 'compilation de erreur.ALG a échoué' 10 || fail "no compile errors on the terminal"
keys Enter
wait_for '^╔1 erreur.ALG═' 5 || fail "window 1 not showing the listing of erreur.ALG"
wait_for '^F1:Aide' 5 || fail "no main hint line after eXécuter"
screen | grep -q '^║0008     s = 0 ' || fail "line 8 not in the listing"
wait_gone '4 Simulation' 5 || fail "window 4 still shown after eXécuter"
keys PageDown
wait_for '^║      \*\*\* ligne 8, colonne 6' 5 || fail "no message under line 8"

# -- Ctrl-F5: one column narrower, then one to the right; Esc.
W1=2  # window 1's top frame on the screen
left=$(column_of $W1 '╔') right=$(column_of $W1 '╗')
[ "$left" = 1 ] && [ "$right" = 79 ] || fail "window 1 not on columns 1 to 79 before Ctrl-F5"
keys C-F5
wait_for '^↑↓↔:Tailler' 5 || fail "Ctrl-F5: no window-mode hint line"
keys Left
wait_column $W1 '╗' 78 "Left in the window mode"
[ "$(column_of $W1 '╔')" = 1 ] || fail "Left moved the window's left edge"
keys C-Right
wait_column $W1 '╔' 2 "Ctrl-Right in the window mode"
wait_column $W1 '╗' 79 "Ctrl-Right in the window mode"
keys Escape
wait_for '^F1:Aide' 5 || fail "Esc did not leave the window mode"

# -- F8: one colour step, then the menu from inside the mode; Esc, Esc.
keys F8
wait_for '^C:Contour F:Fond' 5 || fail "F8: no colour-mode hint line"
before=$(tm capture-pane -p -e -t "$SESSION")
keys T Up
wait_colours_changed "$before" 2 || fail "T and Up changed no colour"
keys F10
menu_shown no "F10 in the colour mode after eXécuter"
keys Escape
wait_gone '►  E   : Editer' 5 || fail "Esc did not close the menu opened in the colour mode"
wait_for '^C:Contour F:Fond' 5 || fail "the colour mode's hint line did not come back after the menu"
keys Escape
wait_for '^F1:Aide' 5 || fail "Esc did not leave the colour mode"

# -- Ctrl-F5, then F10: the menu; Esc back to the window mode, which goes on.
keys C-F5
wait_for '^↑↓↔:Tailler' 5 || fail "Ctrl-F5: no window-mode hint line the second time"
keys F10
menu_shown no "F10 in the window mode"
keys Escape
wait_gone '►  E   : Editer' 5 || fail "Esc did not close the menu opened in the window mode"
wait_for '^↑↓↔:Tailler' 5 || fail "the window mode's hint line did not come back after the menu"
wait_for '^ ╔1 erreur.ALG' 5 || fail "window 1 not drawn again after the menu"
keys C-Left
wait_column $W1 '╔' 1 "Ctrl-Left in the window mode after the menu"
keys Escape
wait_for '^F1:Aide' 5 || fail "Esc did not leave the window mode the second time"

# -- Esc O: the way out.
quit_with O
expect_restored_terminal 10
# The normal screen, where the course programs wrote, is cleared on the way
# out: the last run's output is not left above the prompt.
screen | grep -q 'compilation de erreur.ALG a échoué' && fail "the last run's output is left on the normal screen"
screen | grep -q 'F1:Aide' && fail "the windows are left on the normal screen"
[ ! -e "$C/Algorithme.Vtn" ] || fail "Algorithme.Vtn left behind"
# Every algorithm but the arranged one is as the course gave it.
for f in "$DEMO"/*.ALG; do
  name=${f##*/}
  [ "$name" = ARRANGER.ALG ] && continue
  cmp -s "$f" "$C/$name" || fail "$name changed during the session"
done
echo ok
