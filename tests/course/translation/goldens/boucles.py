# ---------------------------------------------------------------- l'algorithme Boucles
# POUR, TANTQUE, REPETER, SI imbriqués ; trace limitée
i: int
j: int
n: int
s: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({499: 4, 500: 4, 501: 4, 502: 4, 506: 6, 507: 7, 508: 8, 509: 9, 510: 12, 511: 13, 512: 13, 513: 14, 514: 16, 515: 17, 516: 18, 517: 19, 518: 20, 519: 21, 520: 24, 521: 25, 522: 26, 523: 27, 524: 27, 525: 28, 526: 29})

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
