ALGORITHME Bonjour
{ Ni variable, ni parametre, ni variable locale }

PROCEDURE Saluer()
DEBUT
   ECRIRE("Bonjour")
FIN

DEBUT
   Saluer()
   ECRIRE("Fin")
FIN
