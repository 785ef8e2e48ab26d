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
LIGNES.update({208: 4, 209: 4, 210: 4, 211: 5, 213: 7, 215: 9, 216: 11, 217: 12, 218: 13, 219: 14, 222: 16, 223: 18, 224: 19, 225: 21, 228: 24, 229: 26, 230: 24, 233: 29, 235: 31, 236: 33, 237: 34, 238: 36, 241: 39, 242: 39, 243: 41, 244: 43, 245: 44, 246: 45, 247: 46, 248: 48, 249: 50, 254: 54, 255: 55, 256: 56, 257: 57, 258: 58, 259: 59, 260: 60, 261: 61, 262: 62, 263: 63})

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
