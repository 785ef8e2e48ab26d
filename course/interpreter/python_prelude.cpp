// The prelude of every Python translation: what Python lacks, in French,
// in pieces, so that a translation carries only those it uses.
#include "course/interpreter/python_prelude.h"

namespace interp {

namespace {

// name: what the piece defines ("" always there; "@name" a heading that
// comes with the piece name); needs: the pieces it calls.
struct PreludePiece {
  // Matches the Python identifier letter for letter, accents and leading underscore included, so
  // "réel" and "_en_réel" are two different pieces. It is no unique key: eight entries share the
  // empty name. One of these defines texte, which is why entier_exact, racine and _vers_entier can
  // call texte without listing it in their needs. ErreurExécution, ENTIER_MAX, LIGNES and NOMS are
  // covered the same way. Giving one of those entries a name would make it optional, and each
  // piece that uses it would then have to list it.
  std::string_view name;
  // Names separated by one space, empty when the piece calls nothing beyond the unnamed entries.
  // Only direct calls are listed, so a selection has to follow them to the end. lire_entier lists
  // _en_entier and _lire; _en_entier brings _NOMBRE, _cité and _plusieurs, and _lire brings
  // _ligne_lue, which makes seven pieces in all. _NOMBRE is reached twice there, through
  // _en_entier and through _plusieurs, yet has to be written only once. A name forgotten here
  // shows up only when the Python program runs the call, as a NameError.
  std::string_view needs;
  // Python source exactly as it goes out. The raw literal leaves backslashes alone, so the "\n" in
  // a piece reaches Python as an escape, not as a line break. The text starts right after the
  // opening parenthesis, without an empty line, and ends with its own line breaks, so pieces can
  // be joined with nothing between them. Top-level statements must start in the first column, and
  // the closing sequence of the literal, a parenthesis followed by PY and a quote, must not occur
  // inside the Python code.
  std::string_view text;
};

// The order here is the order the pieces need in the Python file. The first piece calls
// reconfigure on sys.stdout before the second replaces it with a _Sortie, which has no such
// method. The last one installs _arrêt as the exception hook once it is defined, then creates
// LIGNES and NOMS empty, ready to be filled just before the algorithm. Each name in needs belongs
// to an earlier entry, so one pass from the end to the start finds all the pieces a translation
// requires. A new piece should come after those it calls, and an "@" heading just before its own
// piece.
constexpr PreludePiece kPieces[] = {
    {"", "", R"PY(# ---------------------------------------------------------------- prélude
# Ce que Python n'a pas comme le langage de l'algorithme : l'écriture des
# nombres, LIRE qui redemande, DIV et MOD vers zéro, les bornes des ENTIER
# et des tableaux, les messages d'erreur de M-T-P.Exe. L'algorithme traduit
# commence plus bas, après le prélude.
import math
import os
import re
import sys
import traceback

sys.stdout.reconfigure(encoding="utf-8", newline="\n")


)PY"},
    {"", "", R"PY(class _Sortie:
    """L'écran : se souvient si la dernière ligne écrite est restée ouverte ; un
    caractère de commande s'y montre comme M-T-P.Exe le montre (CHR(1) : ☺)."""

    GLYPHES = dict(zip(range(32), "?☺☻♥♦♣♠•◘\t\n♂♀?♫☼►◄↕‼¶§▬↨↑↓?←∟↔▲▼"))
    GLYPHES.update({c: "?" for c in range(0x80, 0xA0)})
    GLYPHES[127] = "⌂"

    def __init__(self, flux):
        self.flux, self.ligne_ouverte = flux, False

    def write(self, s):
        if s:
            self.ligne_ouverte = not s.endswith("\n")
        return self.flux.write(s.translate(self.GLYPHES))

    def flush(self):
        self.flux.flush()


sys.stdout = _Sortie(sys.stdout)
sys.stdin.reconfigure(encoding="utf-8", errors="surrogateescape")
sys.setrecursionlimit(110_000)

ENTIER_MAX = 9223372036854775807


)PY"},
    {"", "", R"PY(class ErreurExécution(Exception):
    """Ce qui arrête l'algorithme, avec le message de M-T-P.Exe."""


)PY"},
    {"_SansValeur", "", R"PY(class _SansValeur:
    """La valeur d'une variable passée par référence avant d'en avoir une :
    s'en servir arrête l'algorithme, comme M-T-P.Exe, avec le nom qu'elle
    porte là où elle sert (ou celui du paramètre qui l'a lue)."""

    def __init__(self, nom="?"):
        self.nom = nom

    def _arrêt(self, *ignorés):
        cadre = sys._getframe(1)
        while cadre and (cadre.f_code.co_filename != __file__ or cadre.f_lineno not in LIGNES):
            cadre = cadre.f_back  # jusqu'à la ligne de l'algorithme, au-delà du prélude
        nom = self.nom
        for portée in (cadre.f_locals, cadre.f_globals) if cadre else ():
            trouvés = [n for n, v in portée.items() if v is self]
            if trouvés:
                nom = NOMS.get(trouvés[0], trouvés[0])
                break
        raise ErreurExécution(f"la variable {nom} est utilisée avant d'avoir reçu une valeur")

    __add__ = __radd__ = __sub__ = __rsub__ = __mul__ = __rmul__ = __truediv__ = __rtruediv__ = _arrêt
    __pow__ = __rpow__ = __neg__ = __abs__ = __lt__ = __le__ = __gt__ = __ge__ = __eq__ = __ne__ = _arrêt
    __bool__ = __format__ = __str__ = __float__ = __int__ = __index__ = __len__ = __getitem__ = _arrêt
    __hash__ = object.__hash__


)PY"},
    {"sans_valeur", "_SansValeur", R"PY(def sans_valeur():
    """Ce que reçoit une variable passée par référence avant sa première valeur."""
    return _SansValeur()


)PY"},
    {"entier", "", R"PY(def entier(n):
    """Un ENTIER à 64 bits : un calcul qui en sort arrête l'algorithme."""
    if -ENTIER_MAX <= n <= ENTIER_MAX:
        return n
    raise ErreurExécution("dépassement de capacité : le résultat sort des limites d'un ENTIER "
                          "(-9223372036854775807 à 9223372036854775807)")


)PY"},
    {"quotient", "entier", R"PY(def quotient(a, b):
    """a DIV b, tronqué vers zéro (le // de Python arrondit vers le bas)."""
    if b == 0:
        raise ErreurExécution("division par zéro")
    q = abs(a) // abs(b)
    return entier(q if (a < 0) == (b < 0) else -q)


)PY"},
    {"reste", "", R"PY(def reste(a, b):
    """a MOD b, du signe de a comme DIV tronque vers zéro."""
    if b == 0:
        raise ErreurExécution("division par zéro")
    r = abs(a) % abs(b)
    return r if a >= 0 else -r


)PY"},
    {"puissance", "entier", R"PY(def puissance(a, b):
    """ENTIER ^ ENTIER : un exposant négatif n'a pas de résultat entier."""
    if b < 0:
        raise ErreurExécution(f"puissance d'exposant négatif ({b}) entre ENTIER : le résultat n'est pas "
                              "entier, écrivez le nombre en REEL (2.0 ^ -1)")
    return entier(a ** b)


)PY"},
    {"pour", "", R"PY(def pour(début, fin, pas):
    """POUR v DE début A fin PAS pas, quand le pas est calculé : il monte ou
    descend selon son signe, et un pas de 0 ne finirait pas."""
    if pas == 0:
        raise ErreurExécution("le PAS du POUR vaut 0 : la boucle ne finirait pas")
    if pas > 0:
        return range(début, math.floor(fin) + 1, pas)
    return range(début, math.ceil(fin) - 1, pas)


)PY"},
    {"", "", R"PY(def texte(v):
    """Une valeur écrite comme ECRIRE l'écrit : VRAI, FAUX, 2.5, 0.333333, 1.5E20."""
    if isinstance(v, bool):
        return "VRAI" if v else "FAUX"
    if isinstance(v, str):
        return v
    v = float(v)
    if math.isinf(v):  # un calcul d'avant est sorti des limites d'un REEL
        raise ErreurExécution("dépassement de capacité : le résultat sort des limites d'un REEL")
    if v == 0 or v != v:
        return "0"
    m = abs(v)
    if 1e-6 <= m < 1e15:
        chiffres = 6 if m >= 1e-4 else 6 + int(-math.floor(math.log10(m))) - 4
        s = "%.*f" % (chiffres, v)
        s = s.rstrip("0").rstrip(".") if "." in s else s
        return "0" if s == "-0" else s
    mantisse, exposant = ("%.6e" % v).split("e")
    mantisse = mantisse.rstrip("0").rstrip(".") if "." in mantisse else mantisse
    return mantisse + "E" + str(int(exposant))


)PY"},
    {"réel", "", R"PY(def réel(n):
    """Un REEL : ce qui sort des limites d'un REEL arrête l'algorithme."""
    if math.isinf(n):
        raise ErreurExécution("dépassement de capacité : le résultat sort des limites d'un REEL")
    return n


)PY"},
    {"division", "réel", R"PY(def division(a, b):
    """a / b, toujours un REEL."""
    if b == 0:
        raise ErreurExécution("division par zéro")
    return réel(a / b)


)PY"},
    {"entier_exact", "", R"PY(def entier_exact(x):
    """Un REEL là où il faut un nombre entier (indice, POUR, DIV) : il doit l'être."""
    if x != math.floor(x):
        raise ErreurExécution(f"la valeur {texte(x)} n'est pas un nombre entier, comme le demande "
                              "un indice, un POUR, DIV ou MOD")
    return int(x)


)PY"},
    {"@Tableau", "", R"PY(# ---- les tableaux : des listes aux bornes de l'algorithme

)PY"},
    {"Tableau", "_SansValeur", R"PY(class Tableau:
    """Un TABLEAU[bas..haut] (ou à deux dimensions) ; une case sans valeur vaut None."""

    def __init__(self, nom, *bornes):
        if bornes and not isinstance(bornes[0], tuple):
            bornes = (bornes,)
        self.nom = nom
        self.bornes = list(bornes)
        taille = 1
        for bas, haut in bornes:
            taille *= max(0, haut - bas + 1)
        self.cases = [None] * taille

    def _nommé(self):
        """Le nom que lui donne la ligne en cours : celui du paramètre dans un module."""
        cadre = sys._getframe(1)
        while cadre and (cadre.f_code.co_filename != __file__ or cadre.f_lineno not in LIGNES):
            cadre = cadre.f_back  # jusqu'à la ligne de l'algorithme, au-delà du prélude
        if cadre:
            for portée in (cadre.f_locals, cadre.f_globals):
                for nom, valeur in portée.items():
                    if valeur is self:
                        return NOMS.get(nom, nom)
        return self.nom

    def _place(self, indices):
        if not isinstance(indices, tuple):
            indices = (indices,)
        place = 0
        for dimension, (i, (bas, haut)) in enumerate(zip(indices, self.bornes)):
            if haut < bas:
                nom = self._nommé()
                raise ErreurExécution(f"le tableau {nom} n'a pas encore de cases : REDIM {nom}(n) les lui donne")
            if not bas <= i <= haut:
                quel = "l'indice " if dimension == 0 else "le deuxième indice "
                raise ErreurExécution(f"{quel}{i} est hors des bornes du tableau {self._nommé()} ({bas}..{haut})")
            place = place * (haut - bas + 1) + i - bas
        return place, indices

    def __getitem__(self, indices):
        place, indices = self._place(indices)
        v = self.cases[place]
        if v is None or isinstance(v, _SansValeur):
            case = ", ".join(str(i) for i in indices)
            raise ErreurExécution(f"la case {self._nommé()}[{case}] est utilisée avant d'avoir reçu une valeur")
        return v

    def case(self, *indices):
        """La case même sans valeur : pour un paramètre par référence."""
        v = self.cases[self._place(indices)[0]]
        return _SansValeur() if v is None else v

    def __setitem__(self, indices, valeur):
        self.cases[self._place(indices)[0]] = valeur

    def aux_bornes(self, module, rang, *bornes):
        """Le tableau passé au paramètre rang de module, qui attend ces bornes."""
        for dimension, ((bas, haut), (b, h)) in enumerate(zip(bornes, self.bornes)):
            if (b, h) != (bas, haut):
                quels = "d'indices " if dimension == 0 else "de deuxièmes indices "
                raise ErreurExécution(f"le paramètre {rang} de {module} attend un tableau {quels}{bas}..{haut}, "
                                      f"et non {b}..{h} (tableau {self._nommé()})")
        return self

    def copie(self):
        """Le tableau passé par valeur : une copie."""
        t = Tableau(self.nom)
        t.bornes, t.cases = list(self.bornes), list(self.cases)
        return t

    def recopier(self, autre):
        """t <- u : les cases de u dans t."""
        self.cases[:] = autre.cases

    def remplir(self, valeurs):
        """t <- [3, 8, 1] : toutes les cases d'un coup."""
        self.cases[:] = valeurs

    def redim(self, haut):
        """REDIM t(n) : les cases 0 à n, toutes sans valeur."""
        if haut < 0:
            raise ErreurExécution(f"REDIM {self._nommé()}({haut}) : la dernière case d'un tableau a un indice "
                                  "de 0 au moins")
        cadre = sys._getframe(1)
        while cadre:
            if any(getattr(v, "tableau", None) is self for v in cadre.f_locals.values()):
                nom = self._nommé()
                raise ErreurExécution(f"REDIM {nom} impossible : une case de {nom} est passée à un paramètre VAR, "
                                      "S ou E/S d'un appel en cours, qui ne la trouverait plus")
            cadre = cadre.f_back
        self.bornes[:] = [(0, haut)]
        self.cases[:] = [None] * (haut + 1)


)PY"},
    {"@Référence", "", R"PY(# ---- les paramètres par référence qui désignent la variable même

)PY"},
    {"Référence", "_SansValeur", R"PY(class Référence:
    """Un paramètre VAR, S ou E/S lié à la variable même, et non à une copie de
    sa valeur, pour un module qu'un appel lie deux fois à la même variable (ou à
    un tableau et à l'une de ses cases), ou à une variable qu'il nomme aussi :
    p.valeur lit la variable, p.valeur = v la change, et l'autre nom la voit."""

    def __init__(self, lieu, clé, tableau=None):
        self.lieu, self.clé, self.tableau = lieu, clé, tableau

    @property
    def valeur(self):
        v = self.lieu.get(self.clé) if isinstance(self.lieu, dict) else self.lieu[self.clé]
        if v is None or isinstance(v, _SansValeur):
            noms = [n for n, x in sys._getframe(1).f_locals.items() if x is self]
            return _SansValeur(NOMS.get(noms[0], noms[0]) if noms else "?")
        return v

    @valeur.setter
    def valeur(self, v):
        self.lieu[self.clé] = v


)PY"},
    {"référence", "Référence", R"PY(def référence(variable, *indices):
    """référence("a") : la variable a de l'algorithme ; référence(t, i) : la case
    t[i], qu'un REDIM de t ne peut remplacer tant que l'appel dure."""
    if isinstance(variable, str):
        return Référence(globals(), variable)
    return Référence(variable.cases, variable._place(indices)[0], variable)


)PY"},
    {"partagée", "Référence", R"PY(def partagée(valeur):
    """Une variable d'un module donnée à un tel appel : une case que ses
    paramètres partagent, dont la valeur revient ensuite à la variable."""
    return Référence([valeur], 0)


)PY"},
    {"@caractère", "", R"PY(# ---- les chaînes : positions à partir de 1

)PY"},
    {"caractère", "", R"PY(def caractère(s, i, nom):
    """s[i], le i-ième caractère, à partir de 1."""
    if not 1 <= i <= len(s):
        raise ErreurExécution(f"l'indice {i} est hors de la chaîne {nom}"
                              + (", qui est vide" if not s else f" (1..{len(s)})"))
    return s[i - 1]


)PY"},
    {"changer_caractère", "caractère", R"PY(def changer_caractère(s, i, c, nom):
    """s[i] <- c : une chaîne Python ne change pas, on en fait une nouvelle."""
    caractère(s, i, nom)
    return s[:i - 1] + c + s[i:]


)PY"},
    {"souschaine", "", R"PY(def souschaine(s, p, n, nom="SOUSCHAINE"):
    if p < 1:
        raise ErreurExécution(f"{nom} : la position {p} est avant le début du texte "
                              "(le premier caractère est en position 1)")
    if n < 0:
        raise ErreurExécution(f"{nom} : une longueur de {n} caractères n'a pas de sens")
    return s[p - 1:p - 1 + n]


)PY"},
    {"gauche", "souschaine", R"PY(def gauche(s, n, nom="GAUCHE"):
    return souschaine(s, 1, n, nom)


)PY"},
    {"droite", "souschaine", R"PY(def droite(s, n, nom="DROITE"):
    souschaine(s, 1, n, nom)
    return s[len(s) - min(n, len(s)):]


)PY"},
    {"position", "", R"PY(def position(s, t):
    """La position de t dans s, à partir de 1 ; 0 s'il n'y est pas (ni s'il est vide)."""
    return s.find(t) + 1 if t else 0


)PY"},
    {"majuscule", "", R"PY(def majuscule(s):
    """Les lettres latines seulement (celles de Latin-1, Œ et Ÿ), comme l'algorithme."""
    def m(c):
        o = ord(c)
        if "a" <= c <= "z" or (0xE0 <= o <= 0xFE and o != 0xF7):
            return chr(o - 32)
        return {"\xff": "\u0178", "\u0153": "\u0152"}.get(c, c)
    return "".join(m(c) for c in s)


)PY"},
    {"minuscule", "", R"PY(def minuscule(s):
    def m(c):
        o = ord(c)
        if "A" <= c <= "Z" or (0xC0 <= o <= 0xDE and o != 0xD7):
            return chr(o + 32)
        return {"\u0178": "\xff", "\u0152": "\u0153"}.get(c, c)
    return "".join(m(c) for c in s)


)PY"},
    {"code", "", R"PY(def code(s, nom="ORD"):
    """ORD(c) : le code Unicode d'un caractère (ou d'un texte d'un caractère)."""
    if len(s) != 1:
        raise ErreurExécution(f"{nom} demande un seul caractère, « {s} » en a {len(s)}")
    return ord(s)


)PY"},
    {"car", "", R"PY(def car(n):
    """CHR(n) : le caractère de code n."""
    if not (0 <= n <= 0x10FFFF) or 0xD800 <= n <= 0xDFFF:
        raise ErreurExécution(f"CHR({n}) : ce n'est pas un code de caractère (0 à 1114111)")
    return chr(n)


)PY"},
    {"racine", "", R"PY(def racine(x):
    if x < 0:
        raise ErreurExécution(f"RACINE d'un nombre négatif ({texte(x)})")
    return math.sqrt(x)


)PY"},
    {"_vers_entier", "", R"PY(def _vers_entier(f, x, quoi):
    if not -ENTIER_MAX <= f <= ENTIER_MAX:
        raise ErreurExécution(f"{quoi}({texte(x)}) sort des limites d'un ENTIER")
    return int(f)


)PY"},
    {"ent", "_vers_entier", R"PY(def ent(x):
    """ENT(x) : l'entier inférieur (ENT(-2.5) vaut -3)."""
    return _vers_entier(math.floor(x), x, "ENT")


)PY"},
    {"arrondi", "_vers_entier", R"PY(def arrondi(x):
    """ARRONDI(x) : la moitié s'éloigne de zéro (ARRONDI(2.5) vaut 3), pas comme round()."""
    return _vers_entier(math.copysign(math.floor(abs(x) + 0.5), x), x, "ARRONDI")


)PY"},
    {"_NOMBRE", "", R"PY(# ---- LIRE : une valeur par ligne, redemandée si elle ne convient pas au type

_NOMBRE = re.compile(r"[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?\Z", re.ASCII)


)PY"},
    {"_cité", "", R"PY(def _cité(s):
    return "« " + s[:40] + ("..." if len(s) > 40 else "") + " »"


)PY"},
    {"_plusieurs", "_NOMBRE", R"PY(def _plusieurs(s):
    morceaux = s.replace("\t", " ").split()
    return len(morceaux) > 1 and all(_NOMBRE.match(m) for m in morceaux)


)PY"},
    {"_en_entier", "_NOMBRE _cité _plusieurs", R"PY(def _en_entier(s):
    if not s:
        return None, "aucune valeur n'a été tapée (un ENTIER est attendu)"
    forme = _NOMBRE.match(s)
    if not forme:
        if _plusieurs(s):
            return None, _cité(s) + " : une seule valeur par ligne, tapez Entrée après chacune"
        return None, _cité(s) + " n'est pas un nombre entier"
    if forme.group(2) is not None or forme.group(3) or s.lstrip("+-")[0] in ".,":
        return None, _cité(s) + " est un REEL : un ENTIER est attendu, sans virgule"
    n = int(s)
    if abs(n) > ENTIER_MAX:
        return None, "le nombre " + _cité(s) + " dépasse la capacité d'un ENTIER (9223372036854775807)"
    return n, None


)PY"},
    {"_en_réel", "_NOMBRE _cité _plusieurs", R"PY(def _en_réel(s):
    if not s:
        return None, "aucune valeur n'a été tapée (un REEL est attendu)"
    if not _NOMBRE.match(s):
        if _plusieurs(s):
            return None, _cité(s) + " : une seule valeur par ligne, tapez Entrée après chacune"
        return None, _cité(s) + " n'est pas un nombre"
    x = float(s.replace(",", "."))
    if math.isinf(x):
        return None, "le nombre " + _cité(s) + " dépasse la capacité d'un REEL"
    return x + 0.0, None


)PY"},
    {"_en_booléen", "_cité", R"PY(def _en_booléen(s):
    if s.upper() in ("VRAI", "FAUX"):
        return s.upper() == "VRAI", None
    if not s:
        return None, "aucune valeur n'a été tapée (VRAI ou FAUX est attendu)"
    return None, _cité(s) + " n'est pas un BOOLEEN : VRAI ou FAUX est attendu"


)PY"},
    {"_ligne_lue", "", R"PY(def _ligne_lue(nom):
    try:
        ligne = sys.stdin.readline()
    except KeyboardInterrupt:
        raise
    if not ligne:
        variable = re.sub(r"\[[^]]*\]", "", nom)  # la variable, sans les indices de la case
        raise ErreurExécution(f"plus aucune donnée à lire pour {variable} (fin de l'entrée)")
    ligne = ligne[:-1] if ligne.endswith("\n") else ligne
    ligne = ligne[:-1] if ligne.endswith("\r") else ligne
    if any("\udc80" <= c <= "\udcff" for c in ligne):  # pas de l'UTF-8 : du CP437
        ligne = ligne.encode("utf-8", "surrogateescape").decode("cp437")
    return ligne


)PY"},
    {"_lire", "_ligne_lue", R"PY(def _lire(nom, indices, convertir):
    if indices:
        nom += "[" + ", ".join(str(i) for i in indices) + "]"
    sys.stdout.flush()
    while True:
        ligne = _ligne_lue(nom)
        valeur, raison = convertir(ligne.strip(" \t\xa0"), ligne)
        if raison is None:
            return valeur
        ouverte = sys.stdout.ligne_ouverte
        print(f"Valeur refusée pour {nom} : {raison}. Retapez-la.")
        sys.stdout.ligne_ouverte = ouverte  # pour M-T-P.Exe, la ligne reste ce qu'elle était
        sys.stdout.flush()


)PY"},
    {"lire_entier", "_en_entier _lire", R"PY(def lire_entier(nom, *indices):
    return _lire(nom, indices, lambda s, ligne: _en_entier(s))


)PY"},
    {"lire_réel", "_en_réel _lire", R"PY(def lire_réel(nom, *indices):
    return _lire(nom, indices, lambda s, ligne: _en_réel(s))


)PY"},
    {"lire_booléen", "_en_booléen _lire", R"PY(def lire_booléen(nom, *indices):
    return _lire(nom, indices, lambda s, ligne: _en_booléen(s))


)PY"},
    {"lire_caractère", "_cité _lire", R"PY(def lire_caractère(nom, *indices):
    def un(s, ligne):
        if len(s) == 1:
            return s, None
        if not s and ligne:
            return ligne[0], None
        if not s:
            return None, "aucune valeur n'a été tapée (un CARACTERE est attendu)"
        return None, _cité(s) + " : un seul CARACTERE est attendu"
    return _lire(nom, indices, un)


)PY"},
    {"lire_chaîne", "_lire", R"PY(def lire_chaîne(nom, *indices):
    return _lire(nom, indices, lambda s, ligne: (ligne, None))


)PY"},
    {"entier_de", "_en_entier", R"PY(def entier_de(s, nom="ENTIER"):
    """ENTIER(s) : le nombre entier qu'écrit le texte s, lu comme LIRE le lit."""
    n, raison = _en_entier(s.strip(" \t\xa0"))
    if raison:
        raise ErreurExécution(f"{nom}(« {s} ») : ce texte n'est pas un nombre entier")
    return n


)PY"},
    {"réel_de", "_en_réel", R"PY(def réel_de(s, nom="REEL"):
    x, raison = _en_réel(s.strip(" \t\xa0"))
    if raison:
        raise ErreurExécution(f"{nom}(« {s} ») : ce texte n'est pas un nombre")
    return x


)PY"},
    {"_graine", "", R"PY(# ---- le hasard : SplitMix64, les mêmes tirages que M-T-P.Exe pour une même graine

_graine = os.environ.get("VORTELIAN_GRAINE", "")
_graine = int(_graine) if _graine.isdigit() else (int.from_bytes(os.urandom(8), "little"))


)PY"},
    {"_tirage", "_graine", R"PY(def _tirage():
    global _graine
    _graine = (_graine + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
    z = _graine
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
    return z ^ (z >> 31)


)PY"},
    {"alea", "_tirage", R"PY(def alea():
    return (_tirage() >> 11) * 2.0 ** -53


)PY"},
    {"aléatoire", "_tirage", R"PY(def aléatoire(a, b, nom="ALEATOIRE"):
    if b < a:
        raise ErreurExécution(f"{nom}({a}, {b}) : la première borne dépasse la seconde")
    return a + _tirage() % (b - a + 1)


)PY"},
    {"hasard", "_tirage", R"PY(def hasard(n, nom="HASARD"):
    if n < 1:
        raise ErreurExécution(f"{nom}({n}) : le nombre de valeurs possibles est 1 au moins")
    return _tirage() % n


)PY"},
    {"", "", R"PY(# ---- la fin, comme M-T-P.Exe l'écrit

)PY"},
    {"", "", R"PY(def terminer():
    if sys.stdout.ligne_ouverte:
        print()
    print()
    print("Fin de l'exécution")
    sys.stdout.flush()


)PY"},
    {"", "", R"PY(def _ligne_de_l_algorithme(tb):
    ligne = 0
    for cadre in traceback.extract_tb(tb):
        if cadre.filename == __file__ and cadre.lineno in LIGNES:
            ligne = LIGNES[cadre.lineno]
    return ligne


)PY"},
    {"", "", R"PY(def _arrêt(genre, erreur, tb):
    if genre is KeyboardInterrupt:
        message = f"Exécution interrompue (Ctrl-C) à la ligne {_ligne_de_l_algorithme(tb)}."
    else:
        if genre is ErreurExécution:
            raison = str(erreur)
        elif genre is ZeroDivisionError:
            raison = "division par zéro"
        elif genre is RecursionError:
            raison = "trop d'appels de modules imbriqués (plus de 100 000) : une récursivité sans fin ?"
        elif genre is OverflowError or (genre is ValueError and str(erreur) == "math domain error"):
            raison = "dépassement de capacité : le résultat sort des limites d'un REEL"
        elif issubclass(genre, NameError):
            nom = re.search(r"'([^']+)'", str(erreur))
            nom = nom.group(1) if nom else "?"
            if nom == "résultat":
                fonction = traceback.extract_tb(tb)[-1].name
                raison = f"la fonction {NOMS.get(fonction, fonction)} se termine sans avoir donné de résultat"
            else:
                raison = f"la variable {NOMS.get(nom, nom)} est utilisée avant d'avoir reçu une valeur"
        else:
            sys.__excepthook__(genre, erreur, tb)
            sys.exit(2)
        message = f"Erreur d'exécution à la ligne {_ligne_de_l_algorithme(tb)} : {raison}"
        message += "" if message.endswith("?") else "."
    if sys.stdout.ligne_ouverte:
        print()
    print()
    print(message)
    terminer()
    sys.exit(2)


sys.excepthook = _arrêt
LIGNES = {}  # ligne Python -> ligne de l'algorithme (donnée juste avant l'algorithme)
NOMS = {}    # nom Python -> nom dans l'algorithme, quand ils diffèrent

)PY"}
};

}  // namespace

// Counts the entries of the table, the unnamed ones and the "@" headings included, so it is larger
// than the number of functions a translation can ask for. The division works because kPieces is a
// true array whose size the compiler knows; on a pointer it would give a wrong number. Adding or
// removing an entry changes the result without any other edit. It is also the bound for the three
// functions below: valid indices run from 0 to this count minus 1.
size_t PreludePieceCount() { return sizeof kPieces / sizeof kPieces[0]; }
// The index is not checked, so i must be below PreludePieceCount(); beyond it the read is
// undefined behaviour. The view points into a string literal, so it stays valid for the whole run
// and the caller has nothing to free. The names returned do not cover everything the prelude
// defines: texte, terminer, ENTIER_MAX, LIGNES and NOMS come from unnamed entries. This matters
// when choosing Python names for an algorithm, since its variables live in the same module as the
// prelude: référence("a") looks a up in globals().
std::string_view PreludePieceName(size_t i) { return kPieces[i].name; }
// Same index rule as PreludePieceName. The result is one string to be cut at the spaces and
// compared word by word. A plain substring search would go wrong: "entier" occurs inside
// "_en_entier _lire", the needs of lire_entier, though that piece does not call entier. An "@"
// heading is never listed here; it follows from its own piece. Thus changer_caractère needs
// caractère, and "@caractère" comes along with it, while souschaine alone brings no heading.
std::string_view PreludePieceNeeds(size_t i) { return kPieces[i].needs; }
// Same index rule as PreludePieceName. The number of lines in the chosen texts decides where the
// algorithm starts in the Python file. The keys of LIGNES are Python line numbers, so they have to
// be counted with the prelude in place: one more line in a chosen piece moves every key by one.
// Prelude lines must stay out of LIGNES, because _ligne_de_l_algorithme keeps the last traceback
// frame found there. When quotient raises its division by zero, its own line is thus passed over
// and the message gives the algorithm line that called it.
std::string_view PreludePieceText(size_t i) { return kPieces[i].text; }

}  // namespace interp
