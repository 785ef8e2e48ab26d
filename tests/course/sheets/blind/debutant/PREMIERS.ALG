Algorithme nombres_premiers
{ afficher les nombres premiers de 2 a n
  on teste les diviseurs d tant que d*d <= i }
Variables n, i, d, nb : Entier
          premier : Booleen
Debut
  Ecrire("Jusqu'a quel nombre ?")
  Lire(n)
  nb <- 0
  Pour i de 2 a n Faire
    premier <- vrai
    d <- 2
    Tant que d * d <= i et premier Faire
      Si i % d = 0 Alors
        premier <- faux
      FinSi
      d <- d+1
    FinTantQue
    Si premier Alors
      Ecrire(i , " est premier")
      nb <- nb+1
    FinSi
  FinPour
  Si nb = 0 Alors
    Ecrire("aucun nombre premier")
  Sinon si nb = 1 Alors
    Ecrire("un seul nombre premier")
  Sinon
    Ecrire("il y a " , nb , " nombres premiers entre 2 et " , n)
  FinSi
Fin
