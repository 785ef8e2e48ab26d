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
LIGNES.update({242: 4, 243: 4, 244: 4, 245: 5, 247: 7, 249: 9, 250: 11, 251: 12, 252: 13, 253: 14, 256: 16, 257: 18, 258: 19, 259: 21, 262: 24, 263: 26, 264: 24, 267: 29, 269: 31, 270: 33, 271: 34, 272: 36, 275: 39, 276: 39, 277: 41, 278: 43, 279: 44, 280: 45, 281: 46, 282: 48, 283: 50, 288: 54, 289: 55, 290: 56, 291: 57, 292: 58, 293: 59, 294: 60, 295: 61, 296: 62, 297: 63})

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
