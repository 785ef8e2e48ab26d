Algorithme Agenda
{ Événements datés : tri à bulles dans l'ordre chronologique,
  puis recherche du prochain événement à partir de la date du jour }
Constantes
   NMAX = 30
Types
   Date = Enregistrement
      jour, mois, annee : entier
   FinEnregistrement
   Evenement = Enregistrement
      titre : chaîne
      quand : Date
   FinEnregistrement
   TabEv = tableau[1..NMAX] de Evenement
Variables
   ag : TabEv
   n, i, pos : entier
   auj : Date

Fonction avant(E d1 : Date, E d2 : Date) : booléen
Début
   Si d1.annee <> d2.annee alors retourner d1.annee < d2.annee FinSi
   Si d1.mois <> d2.mois alors retourner d1.mois < d2.mois FinSi
   retourner d1.jour < d2.jour
FinFonction

Procédure trierParDate(E/S t : TabEv, E n : entier)
Variables
   i, j : entier
   x : Evenement
Début
   Pour i de n - 1 à 1 pas -1 faire
      Pour j de 1 à i faire
         Si avant(t[j + 1].quand, t[j].quand) alors
            x ← t[j]
            t[j] ← t[j + 1]
            t[j + 1] ← x
         FinSi
      FinPour
   FinPour
FinProcédure

Début
   Lire(n)
   Pour i de 1 à n faire
      Lire(ag[i].titre)
      Lire(ag[i].quand.jour)
      Lire(ag[i].quand.mois)
      Lire(ag[i].quand.annee)
   FinPour
   trierParDate(ag, n)
   Pour i de 1 à n faire
      Écrire(ag[i].quand.jour, "/", ag[i].quand.mois, "/", ag[i].quand.annee, " : ", ag[i].titre)
   FinPour
   Lire(auj.jour)
   Lire(auj.mois)
   Lire(auj.annee)
   pos ← 0
   Pour i de n à 1 pas -1 faire
      Si non avant(ag[i].quand, auj) alors pos ← i FinSi
   FinPour
   Si pos = 0 alors
      Écrire("Aucun événement à venir")
   Sinon
      Écrire("Prochain événement : ", ag[pos].titre, " (n° ", pos, " sur ", n, ")")
   FinSi
Fin
