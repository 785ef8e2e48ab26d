algorithme Moyenne
      { Moyenne des notes lues ; une note négative
  arrête la saisie. Essayez Arranger sur ce texte mal présenté. }
var
         nb : Entier
  note, total : reel
      debut
nb <- 0
  total <- 0
      ecrire("Note (négative pour finir) : ")
 lire(note)
         tantque note >= 0 faire
   total <- total + note
         nb <- nb + 1
ecrire("Note (négative pour finir) : ")
      lire(note)
  fintantque

        si nb > 0 alors
  ecrire("Moyenne : ", total / nb)
      sinon
   ecrire("Aucune note")   // rien à calculer
              finsi
Fin
