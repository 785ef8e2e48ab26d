# ---------------------------------------------------------------- l'algorithme Partage
# Des paramètres par référence liés à des variables qui n'en sont
# qu'une : la même deux fois, un tableau et l'une de ses cases, deux
# cases peut-être la même, une variable que le module nomme aussi ;
# et le REDIM refusé d'un tableau dont une case est prêtée
a: int = sans_valeur()  # passé par référence
b: int
n: int = sans_valeur()  # passé par référence
i: int
j: int
t = Tableau("t", 1, 3)
Note = Tableau("Note", 0, -1)  # sans cases avant REDIM
p_x: int
p_y: int
# une fonction qui rend un enregistrement, dont l'appel lie aussi a
Milieu_1_x: int = sans_valeur()
Milieu_1_y: int = sans_valeur()

def Cumuler(x: Référence, y: Référence):
    # x, y : paramètres par référence qui désignent la variable même (une Référence :
    # x.valeur la lit et la change), car un appel peut leur donner deux fois la même
    # variable, ou une variable que Cumuler nomme aussi
    x.valeur = entier(x.valeur + 1)
    y.valeur = entier(y.valeur * 10)
    print(f"x = {x.valeur}, y = {y.valeur}")


def Marquer(u: Tableau, c: Référence):
    # c : paramètre par référence qui désigne la variable même (une Référence : c.valeur
    # la lit et la change), car un appel lui donne une variable que Marquer atteint
    # aussi autrement
    u[1] = 7
    print(f"c = {c.valeur}")
    c.valeur = 100


def Compter(k: Référence) -> int:
    # k : paramètre par référence qui désigne la variable même (une Référence : k.valeur
    # la lit et la change), car un appel lui donne une variable que Compter atteint
    # aussi autrement
    global n
    n = entier(n + 1)
    k.valeur = entier(k.valeur + n)
    return k.valeur


def Local():
    v: int = sans_valeur()  # passé par référence
    v = 2
    v_partagée = partagée(v)
    Cumuler(v_partagée, v_partagée)
    v = v_partagée.valeur
    print(f"v = {v}")


def Milieu(s: Référence, Milieu_x: Référence, Milieu_y: Référence):
    # une fonction qui rend un enregistrement : ses champs vont aux derniers paramètres
    # s : paramètre par référence qui désigne la variable même (une Référence : s.valeur
    # la lit et la change), car un appel lui donne une variable que Milieu atteint aussi
    # autrement
    m_x: int
    m_y: int
    s.valeur = entier(s.valeur + 1)
    m_x = a
    m_y = s.valeur
    Milieu_x.valeur = m_x
    Milieu_y.valeur = m_y
    return


def Agrandir(c: Référence):
    # c : paramètre par référence qui désigne la variable même (une Référence : c.valeur
    # la lit et la change), car un appel lui donne une variable qu'Agrandir atteint
    # aussi autrement
    c.valeur = 1
    Note.redim(5)

# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({
    304: 7, 305: 7, 306: 7, 307: 7, 308: 7, 309: 8, 310: 9, 311: 10, 312: 10, 314: 77,
    315: 77, 317: 12, 321: 14, 322: 15, 323: 16, 326: 19, 330: 21, 331: 22, 332: 23,
    335: 26, 340: 28, 341: 29, 342: 30, 345: 33, 346: 34, 347: 36, 348: 37, 349: 37,
    350: 37, 351: 38, 354: 46, 359: 47, 360: 47, 361: 49, 362: 50, 363: 51, 364: 52,
    365: 52, 366: 52, 369: 55, 373: 57, 374: 58, 391: 62, 392: 63, 393: 64, 394: 65,
    395: 66, 396: 67, 397: 68, 398: 69, 399: 70, 400: 71, 401: 72, 402: 73, 403: 74,
    404: 75, 405: 76, 406: 77, 407: 77, 408: 77, 409: 78, 410: 79, 411: 80, 412: 81
})
NOMS.update({
    "Milieu_1_x": "Milieu(1).x", "Milieu_1_y": "Milieu(1).y", "Milieu_x": "Milieu.x",
    "Milieu_y": "Milieu.y", "m_x": "m.x", "m_y": "m.y", "p_x": "p.x", "p_y": "p.y"
})

a = 1
Cumuler(référence("a"), référence("a"))
t[1] = 1
t[2] = 2
t[3] = 3
Marquer(t, référence(t, 1))
print(f"t[1] = {t[1]}")
i = 2
j = 2
Cumuler(référence(t, i), référence(t, j))
Cumuler(référence(t, 1), référence(t, 3))
Local()
n = 5
b = entier(Compter(référence("n")) + n)
print(f"b = {b}, n = {n}")
Milieu(référence("a"), référence("Milieu_1_x"), référence("Milieu_1_y"))
p_x = Milieu_1_x
p_y = Milieu_1_y
print(f"{p_x} {p_y}")
Note.redim(2)
Agrandir(référence(Note, 1))
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
