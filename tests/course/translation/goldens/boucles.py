# ---------------------------------------------------------------- l'algorithme Boucles
# POUR, TANTQUE, REPETER, SI imbriqués ; trace limitée
i: int
j: int
n: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({150: 4, 151: 4, 152: 4, 153: 4, 157: 6, 158: 7, 159: 8, 160: 9, 161: 12, 162: 13, 163: 13, 164: 14, 165: 16, 166: 17, 167: 18, 168: 19, 169: 20, 170: 21, 171: 24, 172: 25, 173: 26, 174: 27, 175: 27, 176: 28, 177: 29})

s = 0
for i in range(1, 6):
    for j in range(i, 6, 2):
        s = entier(s + j)
print(f"s = {s}")
i = 3  # un POUR sans tour donne sa valeur de départ à i
for i in range(3, 2):
    print("jamais")
n = 27
while n != 1:
    if reste(n, 2) == 0:
        n = quotient(n, 2)
    else:
        n = entier(3 * n + 1)
print(f"n = {n}")
while True:  # REPETER ... JUSQUA : le corps d'abord, la condition ensuite
    n = entier(n + 1)
    if n >= 4:
        break
print(f"n = {n}, i = {i}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
