// Exercice 7.6 : recherche d'un prénom dans un tableau, avec un drapeau.
// On s'arrête dès que le prénom est trouvé.
Tableau Prenom(5) en Caractère
Variables Nom en Caractère
Variables i, k en Numérique
Variable Trouvé en Booléen
Début
Prenom(0) ← "Alice"
Prenom(1) ← "Bruno"
Prenom(2) ← "Chloé"
Prenom(3) ← "David"
Prenom(4) ← "Émile"
Prenom(5) ← "Farid"
Pour k ← 1 à 2
  Ecrire "Quel prénom cherchez-vous ?"
  Lire Nom
  Trouvé ← Faux
  i ← 0
  TantQue i <= 5 ET Non Trouvé
    Si Prenom(i) = Nom Alors
      Trouvé ← Vrai
    Sinon
      i ← i + 1
    FinSi
  FinTantQue
  Ecrire "Trouvé : ", Trouvé
  Si Trouvé Alors
    Ecrire Nom & " est dans la case n°", i
  Sinon
    Ecrire Nom & " n'est pas dans la liste"
  FinSi
k Suivant
Fin
