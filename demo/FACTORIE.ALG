ALGORITHME Factorielle
{ Factorielle d'un entier, par une fonction récursive }
VAR
   n : ENTIER

FONCTION Fact(k : ENTIER) : ENTIER
DEBUT
   SI k <= 1 ALORS
      RETOURNER 1
   SINON
      RETOURNER k * Fact(k - 1)
   FINSI
FIN

DEBUT
   ECRIRE("Donner un entier : ")
   LIRE(n)
   TANTQUE n < 0 FAIRE
      ECRIRE("Un entier positif, s'il vous plaît : ")
      LIRE(n)
   FINTANTQUE
   ECRIRE(n, "! = ", Fact(n))
FIN
