Algorithme Blocs
Variables :
   i, n, s : entier
Début
   n <- 3
   s <- 0
   Pour i allant de 1 à n
      s <- s + i
   Fpour
   Pour i ← 1 à 2
      s <- s + 10
   i Suivant
   Tant que s > 24
      s <- s - 1
   FTQ
   TantQue s > 22 Faire
      s <- s - 1
   FinTQ
   Tant que s > 20
      s <- s - 1
   Ftantque
   Répéter
      s <- s + 1
   Jusqu'à ce que s >= 22
   Répéter
      s <- s + 1
   Jusqu’à ce que s >= 23
   Si s = 23 Alors
      Écrire("vingt-trois")
   Fsi
   Pour i <- 1 à 4 Faire
      Selon i
         1 : Écrire("un")
         2, 3 :
            Écrire("deux ou trois")
            Écrire(i)
         Sinon
            Écrire("autre")
      FinSelon
   FinPour
   Selon s Faire
      Cas 10 : Écrire("dix")
      Autrement : Écrire("pas dix")
   Fin Selon
Fin Algorithme
