Variables n, i en Entier
Variable total en Numérique
Tableau Note() en Numérique
Début
   Ecrire "Combien de notes ?"
   Lire n
   Redim Note(n - 1)
   total <- 0
   Pour i ← 0 à n - 1
      Lire Note(i)
      total <- total + Note(i)
   i Suivant
   Ecrire "Moyenne : ", total / n
   Redim Note(1)
   Ecrire "Après le second REDIM, la case 0 est neuve"
   Note(0) <- 20
   Ecrire Note(0)
Fin
