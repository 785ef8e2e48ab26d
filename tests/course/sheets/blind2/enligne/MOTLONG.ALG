Algorithme MotLePlusLong
// Découpe une phrase en mots (séparés par un ou plusieurs espaces),
// affiche chaque mot avec sa longueur, puis le mot le plus long et son miroir.

Variables
   phrase, mot, plusLong : Chaîne
   i, nbMots : Entier
   c : Caractère

// Renvoie la chaîne ch écrite à l'envers
Fonction inverser(ch : Chaîne) : Chaîne
Variables
   res : Chaîne
   k : Entier
Début
   res ← ""
   Pour k ← Longueur(ch) à 1 Pas -1 Faire
      res ← res & ch[k]
   FinPour
   Retourner res
FinFonction

Début
   Ecrire("Entrez une phrase :")
   Lire(phrase)
   phrase ← phrase & " "
   mot ← ""
   plusLong ← ""
   nbMots ← 0
   Pour i ← 1 à Longueur(phrase) Faire
      c ← phrase[i]
      Si c = ' ' Alors
         Si mot <> "" Alors
            nbMots ← nbMots + 1
            Ecrire("Mot ", nbMots, " : ", mot, " (", Longueur(mot), " lettres)")
            Si Longueur(mot) > Longueur(plusLong) Alors
               plusLong ← mot
            FinSi
            mot ← ""
         FinSi
      Sinon
         mot ← mot & c
      FinSi
   FinPour
   Ecrire("Nombre de mots : ", nbMots)
   Ecrire("Mot le plus long : ", plusLong)
   Ecrire("Son miroir : ", inverser(plusLong))
Fin
