#!/usr/bin/env bash
# A course program that cannot be started: the error line, Enter, and the
# shell goes on answering keys as before, for each way a start can fail. A
# start that fails after the child took the terminal must give it back.
source "$(dirname "$0")/lib.sh" "$@"

FAKE="$(dirname "$VORTELIAN")/fake_tool"
while IFS='|' read -r what message; do
  start_pane xterm-256color
  C=$WORK/course
  rm -f "$WORK/rc"
  case $what in
    "not executable") cp "$FAKE" "$C/M-T-P.Exe"; chmod 644 "$C/M-T-P.Exe" ;;
    "not a program") printf '\001\002\003garbage' > "$C/M-T-P.Exe"; chmod 755 "$C/M-T-P.Exe" ;;
    "missing") ;;
  esac
  # PATH without the build folder: the program is the one in the course folder.
  type_line "clear; PATH=/usr/bin:/bin $VORTELIAN; echo \$? > $WORK/rc"
  pass_splash
  keys M-x
  wait_for 'Nom du fichier' 5 || fail "$what: no name box"
  type_line somme
  wait_text "Erreur : $message" 5 || fail "$what: no error line"
  keys Enter
  wait_for '^F1:Aide' 5 || fail "$what: the error line did not go"
  # More keys: the shell still owns the terminal.
  keys F6
  wait_for '╔2 Données' 5 || fail "$what: F6 after the failed start"
  keys M-x
  wait_text "Erreur : $message" 5 || fail "$what: a second Alt-X"
  keys Enter
  wait_for '^F1:Aide' 5 || fail "$what: the second error line did not go"
  quit_with O "$what: "
  tm kill-server
  rm -rf "$C"
done <<'CASES'
not executable|Accés refusé
not a program|Erreur d'exécution
missing|Fichier non trouvé
CASES
echo ok
