ALGORITHME Essai
PROCEDURE Afficher(x : ENTIER)
DEBUT
   ECRIRE("appel ", x)
FIN
DEBUT
   APPELER Afficher(3)
   Afficher(4)
FIN
