Algorithme Catalogue
{ Catalogue de produits : recherche séquentielle d'un produit par son code,
  application d'une remise, valeur totale du stock }
Constantes
   NMAX = 50
Types
   Structure Produit
      code : entier
      libelle : chaîne
      prix : réel
      stock : entier
   FinStructure
   TabProduits = tableau[1..NMAX] de Produit
Variables
   cat : TabProduits
   n, i, code, pos : entier
   taux, valeur : réel

Procédure afficherProduit(E p : Produit)
Début
   Écrire(p.code, " ", p.libelle, " : ", p.prix, " euros (stock ", p.stock, ")")
FinProcédure

Procédure appliquerRemise(E/S p : Produit, E taux : réel)
Début
   p.prix ← p.prix * (1 - taux / 100)
FinProcédure

{ renvoie l'indice du produit de code c, 0 s'il est absent }
Fonction rechercher(E t : TabProduits, E n : entier, E c : entier) : entier
Variables
   k, res : entier
Début
   res ← 0
   Pour k de 1 à n faire
      Si t[k].code = c alors res ← k FinSi
   FinPour
   retourner res
FinFonction

Début
   Lire(n)
   Pour i de 1 à n faire
      Lire(cat[i].code)
      Lire(cat[i].libelle)
      Lire(cat[i].prix)
      Lire(cat[i].stock)
   FinPour
   Lire(code)
   Tant que code <> 0 faire
      Lire(taux)
      pos ← rechercher(cat, n, code)
      Si pos = 0 alors
         Écrire("Produit ", code, " introuvable")
      Sinon
         appliquerRemise(cat[pos], taux)
         afficherProduit(cat[pos])
      FinSi
      Lire(code)
   FinTantQue
   valeur ← 0
   Pour i de 1 à n faire
      afficherProduit(cat[i])
      valeur ← valeur + cat[i].prix * cat[i].stock
   FinPour
   Écrire("Valeur du stock : ", valeur, " euros")
Fin
