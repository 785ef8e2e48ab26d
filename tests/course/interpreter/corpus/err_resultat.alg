ALGORITHME Resultat
FONCTION Signe(n : ENTIER) : CHAINE
DEBUT
   SI n > 0 ALORS
      Signe <- "positif"
   SINONSI n < 0 ALORS
      Signe <- "négatif"
   FINSI
FIN
DEBUT
   ECRIRE(Signe(3))
   ECRIRE(Signe(0))
FIN
