# ---------------------------------------------------------------- l'algorithme Somme
# Somme des n premiers entiers
n: int
i: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({190: 4, 191: 4, 192: 4, 196: 6, 197: 7, 198: 8, 199: 9, 200: 10, 201: 12, 202: 13})

print("Donner n : ")
n = lire_entier("n")
s = 0
for i in range(1, n + 1):
    s = entier(s + i)
print(f"La somme vaut {s}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
