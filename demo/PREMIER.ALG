ALGORITHME Premier
{ Une fonction qui dit si un entier est premier }
VAR
   n : ENTIER

FONCTION EstPremier(k : ENTIER) : BOOLEEN
VAR
   d : ENTIER
DEBUT
   SI k < 2 ALORS
      RETOURNER FAUX
   FINSI
   { Un diviseur plus grand que la racine irait avec un plus petit }
   d <- 2
   TANTQUE d * d <= k FAIRE
      SI k MOD d = 0 ALORS
         RETOURNER FAUX
      FINSI
      d <- d + 1
   FINTANTQUE
   RETOURNER VRAI
FIN

DEBUT
   ECRIRE("Donner un entier : ")
   LIRE(n)
   SI EstPremier(n) ALORS
      ECRIRE(n, " est premier")
   SINON
      ECRIRE(n, " n'est pas premier")
   FINSI
FIN
