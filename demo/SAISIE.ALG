ALGORITHME Saisie
{ Saisie contrôlée : la note est redemandée tant qu'elle n'est pas entre 0 et 20 }
VAR
   note : REEL
DEBUT
   REPETER
      ECRIRE("Donner une note entre 0 et 20 : ")
      LIRE(note)
      SI (note < 0) OU (note > 20) ALORS
         ECRIRE("Note impossible, recommencez.")
      FINSI
   JUSQUA (note >= 0) ET (note <= 20)
   SI note >= 16 ALORS
      ECRIRE("Mention très bien")
   SINONSI note >= 14 ALORS
      ECRIRE("Mention bien")
   SINONSI note >= 10 ALORS
      ECRIRE("Admis")
   SINON
      ECRIRE("Refusé")
   FINSI
FIN
