Algorithme test_du_hasard
// TP : on verifie que les fonctions de tirage au sort donnent des valeurs
// dans le bon intervalle (le resultat affiche ne depend pas des tirages)
Const NB : 100
Variables i, d, petits, grands : entier
          x, e : reel
          ok1, ok2, ok3 : booleen
Debut
ok1 <- vrai
ok2 <- vrai
ok3 <- vrai
petits <- 0
grands <- 0
Pour i <- 1 a NB
   x <- Aléa()
   Si x < 0 ou x > 1 alors
      ok1 <- faux
   finsi
   d <- Hasard(6)
   Si d < 0 ou d > 6 alors
      ok2 <- faux
   finsi
   e <- Aléatoire(1, 6)
   si e < 1 ou e > 6 alors
      ok3 <- faux
   finsi
   si e <= 3 alors
      petits <- petits + 1
   sinon
      grands <- grands + 1
   finsi
FinPour
Ecrire(NB , " tirages effectues")
Ecrire("Alea() entre 0 et 1 : " , ok1)
Ecrire("Hasard(6) entre 0 et 6 : " , ok2)
Ecrire("Aleatoire(1, 6) entre 1 et 6 : " , ok3)
Ecrire("petits + grands = " , petits + grands)
Fin
