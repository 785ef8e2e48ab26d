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
LIGNES.update({302: 7, 303: 7, 304: 7, 305: 7, 306: 7, 307: 8, 308: 9, 309: 10, 310: 10, 312: 77, 313: 77, 315: 12, 319: 14, 320: 15, 321: 16, 324: 19, 328: 21, 329: 22, 330: 23, 333: 26, 338: 28, 339: 29, 340: 30, 343: 33, 344: 34, 345: 36, 346: 37, 347: 37, 348: 37, 349: 38, 352: 46, 357: 47, 358: 47, 359: 49, 360: 50, 361: 51, 362: 52, 363: 52, 364: 52, 367: 55, 371: 57, 372: 58, 378: 62, 379: 63, 380: 64, 381: 65, 382: 66, 383: 67, 384: 68, 385: 69, 386: 70, 387: 71, 388: 72, 389: 73, 390: 74, 391: 75, 392: 76, 393: 77, 394: 77, 395: 77, 396: 78, 397: 79, 398: 80, 399: 81})
NOMS.update({"Milieu_1_x": "Milieu(1).x", "Milieu_1_y": "Milieu(1).y", "Milieu_x": "Milieu.x", "Milieu_y": "Milieu.y", "m_x": "m.x", "m_y": "m.y", "p_x": "p.x", "p_y": "p.y"})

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
