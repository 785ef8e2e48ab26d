# ---------------------------------------------------------------- l'algorithme Boucles
# POUR, TANTQUE, REPETER, SI imbriqués ; trace limitée
i: int
j: int
n: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({
    152: 4, 153: 4, 154: 4, 155: 4, 163: 6, 164: 7, 165: 8, 166: 9, 167: 12, 168: 13,
    169: 13, 170: 14, 171: 16, 172: 17, 173: 18, 174: 19, 175: 20, 176: 21, 177: 24,
    178: 25, 179: 26, 180: 27, 181: 27, 182: 28, 183: 29
})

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
