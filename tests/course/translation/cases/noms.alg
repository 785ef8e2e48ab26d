ALGORITHME Noms
VAR n : ENTIER
DEBUT
   // les messages nomment la fonction comme l'algorithme l'écrit
   n <- -1
   ECRIRE(Gauche("abc", n))
FIN
