# ---------------------------------------------------------------- l'algorithme Somme
# Somme des n premiers entiers
n: int
i: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({195: 4, 196: 4, 197: 4, 201: 6, 202: 7, 203: 8, 204: 9, 205: 10, 206: 12, 207: 13})

print("Donner n : ")
n = lire_entier("n")
s = 0
for i in range(1, n + 1):
    s = entier(s + i)
print(f"La somme vaut {s}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
