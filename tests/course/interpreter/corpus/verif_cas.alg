ALGORITHME Verif
{ Les verdicts de Vérifier : chaque cas de verif_cas.tst en donne un. }
VAR n, i, s : ENTIER
DEBUT
   ECRIRE("Donner n : ")
   LIRE(n)
   s <- 0
   SI n < 0 ALORS
      TANTQUE VRAI FAIRE
         s <- s + 1
         s <- s - 1
      FINTANTQUE
   FINSI
   POUR i <- 1 A n FAIRE
      s <- s + i
   FINPOUR
   ECRIRE("La somme vaut ", s)
   ECRIRE("Le tiers vaut ", s / 3)
   ECRIRE("La moyenne vaut ", s DIV n)
FIN
