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
LIGNES.update({
    263: 4, 264: 4, 265: 4, 266: 5, 268: 7, 270: 9, 271: 11, 272: 12, 273: 13, 274: 14,
    277: 16, 278: 18, 279: 19, 280: 21, 283: 24, 284: 26, 285: 24, 288: 29, 290: 31,
    291: 33, 292: 34, 293: 36, 296: 39, 297: 39, 298: 41, 299: 43, 300: 44, 301: 45,
    302: 46, 303: 48, 304: 50, 315: 54, 316: 55, 317: 56, 318: 57, 319: 58, 320: 59,
    321: 60, 322: 61, 323: 62, 324: 63
})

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
