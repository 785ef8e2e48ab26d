Programme Bulletin;
(* Exercice 14 : notes d'une classe de NB élèves.
   Chaque élève est un enregistrement (nom, note).
   On affiche la moyenne de la classe, la meilleure note
   et le nombre d'élèves au-dessus de la moyenne. *)

Const
   NB = 4;

Type
   Eleve = Enregistrement
      nom : chaîne;
      note : réel;
   Fin;
   Classe = tableau[1..NB] de Eleve;

Var
   c : Classe;
   i, imax, nbSup : entier;
   somme, moyenne : réel;

Début
   Pour i := 1 à NB Faire
   Début
      EcrireLn('Nom de l''élève ', i, ' :');
      Lire(c[i].nom);
      Répéter
         EcrireLn('Note de ', c[i].nom, ' (sur 20) :');
         Lire(c[i].note);
      Jusqu'à (c[i].note >= 0) et (c[i].note <= 20);
   Fin;

   somme := 0;
   imax := 1;
   Pour i := 1 à NB Faire
   Début
      somme := somme + c[i].note;
      Si c[i].note > c[imax].note Alors
         imax := i;
   Fin;
   moyenne := somme / NB;

   nbSup := 0;
   Pour i := 1 à NB Faire
      Si c[i].note > moyenne Alors
         nbSup := nbSup + 1;

   EcrireLn('Moyenne de la classe : ', moyenne);
   Ecrire('Meilleure note : ', c[imax].note);
   EcrireLn(' (', c[imax].nom, ')');
   EcrireLn('Élèves au-dessus de la moyenne : ', nbSup);
Fin.
