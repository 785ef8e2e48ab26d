ALGORITHME Periodes
STRUCTURE Date
   jour, mois : ENTIER
FIN
TYPE Periode = ENREGISTREMENT
   debut : Date
   duree : ENTIER
FINENREGISTREMENT
VAR d : Periode
DEBUT
   d.debut.jour <- 3
   ECRIRE(d.debut.jour)
FIN
