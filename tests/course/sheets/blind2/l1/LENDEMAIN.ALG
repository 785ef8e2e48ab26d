Algorithme Lendemain
{ Pour chaque date saisie (jour, mois, année), affiche si l'année est
  bissextile puis la date du lendemain }

Types
   Date = enregistrement
      jour : entier
      mois : entier
      annee : entier
   fin enregistrement

Variables
   d, dl : Date
   k, i : entier

Fonction estBissextile(E a : entier) : booléen
Début
   retourner (a mod 4 = 0 et a mod 100 <> 0) ou (a mod 400 = 0)
Fin

Fonction nbJours(E m : entier, E a : entier) : entier
Variables
   nb : entier
Début
   Si m = 2 alors
      Si estBissextile(a) alors
         nb ← 29
      Sinon
         nb ← 28
      FinSi
   Sinon
      Si m = 4 ou m = 6 ou m = 9 ou m = 11 alors
         nb ← 30
      Sinon
         nb ← 31
      FinSi
   FinSi
   retourner nb
Fin

Procédure calculerLendemain(E d : Date, S dl : Date)
Début
   dl ← d
   Si d.jour < nbJours(d.mois, d.annee) alors
      dl.jour ← d.jour + 1
   Sinon
      dl.jour ← 1
      Si d.mois < 12 alors
         dl.mois ← d.mois + 1
      Sinon
         dl.mois ← 1
         dl.annee ← d.annee + 1
      FinSi
   FinSi
Fin

Début
   Lire(k)
   Pour i de 1 à k faire
      Lire(d.jour)
      Lire(d.mois)
      Lire(d.annee)
      Ecrire(d.annee, " bissextile : ", estBissextile(d.annee))
      calculerLendemain(d, dl)
      Ecrire("Le lendemain du ", d.jour, "/", d.mois, "/", d.annee, " est le ", dl.jour, "/", dl.mois, "/", dl.annee)
   FinPour
Fin
