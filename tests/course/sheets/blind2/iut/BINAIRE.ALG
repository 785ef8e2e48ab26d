ALGORITHME ConversionBinaire
// Conversion d'entiers positifs en base 2 par divisions successives
// La saisie s'arrête sur un nombre négatif

CONST
   MAX = 32

VAR
   T : TABLEAU[1..MAX] DE ENTIER
   n, q, nb, i, bin : ENTIER

DEBUT
   ECRIRE "Entier positif (negatif pour finir) :"
   LIRE n
   TANTQUE n >= 0 FAIRE
      q <- n
      nb <- 0
      SI q = 0 ALORS
         nb <- 1
         T[1] <- 0
      FINSI
      TANTQUE q > 0 FAIRE
         nb <- nb + 1
         T[nb] <- q MOD 2
         ECRIRE q, " = 2 x ", q DIV 2, " + ", T[nb]
         q <- q DIV 2
      FINTANTQUE
      bin <- 0
      POUR i DE nb A 1 PAS -1 FAIRE
         bin <- bin * 10 + T[i]
      FINPOUR
      ECRIRE n, " s'écrit ", bin, " en binaire (", nb, " bits)"
      ECRIRE "Entier positif (negatif pour finir) :"
      LIRE n
   FINTANTQUE
FIN
