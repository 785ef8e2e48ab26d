ALGORITHME SansValeur
VAR
   n, total : ENTIER
DEBUT
   LIRE(n)
   SI n > 0 ALORS
      total <- n
   FINSI
   ECRIRE("total = ", total)
FIN
