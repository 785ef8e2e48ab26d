# ---------------------------------------------------------------- l'algorithme Somme
# Somme des n premiers entiers
n: int
i: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({499: 4, 500: 4, 501: 4, 505: 6, 506: 7, 507: 8, 508: 9, 509: 10, 510: 12, 511: 13})

print("Donner n : ")
n = lire_entier("n")
s = 0
for i in range(1, n + 1):
    s = entier(s + i)
print(f"La somme vaut {s}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
