ALGORITHME Noms
VAR
   n : ENTIER
   n : REEL
DEBUT
   total <- 0
   Afficher(n)
   ECRIRE(RACINE)
FIN
