ALGORITHME Maximum
{ Le plus grand d'une liste de nombres lus au clavier }
VAR
   n, i : ENTIER
   x, max : REEL
DEBUT
   ECRIRE("Combien de nombres ? ")
   LIRE(n)
   TANTQUE n < 1 FAIRE
      ECRIRE("Il en faut au moins un : ")
      LIRE(n)
   FINTANTQUE
   ECRIRE("Nombre 1 : ")
   LIRE(max)
   { Chaque nombre suivant est comparé au plus grand vu jusqu'ici }
   POUR i <- 2 A n FAIRE
      ECRIRE("Nombre ", i, " : ")
      LIRE(x)
      SI x > max ALORS
         max <- x
      FINSI
   FINPOUR
   ECRIRE("Le plus grand est ", max)
FIN
