ALGORITHME Calculs
VAR
   i, n : ENTIER
   x : REEL
   s : CHAINE
DEBUT
   ECRIRE(-7 DIV 2, " ", -7 MOD 2, " ", 7 MOD -2, " ", 2 ^ 10, " ", 2.0 ^ -1)
   ECRIRE(1 / 3, " ", 2 / 3 * 3, " ", 150000000000000000000.0, " ", 0.0000123, " ", -0.5, " ", 100000000000000.0 * 10)
   ECRIRE(ENT(-2.5), " ", ARRONDI(2.5), " ", ARRONDI(-2.5), " ", ABS(-4), " ", RACINE(2))
   s <- "Bonjour Zoé"
   ECRIRE(MAJUSCULE(s), " ", MINUSCULE("ÉTÉ"), " ", SOUSCHAINE(s, 9, 10), "|", DROITE(s, 3), "|", GAUCHE(s, 20))
   ECRIRE(POSITION(s, "jour"), " ", POS("z", s), " ", ORD('é'), " ", CHR(8364), " ", "n = " + 12, " ", 1 + 2 + " ans")
   ECRIRE(ENTIER(" -42 ") * 2, " ", REEL("2,5") * 2, " ", CHAINE(3.5) & " !", " ", VRAI ET NON FAUX)
   x <- 3
   ECRIRE(x, " ", x / 2, " ", MIN(3, 2, 8), " ", MAX(1, 2.5))
   n <- 1
   POUR i <- 1 A 70
      n <- n * 2
   FINPOUR
FIN
