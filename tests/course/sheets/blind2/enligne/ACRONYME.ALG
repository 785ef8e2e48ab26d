Algorithme Acronymes
// Construit l'acronyme de plusieurs expressions : on garde la première lettre,
// mise en majuscule, de chaque mot de plus de 3 lettres.

Variables
   expr : Chaîne
   n, i : Entier

// Renvoie l'acronyme de l'expression e
Fonction acronyme(e : Chaîne) : Chaîne
Variables
   res, mot : Chaîne
   k : Entier
Début
   res ← ""
   mot ← ""
   e ← e + " "        // espace ajouté pour traiter le dernier mot
   Pour k ← 1 à Longueur(e) Faire
      Si e[k] = ' ' Alors
         Si Longueur(mot) > 3 Alors
            res ← res + Majuscule(mot[1])
         FinSi
         mot ← ""
      Sinon
         mot ← mot + e[k]
      FinSi
   FinPour
   Retourner res
FinFonction

Début
   Ecrire("Nombre d'expressions :")
   Lire(n)
   Pour i ← 1 à n Faire
      Lire(expr)
      Ecrire(expr, " -> ", acronyme(expr), " (", Longueur(acronyme(expr)), " lettres)")
   FinPour
Fin
