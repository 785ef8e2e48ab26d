Algorithme ClassementPromotion
{ Saisie des étudiants d'une promotion (nom, note), tri par notes
  décroissantes (tri par sélection) puis affichage du classement }

Constantes
   MAX = 100

Types
   Etudiant = Enregistrement
      nom : chaîne
      note : réel
   FinEnregistrement
   TabEtu = tableau[1..MAX] de Etudiant

Variables
   promo : TabEtu
   n, i : entier

Procédure saisir(S e : Etudiant)
Début
   Lire(e.nom)
   Lire(e.note)
FinProcédure

Procédure echanger(E/S a : Etudiant, E/S b : Etudiant)
Variables
   tmp : Etudiant
Début
   tmp ← a
   a ← b
   b ← tmp
FinProcédure

Procédure trierParNote(E/S t : TabEtu, E n : entier)
Variables
   i, j, iMax : entier
Début
   Pour i de 1 à n - 1 faire
      iMax ← i
      Pour j de i + 1 à n faire
         Si t[j].note > t[iMax].note alors
            iMax ← j
         FinSi
      FinPour
      Si iMax <> i alors
         echanger(t[i], t[iMax])
      FinSi
   FinPour
FinProcédure

Fonction mention(E note : réel) : chaîne
Début
   Si note >= 16 alors retourner "Très bien" FinSi
   Si note >= 14 alors retourner "Bien" FinSi
   Si note >= 12 alors retourner "Assez bien" FinSi
   Si note >= 10 alors retourner "Passable" FinSi
   retourner "Ajourné"
FinFonction

Début
   Lire(n)
   Pour i de 1 à n faire
      saisir(promo[i])
   FinPour
   trierParNote(promo, n)
   Pour i de 1 à n faire
      Écrire(i, ". ", promo[i].nom, " : ", promo[i].note, " (", mention(promo[i].note), ")")
   FinPour
Fin
