# ---------------------------------------------------------------- l'algorithme Boucles
# POUR, TANTQUE, REPETER, SI imbriqués ; trace limitée
i: int
j: int
n: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({145: 4, 146: 4, 147: 4, 148: 4, 152: 6, 153: 7, 154: 8, 155: 9, 156: 12, 157: 13, 158: 13, 159: 14, 160: 16, 161: 17, 162: 18, 163: 19, 164: 20, 165: 21, 166: 24, 167: 25, 168: 26, 169: 27, 170: 27, 171: 28, 172: 29})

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
