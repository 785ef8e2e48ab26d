Algorithme AnneesBissextiles
// Exercice 6 : une année est bissextile si elle est divisible par 4
// sans l'être par 100, ou si elle est divisible par 400.

Fonction Bissextile(annee : Entier) : Booléen
Début
   Si annee mod 400 = 0 Alors
      Retourne Vrai
   Sinon
      Si annee mod 100 = 0 Alors
         Retourne Faux
      Sinon
         Retourne annee mod 4 = 0
      FinSi
   FinSi
FinFonction

Variables
   an, k, nb : Entier
Début
   Pour k <- 1 à 3 Faire
      Écrire("Entrez une année :")
      Lire(an)
      Écrire("Bissextile : ", Bissextile(an))
      Si Bissextile(an) Alors
         Écrire("L'année ", an, " compte 366 jours.")
      Sinon
         Écrire("L'année ", an, " compte 365 jours.")
      FinSi
   FinPour
   // nombre d'années bissextiles au XXe siècle
   nb <- 0
   Pour an <- 1901 à 2000 Faire
      Si Bissextile(an) Alors
         nb <- nb + 1
      FinSi
   FinPour
   Écrire("De 1901 à 2000, il y a ", nb, " années bissextiles.")
Fin
