Algorithme Histogramme
{ Saisie de notes entières entre 0 et 20, terminée par -1, puis
  affichage d'une barre d'étoiles pour chaque note obtenue }

Constantes
   NOTEMAX = 20

Types
   TabCompteurs = tableau[0..NOTEMAX] d'entiers

Variables
   eff : TabCompteurs
   note, i, j, total : entier
   ligne : chaîne

Procédure initialiser(S t : TabCompteurs)
Variables
   k : entier
Début
   Pour k de 0 à NOTEMAX faire
      t[k] ← 0
   FinPour
Fin

Début
   initialiser(eff)
   total ← 0
   Lire(note)
   Tant que note <> -1 faire
      Si note >= 0 et note <= NOTEMAX alors
         eff[note] ← eff[note] + 1
         total ← total + 1
      Sinon
         Ecrire("Note invalide ignorée : ", note)
      FinSi
      Lire(note)
   FinTantQue
   Pour i de 0 à NOTEMAX faire
      Si eff[i] > 0 alors
         ligne ← ""
         Pour j de 1 à eff[i] faire
            ligne ← ligne & "*"
         FinPour
         Ecrire(i, " : ", ligne)
      FinSi
   FinPour
   Ecrire("Nombre de notes : ", total)
Fin
