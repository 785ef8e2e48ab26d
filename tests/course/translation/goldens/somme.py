# ---------------------------------------------------------------- l'algorithme Somme
# Somme des n premiers entiers
n: int
i: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({198: 4, 199: 4, 200: 4, 204: 6, 205: 7, 206: 8, 207: 9, 208: 10, 209: 12, 210: 13})

print("Donner n : ")
n = lire_entier("n")
s = 0
for i in range(1, n + 1):
    s = entier(s + i)
print(f"La somme vaut {s}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
