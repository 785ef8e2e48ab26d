ALGORITHME Globale
VAR
   total : ENTIER

FONCTION Ajouter(VAR t : ENTIER; n : ENTIER) : ENTIER
DEBUT
   t <- t + n
   RETOURNER t
FIN

PROCEDURE Compter(n : ENTIER)
DEBUT
   // une variable de l'algorithme passée par référence dans un calcul
   ECRIRE("total = ", Ajouter(total, n) * 2)
FIN

DEBUT
   total <- 1
   Compter(3)
   ECRIRE(total)
FIN
