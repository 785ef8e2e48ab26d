ALGORITHME Recherche
{ Recherche séquentielle d'une valeur dans un tableau de 5 entiers }
VAR
   t : TABLEAU[1..5] DE ENTIER
   i, x : ENTIER
   trouve : BOOLEEN
DEBUT
   ECRIRE("Donner 5 entiers, un par ligne :")
   POUR i <- 1 A 5 FAIRE
      LIRE(t[i])
   FINPOUR
   ECRIRE("Valeur cherchée : ")
   LIRE(x)
   { On s'arrête dès que la valeur est trouvée }
   i <- 1
   trouve <- FAUX
   TANTQUE (i <= 5) ET (NON trouve) FAIRE
      SI t[i] = x ALORS
         trouve <- VRAI
      SINON
         i <- i + 1
      FINSI
   FINTANTQUE
   SI trouve ALORS
      ECRIRE(x, " est à la position ", i)
   SINON
      ECRIRE(x, " n'est pas dans le tableau")
   FINSI
FIN
