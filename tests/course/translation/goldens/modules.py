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
LIGNES.update({261: 4, 262: 4, 263: 4, 264: 5, 266: 7, 268: 9, 269: 11, 270: 12, 271: 13, 272: 14, 275: 16, 276: 18, 277: 19, 278: 21, 281: 24, 282: 26, 283: 24, 286: 29, 288: 31, 289: 33, 290: 34, 291: 36, 294: 39, 295: 39, 296: 41, 297: 43, 298: 44, 299: 45, 300: 46, 301: 48, 302: 50, 307: 54, 308: 55, 309: 56, 310: 57, 311: 58, 312: 59, 313: 60, 314: 61, 315: 62, 316: 63})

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
