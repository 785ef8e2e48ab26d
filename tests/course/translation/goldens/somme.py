# ---------------------------------------------------------------- l'algorithme Somme
# Somme des n premiers entiers
n: int
i: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({196: 4, 197: 4, 198: 4, 202: 6, 203: 7, 204: 8, 205: 9, 206: 10, 207: 12, 208: 13})

print("Donner n : ")
n = lire_entier("n")
s = 0
for i in range(1, n + 1):
    s = entier(s + i)
print(f"La somme vaut {s}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
