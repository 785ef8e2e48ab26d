ALGORITHME Types
{ Chaque type, ses valeurs et leurs conversions }
CONST
   PI = 3.14159
   MAX = 100
   NOM = "Vortelian"
   OK = VRAI
VAR
   e : ENTIER
   r, q : REEL
   b : BOOLEEN
   c : CARACTERE
   s : CHAINE
DEBUT
   e <- MAX DIV 7
   r <- e
   q <- PI * 2
   ECRIRE("e = ", e, ", r = ", r, ", q = ", q)
   ECRIRE("1/3 = ", 1 / 3, " ; 10/4 = ", 10 / 4, " ; -7.5 = ", -7.5)
   ECRIRE("MOD : ", 17 MOD 5, " ", -17 MOD 5, " ; DIV : ", 17 DIV 5, " ", -17 DIV 5)
   b <- OK ET (e > 10)
   ECRIRE("b = ", b, ", NON b = ", NON b)
   c <- 'é'
   s <- NOM + " " + c
   ECRIRE(s, " (", LONGUEUR(s), " caractères)")
   ECRIRE("ORD('A') = ", ORD('A'), ", CHR(90) = ", CHR(90))
   ECRIRE("ENT(-2.5) = ", ENT(-2.5), ", ARRONDI(2.5) = ", ARRONDI(2.5), ", ABS(-3) = ", ABS(-3))
   ECRIRE("RACINE(2) = ", RACINE(2), ", grand = ", 123456789.0 * 1000000000.0)
FIN
