ALGORITHME Ecritures
VAR
   i, n, pas1 : ENTIER
   borne : REEL
   s : CHAINE
DEBUT
   // une ligne de textes seuls, avec des accolades
   ECRIRE("{", "a}", "}")
   // un ENTIER devenu texte garde tous ses chiffres
   s <- CONCAT("n = ", -3 * 999999999999999)
   ECRIRE(s)
   ECRIRE("m = " & 4611686018427387904)
   // un POUR sans tour donne sa valeur de départ, bornes calculées
   n <- 0
   POUR i DE 5 A n
      ECRIRE(i)
   FINPOUR
   ECRIRE("i = ", i)
   // les bornes sont prises avant que i ne change
   i <- 2
   POUR i DE 1 + n A i - 1 PAS -1
      ECRIRE(i)
   FINPOUR
   ECRIRE("i = ", i)
   // un PAS calculé, une borne REEL
   pas1 <- 2
   borne <- 7.5
   POUR i DE 1 A borne PAS pas1
      ECRIRE(i)
   FINPOUR
   pas1 <- -3
   POUR i DE 10 A borne / 2 PAS pas1
      ECRIRE(i)
   FINPOUR
FIN
