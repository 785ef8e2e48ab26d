# ---------------------------------------------------------------- l'algorithme Enregistrements
N = 3
a_x: int = None  # passé par référence : None avant sa valeur
a_y: int = None  # passé par référence : None avant sa valeur
b_x: int
b_y: int
c_x: int
c_y: int
nu_x = Tableau("nu.x", 1, 3)
nu_y = Tableau("nu.y", 1, 3)
copie_x = Tableau("copie.x", 1, 3)
copie_y = Tableau("copie.y", 1, 3)
e_nom: str
e_naissance_jour: int
e_naissance_mois: int
e_notes = Tableau("e.notes", 1, 2)
classe_nom = Tableau("classe.nom", 1, 2)
classe_naissance_jour = Tableau("classe.naissance.jour", 1, 2)
classe_naissance_mois = Tableau("classe.naissance.mois", 1, 2)
classe_notes = Tableau("classe.notes", (1, 2), (1, 2))
i: int
v_x = Tableau("v.x", 0, -1)  # sans cases avant REDIM
v_y = Tableau("v.y", 0, -1)  # sans cases avant REDIM
Milieu_1_x: int = None
Milieu_1_y: int = None
Milieu_2_x: int = None
Milieu_2_y: int = None
Milieu_3_x: int = None
Milieu_3_y: int = None
Oppose_4_x: int = None
Oppose_4_y: int = None
Somme_5_x: int = None
Somme_5_y: int = None
Somme_6_x: int = None
Somme_6_y: int = None

def Milieu(a_x: int, a_y: int, b_x: int, b_y: int, Milieu_x: int, Milieu_y: int):
    # une fonction qui rend un enregistrement : ses champs sont rendus un à un
    m_x: int
    m_y: int
    m_x = quotient(entier(a_x + b_x), 2)
    m_y = quotient(entier(a_y + b_y), 2)
    Milieu_x = m_x
    Milieu_y = m_y
    return Milieu_x, Milieu_y


def Oppose(p_x: int, p_y: int, Oppose_x: int, Oppose_y: int):
    # une fonction qui rend un enregistrement : ses champs sont rendus un à un
    Oppose_x = entier(-p_x)
    Oppose_y = entier(-p_y)
    return Oppose_x, Oppose_y


def Somme(t_x: Tableau, t_y: Tableau, n: int, Somme_x: int, Somme_y: int):
    # une fonction qui rend un enregistrement : ses champs sont rendus un à un
    t_x = t_x.copie()  # passé par valeur : une copie
    t_y = t_y.copie()  # passé par valeur : une copie
    s_x: int
    s_y: int
    Somme_7_x: int = None
    Somme_7_y: int = None
    if n == 0:
        s_x = 0
        s_y = 0
        Somme_x = s_x
        Somme_y = s_y
        return Somme_x, Somme_y
    Somme_7_x, Somme_7_y = Somme(t_x, t_y, entier(n - 1), Somme_7_x, Somme_7_y)
    s_x = Somme_7_x
    s_y = Somme_7_y
    s_x = entier(s_x + t_x[n])
    s_y = entier(s_y + t_y[n])
    Somme_x = s_x
    Somme_y = s_y
    return Somme_x, Somme_y


def Decaler(p_x: int, p_y: int, d: int):
    # p.x, p.y : paramètres par référence, que Python n'a pas : la fonction rend leur valeur, que l'appel range
    p_x = entier(p_x + d)
    return p_x, p_y


def Changer(p_x: int, p_y: int):
    p_x = 1000


def Tout(t_x: Tableau, t_y: Tableau):
    i: int
    for i in range(1, 4):
        t_x[i], t_y[i] = Decaler(t_x.case(i), t_y.case(i), 10)

# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({303: 2, 304: 60, 305: 60, 306: 60, 307: 60, 308: 60, 309: 60, 310: 61, 311: 61, 312: 61, 313: 61, 314: 62, 315: 62, 316: 62, 317: 62, 318: 63, 319: 63, 320: 63, 321: 63, 322: 64, 323: 65, 324: 65, 325: 71, 326: 71, 327: 73, 328: 73, 329: 73, 330: 73, 331: 74, 332: 74, 333: 80, 334: 80, 335: 80, 336: 80, 338: 14, 340: 15, 341: 15, 342: 17, 343: 18, 344: 19, 345: 19, 346: 19, 349: 22, 351: 24, 352: 25, 353: 26, 356: 28, 358: 28, 359: 28, 360: 29, 361: 29, 362: 36, 363: 36, 364: 31, 365: 32, 366: 33, 367: 34, 368: 34, 369: 34, 370: 36, 371: 36, 372: 36, 373: 37, 374: 38, 375: 39, 376: 39, 377: 39, 380: 42, 382: 44, 383: 45, 386: 47, 387: 49, 390: 52, 391: 53, 392: 55, 393: 56, 399: 67, 400: 68, 401: 69, 402: 70, 403: 71, 404: 71, 405: 71, 406: 72, 407: 73, 408: 73, 409: 73, 410: 74, 411: 74, 412: 74, 413: 75, 414: 76, 415: 77, 416: 78, 417: 80, 418: 80, 419: 80, 420: 81, 421: 81, 422: 82, 423: 83, 424: 84, 425: 85, 426: 86, 427: 87, 428: 88, 429: 89, 430: 90, 431: 91, 432: 92, 433: 93, 434: 93, 435: 94, 436: 95, 437: 96, 438: 96, 439: 97, 440: 98, 441: 98, 442: 99, 443: 99, 444: 100, 445: 101})
NOMS.update({"Milieu_1_x": "Milieu(1).x", "Milieu_1_y": "Milieu(1).y", "Milieu_2_x": "Milieu(2).x", "Milieu_2_y": "Milieu(2).y", "Milieu_3_x": "Milieu(3).x", "Milieu_3_y": "Milieu(3).y", "Milieu_x": "Milieu.x", "Milieu_y": "Milieu.y", "Oppose_4_x": "Oppose(4).x", "Oppose_4_y": "Oppose(4).y", "Oppose_x": "Oppose.x", "Oppose_y": "Oppose.y", "Somme_5_x": "Somme(5).x", "Somme_5_y": "Somme(5).y", "Somme_6_x": "Somme(6).x", "Somme_6_y": "Somme(6).y", "Somme_7_x": "Somme(7).x", "Somme_7_y": "Somme(7).y", "Somme_x": "Somme.x", "Somme_y": "Somme.y", "a_x": "a.x", "a_y": "a.y", "b_x": "b.x", "b_y": "b.y", "c_x": "c.x", "c_y": "c.y", "classe_naissance_jour": "classe.naissance.jour", "classe_naissance_mois": "classe.naissance.mois", "classe_nom": "classe.nom", "classe_notes": "classe.notes", "copie_x": "copie.x", "copie_y": "copie.y", "e_naissance_jour": "e.naissance.jour", "e_naissance_mois": "e.naissance.mois", "e_nom": "e.nom", "e_notes": "e.notes", "m_x": "m.x", "m_y": "m.y", "nu_x": "nu.x", "nu_y": "nu.y", "p_x": "p.x", "p_y": "p.y", "s_x": "s.x", "s_y": "s.y", "t_x": "t.x", "t_y": "t.y", "v_x": "v.x", "v_y": "v.y"})

a_x = 2
a_y = 4
b_x = 6
b_y = 10
Milieu_1_x, Milieu_1_y = Milieu(a_x, a_y, b_x, b_y, Milieu_1_x, Milieu_1_y)
c_x = Milieu_1_x
c_y = Milieu_1_y
print(f"{c_x} {c_y}")
Milieu_2_x, Milieu_2_y = Milieu(a_x, a_y, b_x, b_y, Milieu_2_x, Milieu_2_y)
Milieu_3_x, Milieu_3_y = Milieu(a_x, a_y, Milieu_2_x, Milieu_2_y, Milieu_3_x, Milieu_3_y)
print(Milieu_3_x)
Oppose_4_x, Oppose_4_y = Oppose(c_x, c_y, Oppose_4_x, Oppose_4_y)
c_x = Oppose_4_x
c_y = Oppose_4_y
print(f"{c_x} {c_y}")
for i in range(1, N + 1):
    nu_x[i] = i
    nu_y[i] = entier(i * i)
Somme_5_x, Somme_5_y = Somme(nu_x, nu_y, N, Somme_5_x, Somme_5_y)
Somme_6_x, Somme_6_y = Somme(nu_x, nu_y, N, Somme_6_x, Somme_6_y)
print(f"{Somme_5_x} {Somme_6_y}")
copie_x.recopier(nu_x)
copie_y.recopier(nu_y)
Tout(nu_x, nu_y)
print(f"{nu_x[1]} {copie_x[1]}")
Changer(a_x, a_y)
a_x, a_y = Decaler(a_x, a_y, 1)
print(a_x)
e_nom = "Ada"
e_naissance_jour = 10
e_naissance_mois = 12
e_notes[1] = 15.5
e_notes[2] = 12.0
classe_nom[2] = e_nom
classe_naissance_jour[2] = e_naissance_jour
classe_naissance_mois[2] = e_naissance_mois
classe_notes[2, 2] = e_notes[1]
print(classe_nom[2], " ", classe_naissance_mois[2], " ", texte(classe_notes[2, 2]), " ", caractère(e_nom, 1, "e.nom"), sep="")
classe_naissance_jour[1] = lire_entier("classe.naissance.jour", 1)
e_notes[2] = lire_réel("e.notes", 2)
print(texte(classe_naissance_jour[1] + e_notes[2]))
v_x.redim(2)
v_y.redim(2)
v_x[2] = a_x
v_y[2] = a_y
print(v_x[2])
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
