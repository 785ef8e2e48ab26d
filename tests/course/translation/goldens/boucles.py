# ---------------------------------------------------------------- l'algorithme Boucles
# POUR, TANTQUE, REPETER, SI imbriqués ; trace limitée
i: int
j: int
n: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({152: 4, 153: 4, 154: 4, 155: 4, 159: 6, 160: 7, 161: 8, 162: 9, 163: 12, 164: 13, 165: 13, 166: 14, 167: 16, 168: 17, 169: 18, 170: 19, 171: 20, 172: 21, 173: 24, 174: 25, 175: 26, 176: 27, 177: 27, 178: 28, 179: 29})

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
