Algorithme ChiffrementCesar
// Chiffre un message écrit en majuscules avec le code de César,
// puis le déchiffre pour vérifier le résultat.
// Les caractères qui ne sont pas des lettres majuscules sont recopiés tels quels.

Variables
   message, code, decode : Chaîne
   decalage, i : Entier

// Décale la lettre c de d rangs dans l'alphabet (0 <= d < 26)
Fonction decaler(c : Caractère, d : Entier) : Caractère
Début
   Si c >= 'A' ET c <= 'Z' Alors
      Retourner Chr((Ord(c) - Ord('A') + d) MOD 26 + Ord('A'))
   Sinon
      Retourner c
   FinSi
FinFonction

// Applique decaler à chaque caractère de la chaîne ch
Fonction chiffrer(ch : Chaîne, d : Entier) : Chaîne
Variables
   res : Chaîne
   k : Entier
Début
   res ← ""
   Pour k ← 1 à Longueur(ch) Faire
      res ← res + decaler(ch[k], d)
   FinPour
   Retourner res
FinFonction

Début
   Ecrire("Message à chiffrer :")
   Lire(message)
   Ecrire("Décalage :")
   Lire(decalage)
   decalage ← decalage MOD 26
   code ← chiffrer(message, decalage)
   Ecrire("Message chiffré : ", code)
   decode ← chiffrer(code, 26 - decalage)
   Ecrire("Message déchiffré : ", decode)
   Ecrire("Déchiffrement correct : ", decode = message)
Fin
