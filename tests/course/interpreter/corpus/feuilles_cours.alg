Variable n en Entier
Variable i en Entier
Variables nb, pht en Numérique
Variables t1, t2 en Caractère
Tableau Note(3) en Numérique
Début
   Ecrire "Entrez un nombre : "
   Lire n, nb
   t1 <- "Son carré est : "
   t2 <- t1 & n * n
   Ecrire t2
   Pour i ← 0 à 3
      Note(i) <- nb * i
   i Suivant
   pht <- Note(3)
   Ecrire "Le prix : ", pht
   Si n > 0 Alors
      Ecrire "Ce nombre est positif”
   Sinon
      Ecrire "Ce nombre est négatif ou nul”
   Finsi
   TantQue n > 0
      n <- n - 1
   FinTantQue
   Ecrire "Fini : " & n
Fin
