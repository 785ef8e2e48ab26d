Algorithme Calculatrice
// Calculatrice à accumulateur : on saisit un premier nombre, puis des
// couples (opérateur, nombre). Le calcul se termine par l'opérateur '='.

Variables
   res, b : réel
   op : caractère

Début
   Lire(res)
   Répéter
      Lire(op)
      Si op ≠ '=' alors
         Lire(b)
         Selon op
            cas '+' : res ← res + b
            cas '-' : res ← res - b
            cas '*' : res ← res * b
            cas '/' : Si b = 0 alors
                         Écrire("Division par zéro impossible")
                      Sinon
                         res ← res / b
                      FinSi
            sinon : Écrire("Opérateur inconnu : ", op)
         FinSelon
         Écrire("= ", res)
      FinSi
   Jusqu'à op = '='
   Écrire("Résultat final : ", res)
Fin
