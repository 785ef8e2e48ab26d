ALGORITHME Conditions
VAR
   n, k : ENTIER
   ok : BOOLEEN

// rend VRAI tant que son argument, qu'elle augmente, reste sous 3
FONCTION Encore(VAR c : ENTIER) : BOOLEEN
DEBUT
   c <- c + 1
   RETOURNER c < 3
FIN

PROCEDURE Montrer(b : BOOLEEN; VAR m : ENTIER)
DEBUT
   ECRIRE(b, " m = ", m)
FIN

// un ET dans ce qu'elle rend
FONCTION Deux(VAR c : ENTIER) : BOOLEEN
DEBUT
   RETOURNER c > 100 ET Encore(c)
FIN

DEBUT
   // une fonction qui change ses arguments, dans une condition de boucle
   n <- 0
   TANTQUE Encore(n) FAIRE
      ECRIRE("tour ", n)
   FINTANTQUE
   ECRIRE("n = ", n)
   // un ET ne calcule pas sa droite quand sa gauche est fausse
   n <- 5
   TANTQUE n < 3 ET Encore(n) FAIRE
      ECRIRE("tour ", n)
   FINTANTQUE
   ECRIRE("n = ", n)
   k <- 0
   REPETER
      ECRIRE("k = ", k)
   JUSQUA NON Encore(k)
   ECRIRE("k = ", k)
   // et dans un SINONSI
   n <- 5
   SI n < 0 ALORS
      ECRIRE("négatif")
   SINONSI Encore(n) ALORS
      ECRIRE("jamais")
   SINONSI n = 6 ALORS
      ECRIRE("n = ", n)
   SINON
      ECRIRE("autre")
   FINSI
   // ni un ET, ni un OU de SI ou de SINONSI quand leur gauche décide
   n <- 5
   SI n < 0 ET Encore(n) ALORS
      ECRIRE("jamais")
   SINONSI n = 5 OU Encore(n) ALORS
      ECRIRE("n = ", n)
   FINSI
   SI NON (n > 5 OU Encore(n) ET Encore(n)) ALORS
      ECRIRE("n = ", n)
   FINSI
   REPETER
      ECRIRE("n = ", n)
   JUSQUA n > 9 OU NON Encore(n)
   // ni dans une affectation
   ok <- n > 0 OU Encore(n)
   ECRIRE(ok, " ", Deux(n), " n = ", n)
   // ni dans ce qu'on écrit ou ce qu'on donne à un module
   ECRIRE(n = 7 OU Encore(n), " n = ", n)
   Montrer(n = 1 ET Encore(n), n)
FIN
