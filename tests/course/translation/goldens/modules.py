# ---------------------------------------------------------------- l'algorithme Modules
# Procédures et fonctions : valeur, référence, tableaux, globales, récursivité
a: int = sans_valeur()  # passé par référence
b: int = sans_valeur()  # passé par référence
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
LIGNES.update({251: 4, 252: 4, 253: 4, 254: 5, 256: 7, 258: 9, 259: 11, 260: 12, 261: 13, 262: 14, 265: 16, 266: 18, 267: 19, 268: 21, 271: 24, 272: 26, 273: 24, 276: 29, 278: 31, 279: 33, 280: 34, 281: 36, 284: 39, 285: 39, 286: 41, 287: 43, 288: 44, 289: 45, 290: 46, 291: 48, 292: 50, 297: 54, 298: 55, 299: 56, 300: 57, 301: 58, 302: 59, 303: 60, 304: 61, 305: 62, 306: 63})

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
