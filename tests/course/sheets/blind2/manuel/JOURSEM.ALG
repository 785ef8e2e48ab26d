Algorithme JourDeLaSemaine
// Détermine le jour de la semaine d'une date du calendrier grégorien
// à l'aide de la formule de Zeller.

Fonction jourSemaine(j : entier, m : entier, a : entier) : entier
Variables
   k, s : entier
Début
   Si m < 3 alors
      m ← m + 12
      a ← a - 1
   FinSi
   k ← a mod 100
   s ← a div 100
   Retourner (j + (13 * (m + 1)) div 5 + k + k div 4 + s div 4 + 5 * s) mod 7
FinFonction

Variables
   jour, mois, annee, h : entier
   nom : chaîne

Début
   Écrire("Jour :")
   Lire(jour)
   Répéter
      Écrire("Mois (1 à 12) :")
      Lire(mois)
   Jusqu'à mois ≥ 1 et mois ≤ 12
   Écrire("Année :")
   Lire(annee)
   h ← jourSemaine(jour, mois, annee)
   Selon h
      cas 0 : nom ← "samedi"
      cas 1 : nom ← "dimanche"
      cas 2 : nom ← "lundi"
      cas 3 : nom ← "mardi"
      cas 4 : nom ← "mercredi"
      cas 5 : nom ← "jeudi"
      cas 6 : nom ← "vendredi"
   FinSelon
   Écrire("Le ", jour, "/", mois, "/", annee, " était un ", nom, ".")
Fin
