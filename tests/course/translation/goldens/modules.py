# ---------------------------------------------------------------- l'algorithme Modules
# Procédures et fonctions : valeur, référence, tableaux, globales, récursivité
a: int = None  # passé par référence : None avant sa valeur
b: int = None  # passé par référence : None avant sa valeur
total: int
t = Tableau("t", 1, 3)

def Echanger(x: int, y: int):
    # x, y : paramètres par référence, que Python n'a pas : la fonction rend leur valeur, que l'appel range
    z: int
    z = x
    x = y
    y = z
    return x, y


def Fact(n: int) -> int:
    if n <= 1:
        return 1
    return entier(n * Fact(entier(n - 1)))


def Carre(n: int) -> int:
    résultat = entier(n * n)
    return résultat


def Remplir(v: Tableau):
    global total
    k: int
    for k in range(1, 4):
        v[k] = Carre(k)
    total = entier(v[1] + v[2] + v[3])


def Position(v: Tableau, x: int) -> int:
    v = v.copie()  # passé par valeur : une copie
    k: int
    k = 1
    while k <= 3:
        if v[k] == x:
            return k
        k = entier(k + 1)
    return 0

# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({499: 4, 500: 4, 501: 4, 502: 5, 504: 7, 506: 9, 507: 11, 508: 12, 509: 13, 510: 14, 513: 16, 514: 18, 515: 19, 516: 21, 519: 24, 520: 26, 521: 24, 524: 29, 526: 31, 527: 33, 528: 34, 529: 36, 532: 39, 533: 39, 534: 41, 535: 43, 536: 44, 537: 45, 538: 46, 539: 48, 540: 50, 545: 54, 546: 55, 547: 56, 548: 57, 549: 58, 550: 59, 551: 60, 552: 61, 553: 62, 554: 63})

a = 1
b = 2
a, b = Echanger(a, b)
print(f"a = {a}, b = {b}")
print(f"4! = {Fact(4)}")
Remplir(t)
print(f"total = {total}, 9 est en {Position(t, 9)}")
t[1], t[3] = Echanger(t.case(1), t.case(3))
print(f"{t[1]} {t[2]} {t[3]}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
