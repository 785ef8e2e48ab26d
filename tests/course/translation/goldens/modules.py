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
LIGNES.update({213: 4, 214: 4, 215: 4, 216: 5, 218: 7, 220: 9, 221: 11, 222: 12, 223: 13, 224: 14, 227: 16, 228: 18, 229: 19, 230: 21, 233: 24, 234: 26, 235: 24, 238: 29, 240: 31, 241: 33, 242: 34, 243: 36, 246: 39, 247: 39, 248: 41, 249: 43, 250: 44, 251: 45, 252: 46, 253: 48, 254: 50, 259: 54, 260: 55, 261: 56, 262: 57, 263: 58, 264: 59, 265: 60, 266: 61, 267: 62, 268: 63})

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
