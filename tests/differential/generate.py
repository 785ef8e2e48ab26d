#!/usr/bin/env python3
"""Random algorithms of the course language, each with the lines its LIRE statements read.

Every program is well typed and ends: a POUR has bounds whose spread is known, a TANTQUE
or a REPETER turns on a counter that only its loop moves, a recursive module goes down a
parameter with a small bound, and the work of every statement is counted against a
budget.  Every integer, real and text keeps inside bounds: each expression carries an
interval (a length for a text), each variable a fixed range that every assignment keeps,
and an index is built so that it falls inside its array or its text.  One program in
five or so is made to stop on one chosen run-time error.

    generate.py SEED                     the program, then "--- input" and its input
    generate.py SEED --out DIR --count N   pNNNN.ALG and pNNNN.in for the seeds SEED-0, SEED-1...
    --weights NAME=W,...                 see set_weights (extensions=0: the language without
                                         the functions of course books and their spellings)
                                         (conventions=0: without the lycée's words, Pascal's
                                         blocks, TYPE names and the beginners' slips)
                                         (records=0: without ENREGISTREMENT / STRUCTURE)

The statements are the functions st_<name>, drawn with the weights of STATEMENTS; the
errors are the functions err_<name>, drawn with ERRORS; the expressions of each type are
the productions of INT_TABLE, REAL_TABLE... of the generator; the other spellings are
the probabilities of FORMS.  A new construct is one more function and one more line in
its table (and in GROUPS, to be left out with the others of its kind).
"""

import argparse
import math
import os
import random
import sys

LIMIT = 2 ** 63 - 1          # the largest ENTIER, and the smallest is -LIMIT
RLIMIT = 1e300               # reals stay far from the infinite

INT_CAPS = (100, 10000, 10 ** 9)
REAL_CAPS = (1e4, 1e9)
STR_CAPS = ((1, 16), (0, 48))
LONG_TEXT = (0, 300)          # now and then, a text that grows long in a loop
# reals on the edges of the ways they are written: six decimals, three significant
# digits below 0.0001, powers of ten from 1E15 and below 0.000001
EDGE_REALS = ['999999999999999.9', '1000000000000000.0', '999999999999999.0', '0.0001', '0.00009999',
              '0.000001', '0.0000009999', '0.0000005', '0.00000049', '0.1234565', '2.0000005',
              '123456.7890125', '0.000123456', '99999999999999.99', '0.3', '1.005', '2.675', '0.0000001',
              '1234567.8901234', '0.00001', '0.5', '2.5', '0.9999995', '0.99999949']
EDGE_INTS = [9223372036854775807, -9223372036854775807, 4611686018427387904, 3037000499,
             9223372036854775806, -4611686018427387904, 999999999999999, 1000000000000000]
COUNTER_CAP = (-1000, 1000)

ENTIER, REEL, BOOLEEN, CARACTERE, CHAINE = 'ENTIER', 'REEL', 'BOOLEEN', 'CARACTERE', 'CHAINE'
NUMBERS = (ENTIER, REEL)

# Binding strength, from the loosest: OU, ET, NON, comparisons, + - &, * / DIV MOD,
# the sign, the power, and what needs no parenthesis.
P_OU, P_ET, P_NON, P_CMP, P_ADD, P_MUL, P_NEG, P_POW, P_ATOM = range(1, 10)

# The characters of texts and characters: all of them exist in CP437, the code of the
# work files, so that nothing is turned into a nearest form on the way out.
LETTERS = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'
FRENCH = 'éèêëàâçôûùîïÉÇ'
CHARS = LETTERS + '0123456789' + ' .,;:!?-+*/=()[]<>#@%$_' + FRENCH
RARE_CHARS = '{}"\\&'
WORDS = ['bonjour', 'total', 'somme', 'note', 'élève', 'année', 'été', 'garçon', 'côté',
         'fenêtre', 'maïs', 'où', 'Noël', 'valeur', 'résultat', 'ok', 'fin', 'x', 'A12',
         'Zoé', 'très bien', 'moyenne', 'pas', 'de', 'si', 'alors', 'Ça', 'début']

KEYWORDS = set('''ALGORITHME DEBUT FIN CONST CONSTANTE CONSTANTES VAR VARIABLE VARIABLES
ENTIER ENTIERS REEL REELS NUMERIQUE NUMERIQUES BOOLEEN BOOLEENS LOGIQUE LOGIQUES CARACTERE
CARACTERES CHAINE CHAINES TABLEAU SI ALORS SINON SINONSI FINSI FSI AUTREMENT POUR FAIRE
FINPOUR FPOUR SUIVANT JUSQUA TANTQUE TANT QUE FINTANTQUE FTANTQUE FINTQ FTQ TQ REPETER
SELON CAS FINSELON LIRE SAISIR ECRIRE AFFICHER ECRIRELN ET OU NON DIV MOD VRAI FAUX
PROCEDURE FONCTION RETOURNER RETOURNE RENVOYER RENVOIE APPELER REDIM FINPROCEDURE
FINFONCTION FINALGORITHME CE'''.split())

# Names for variables.  Some are the small words of the language (a, de, pas, e, s, en,
# allant) and some the names of built-in functions: both are names outside their place.
NAMES = ['n', 'i', 'j', 'k', 'm', 'p', 'q', 'r', 'x', 'y', 'z', 'somme', 'total', 'cpt',
         'moyenne', 'note', 'age', 'prix', 'taux', 'mot', 'nom', 'lettre', 'ok', 'trouve',
         'fini', 'maxi', 'mini', 'resultat', 'valeur', 'reste', 'quotient', 'base', 'terme',
         'produit', 'cumul', 'tmp', 'aux', 'indice', 'rang', 'pos', 'largeur', 'hauteur',
         'surface', 'ch', 'car', 'mot2', 'v1', 'x_max', 'nb', 'code', 'tab', 'vec', 'mat',
         'notes', 'liste', 'compte', 'signe', 'delta', 'rayon', 'texte', 'phrase', 'etat',
         'élève', 'année', 'côté', 'prénom', 'réponse', 'drapeau', 'limite', 'pas1', 'val',
         'b', 'c', 'u', 'v', 'w', 't', 'h', 'g', 'f']
SMALL_NAMES = ['a', 'de', 'pas', 'e', 's', 'en', 'allant']
BUILTIN_NAMES = ['longueur', 'abs', 'ent', 'racine', 'arrondi', 'ord', 'chr']
HIDEABLE = ['ent', 'racine', 'arrondi', 'ord', 'chr']
# every name of a built-in function: an array declared in parentheses under one of them
# takes the name over
ALL_BUILTINS = set('''abs racine racinecarree ent partieentiere arrondi min max longueur nbcar long
minuscule majuscule souschaine extraire milieu gauche droite concat concatener position chercher
trouve pos ord asc chr car entier conventier reel cnum convnum valeur chaine ccar convchaine alea
hasard aleatoire'''.split())
MODULE_NAMES = ['Calcul', 'Echanger', 'Somme2', 'Carre', 'Fact', 'Remplir', 'Maximum',
                'Compter', 'Inverser', 'Traiter', 'Capitales', 'EstPair', 'Puissance',
                'Moyenne2', 'Doubler', 'Tracer', 'Melanger', 'Verifier', 'Cumuler',
                'Ajouter', 'Init', 'Montrer', 'Decaler', 'Borne', 'Tirer', 'Parcourir',
                'Rechercher', 'Ranger', 'Completer', 'Evaluer']
ALGO_NAMES = ['Essai', 'Calculs', 'Exercice', 'Test1', 'Programme', 'Principal', 'TP3',
              'Serie', 'Devoir', 'Partiel']

ACCENTED = {'DEBUT': 'DÉBUT', 'REEL': 'RÉEL', 'REELS': 'RÉELS', 'ECRIRE': 'ÉCRIRE',
            'ECRIRELN': 'ÉCRIRELN', 'REPETER': 'RÉPÉTER', 'CHAINE': 'CHAÎNE',
            'CHAINES': 'CHAÎNES', 'CARACTERE': 'CARACTÈRE', 'CARACTERES': 'CARACTÈRES',
            'BOOLEEN': 'BOOLÉEN', 'BOOLEENS': 'BOOLÉENS', 'NUMERIQUE': 'NUMÉRIQUE',
            'NUMERIQUES': 'NUMÉRIQUES', 'PROCEDURE': 'PROCÉDURE',
            'FINPROCEDURE': 'FINPROCÉDURE', 'A': 'À', "JUSQU'A": "JUSQU'À"}
CAMEL = {'FINPOUR': 'FinPour', 'FINSI': 'FinSi', 'FINTANTQUE': 'FinTantQue',
         'FINSELON': 'FinSelon', 'SINONSI': 'SinonSi', 'TANTQUE': 'TantQue',
         'ECRIRELN': 'EcrireLn', 'FINFONCTION': 'FinFonction', 'FPOUR': 'FPour',
         'FINPROCEDURE': 'FinProcedure', 'FINALGORITHME': 'FinAlgorithme',
         'FINTQ': 'FinTQ', 'FTANTQUE': 'FTantQue'}

# How often some forms are taken where they may be: the spellings of the reference that
# are not a statement or a production of their own.
FORMS = {
    'programme': 0.08,          # PROGRAMME Nom; in the place of ALGORITHME Nom
    'titre': 0.04,              # ALGORITHME : a title in words
    'pascal': 0.12,             # ECRIRE leaves the line open, ECRIRELN ends it, :=, ;, (* *)
    'commentaire_pascal': 0.15, # (* ... *) among the comments
    'pas_de': 0.2,              # PAS DE 2
    'pas_calcule': 0.1,         # a PAS worked out at run time
    'borne_reelle': 0.08,       # a REEL end bound
    'declarations_apres': 0.12, # the algorithm's declarations after its modules
    'tableau_apres_const': 0.15,  # TABLEAU t[...] : ENTIER alone, right after CONST
    'synonymes': 0.25,          # RACINECARREE, PARTIEENTIERE, NBCAR, LONG, ASC, CAR...
    # the conventions of other courses and the slips of beginners
    'lycee': 0.06,              # n est un entier, x prend la valeur 3, Entrée / Traitement / Sortie
    'blocs': 0.07,              # Pascal's blocks: no FINSI, FINPOUR, FINTANTQUE; DEBUT ... FIN
    'const_deux_points': 0.08,  # N : 10 for N = 10
    'var_egal': 0.06,           # a, b = entier for a, b : entier
    'type_nomme': 0.15,         # TYPE TabEntiers = TABLEAU[1..5] DE ENTIER, then t : TabEntiers
    'texte_vide': 0.3,          # '' for the empty text
    'car_pour_chaine': 0.15,    # a CARACTERE given to a CHAINE parameter
    'afficher_saisir': 0.06,    # a procedure named Afficher or Saisir
    'fonction_en': 0.12,        # FONCTION F(...) EN ENTIER
    'sans_debut': 0.12,         # a module closed by FINFONCTION / FINPROCEDURE, with no DEBUT
    'parties_pluriel': 0.3,     # Entrées, Traitements et sorties, Entrée et initialisation
    # records: TYPE Point = ENREGISTREMENT ... FIN, their fields, arrays of records, modules
    'enregistrements': 0.3,     # an algorithm that declares records
    'module_enreg': 0.6,        # with a module that takes or gives a record
}

# How often each statement is drawn.
STATEMENTS = {
    'affectation': 26, 'affectation_case': 9, 'ecriture': 13, 'lecture': 5, 'si': 8,
    'si_ligne': 3, 'pour': 8, 'pour_texte': 2, 'pour_vide': 1, 'tantque': 4,
    'repeter': 3, 'selon': 4, 'appel': 7, 'copie': 1, 'cumul': 3, 'redim': 1,
    'retour': 2, 'affectation_liste': 1.5, 'enregistrement': 5,
}

# How often each run-time error is chosen, when a program is to stop on one.
ERRORS = {
    'division': 3, 'overflow': 3, 'real_range': 1, 'unset': 2, 'unset_cell': 2,
    'index': 3, 'string_index': 2, 'negative_root': 1, 'conversion': 1, 'char_code': 1,
    'no_result': 1.5, 'end_of_input': 2, 'negative_exponent': 1, 'redim_size': 1,
    'redim_referenced': 1, 'array_bounds': 0.4, 'recursion': 0.2,
    'text_position': 1, 'ord_two': 0.4, 'conv_text': 0.5, 'hasard_bounds': 0.5, 'zero_step': 0.5,
    'real_index': 0.5,
}
ERROR_RATE = 0.2


# Names for several entries of the tables at once, in set_weights.
GROUPS = {
    'textes': ['i_position', 'i_conv', 'r_conv', 's_sub', 's_side', 's_concat', 's_lower',
               's_chaine', 'c_lower', 'i_ord_texte'],
    'nombres': ['i_minmax', 'r_minmax'],
    'hasard': ['i_hasard', 'r_alea'],
    'pascal': ['pascal', 'programme', 'commentaire_pascal'],
    'pour': ['pas_de', 'pas_calcule', 'borne_reelle'],
    'disposition': ['titre', 'declarations_apres'],
    'synonymes': ['synonymes'],
    'conventions': ['lycee', 'blocs', 'const_deux_points', 'var_egal', 'type_nomme', 'texte_vide',
                    'car_pour_chaine', 'afficher_saisir', 'fonction_en', 'sans_debut', 'parties_pluriel',
                    'affectation_liste', 'c_index_texte', 'text_position', 'ord_two', 'conv_text',
                    'hasard_bounds', 'zero_step', 'real_index'],
}
# the functions of French course books and the other ways of writing them
GROUPS['extensions'] = sum(GROUPS.values(), [])
GROUPS['records'] = ['enregistrement', 'enregistrements', 'module_enreg']


def set_weights(text):
    """name=weight,... : a statement, an error, a production, a form or a group of them
    drawn more, less or not at all (0), to leave out what an implementation does not have
    yet.  A form's weight is its probability."""
    tables = [STATEMENTS, ERRORS, FORMS] + [getattr(Generator, t) for t in
                                            ('INT_TABLE', 'REAL_TABLE', 'BOOL_TABLE', 'CHAR_TABLE', 'STR_TABLE')]
    for item in filter(None, (text or '').split(',')):
        name, _, w = item.partition('=')
        for n in GROUPS.get(name.strip(), [name.strip()]):
            found = [t for t in tables if n in t]
            if not found:
                raise SystemExit('no statement, error, production, form or group is named %s' % n)
            for t in found:
                t[n] = float(w)


class Arr:
    """An array type: its cells' type and, for each dimension, its bounds.  The bounds
    of an open parameter (TABLEAU DE ENTIER) are None: its size is a parameter."""

    def __init__(self, elem, dims):
        self.elem = elem
        self.dims = dims

    def same(self, other):
        return isinstance(other, Arr) and self.elem == other.elem and self.dims == other.dims


class Rec:
    """A record type: its name and its fields (name, type, range), a type being a
    scalar, an Arr of one dimension or another Rec."""

    def __init__(self, name, fields):
        self.name = name
        self.fields = fields
        self.alias = None       # TYPE Classe = TABLEAU[...] DE Nom: (name, dims)

    @property
    def has_array(self):
        return any(isinstance(t, Arr) or (isinstance(t, Rec) and t.has_array) for _, t, _ in self.fields)

    def leaves(self):
        n = 0
        for _, t, _ in self.fields:
            n += t.leaves() if isinstance(t, Rec) else 1
        return n


class Var:
    def __init__(self, name, typ, cap=None, kind='plain'):
        self.name = name
        self.typ = typ
        self.cap = cap          # ENTIER, REEL: (lo, hi); CHAINE: (min, max) length
        self.kind = kind        # plain, counter, ro, acc, unset, const
        self.value = None       # of a constant
        self.paren = False      # declared with parentheses: cells also written t(i)
        self.sizeless = None    # TABLEAU t() : (smallest, largest) last index of a REDIM
        self.size = None        # open array parameter: its size parameter and first index
        self.mode = None        # parameter: '', 'E', 'VAR', 'S', 'E/S'
        self.init = True        # given a value at the start of its body
        self.field_of = None    # a field: the record variable (or array of records) it is in
        self.cellfmt = None     # a field of an array of records: (its array, « .note »)
        self.fields = None      # a record or an array of records: its fields, as variables

    @property
    def is_array(self):
        return isinstance(self.typ, Arr)

    @property
    def by_ref(self):
        return self.mode in ('VAR', 'S', 'E/S')


class Module:
    def __init__(self, name, kind):
        self.name = name
        self.kind = kind        # PROCEDURE or FONCTION
        self.params = []
        self.locals = {}        # lower name -> Var, the parameters included
        self.ret = None
        self.rcap = None
        self.cost = 1
        self.writes = set()     # variables of the algorithm it may change
        self.rec = None         # recursive: (depth parameter, largest depth, self calls)
        self.lines = []
        self.place = 'inside'
        self.done = False
        self.order = []         # parameters, locals and constants, as declared
        self.body = []


class E:
    """An expression: its text, type, interval, binding strength and the work of the
    modules it calls."""
    __slots__ = ('s', 't', 'lo', 'hi', 'p', 'cost')

    def __init__(self, s, t, lo=None, hi=None, p=P_ATOM, cost=0):
        self.s, self.t, self.lo, self.hi, self.p, self.cost = s, t, lo, hi, p, cost


class Ctx:
    """Where a statement is generated."""

    def __init__(self, module=None):
        self.module = module
        self.frozen = set()     # variables that must not change here
        self.active = set()     # counters of the loops around
        self.ranges = {}        # loop variable -> its interval inside its loop
        self.safe = {}          # array or text -> index variables known to fall inside
        self.budget = 1000      # work this statement may still do
        self.allow = 1000       # work the calls of the expression being built may do
        self.reads = None       # input plan, when the statement runs a known number of times
        self.level = 0
        self.comments = True
        self.depth_left = 3     # nesting of compound statements still allowed
        self.writes = None      # in a module: the variables of the algorithm it changes
        self.only = None        # when set, the only variables that have a value yet

    def sub(self, **kw):
        c = Ctx(self.module)
        c.frozen = set(self.frozen)
        c.active = set(self.active)
        c.ranges = dict(self.ranges)
        c.safe = {k: set(v) for k, v in self.safe.items()}
        c.budget = self.budget
        c.allow = self.allow
        c.reads = self.reads
        c.level = self.level
        c.comments = self.comments
        c.depth_left = self.depth_left
        c.writes = self.writes
        c.only = self.only
        for k, v in kw.items():
            setattr(c, k, v)
        return c


class Program:
    def __init__(self, text, data, error, encoding='utf-8', crlf=False):
        self.text = text
        self.input = data
        self.error = error
        self.encoding = encoding
        self.crlf = crlf

    def source_bytes(self):
        text = self.text.replace('\n', '\r\n') if self.crlf else self.text
        return text.encode(self.encoding)


def paren(e, need):
    if e.p >= need:
        return e
    return E('(' + e.s + ')', e.t, e.lo, e.hi, P_ATOM, e.cost)


def text_len(e):
    """Shortest and longest text of a value joined to a text."""
    if e.t == CHAINE:
        return e.lo, e.hi
    if e.t == CARACTERE:
        return 1, 1
    if e.t == BOOLEEN:
        return 4, 4
    if e.t == ENTIER:
        return 1, max(len(str(e.lo)), len(str(e.hi)))
    return 1, 26


def fpow(x, k):
    """x ** k, or the infinite when it is too large."""
    try:
        return float(x) ** k
    except OverflowError:
        return math.inf


class Generator:
    def __init__(self, seed):
        self.r = random.Random(seed)
        r = self.r
        self.globals = {}
        self.gorder = []
        self.modules = []
        self.used_names = set()
        self.module_names = set()
        self.hidden_builtins = set()
        self.inputs_prologue = []
        self.error = None
        self.extra_modules = []
        self.truncate = False
        self.starting = True
        self.synonyms = self.form('synonymes')
        self.pascal = self.form('pascal')
        # Pascal's blocks: no SI, POUR or TANTQUE closed, one statement or DEBUT ... FIN
        self.blocs = self.form('blocs')
        # the way of the lycée: types in words, prend la valeur, Entrée ... Sortie
        self.lycee = not self.pascal and not self.blocs and self.form('lycee')
        # a procedure named Afficher or Saisir: the word is then a call, no more a statement
        self.proc_word = r.choice(['Afficher', 'Saisir']) if self.form('afficher_saisir') else None
        self.types = {}         # (cells, bounds) -> the name of a TYPE
        self.recs = []          # the record types, in the order of their declarations
        self.rec_names = set()
        self.type_lines_done = []
        self.type_params = False
        if self.pascal:
            self.arrow = ':='
        # The look of the program: the case of its keywords, its accents, its spellings.
        self.case = r.choices(['upper', 'title', 'lower', 'mixed'], [45, 25, 20, 10])[0]
        self.accents = r.choice([0.0, 0.0, 0.5, 1.0])
        self.name_case = r.choice([0.0, 0.0, 0.1])
        self.ind = r.choice(['   ', '  ', '    ', '\t', '   '])
        self.comment_rate = r.choice([0.0, 0.03, 0.08, 0.15])
        self.join_rate = r.choice([0.0, 0.05, 0.2])
        self.small_names = r.random() < 0.15
        self.arrow = r.choices(['<-', '←', ':='], [75, 15, 10])[0]
        self.mixed_arrows = r.random() < 0.2

    # ---------------------------------------------------------------- words

    def pick(self, choices):
        """One of a list, or of a dictionary of weights."""
        if isinstance(choices, dict):
            keys = list(choices)
            return self.r.choices(keys, [choices[k] for k in keys])[0]
        return self.r.choice(choices)

    def chance(self, p):
        return self.r.random() < p

    def form(self, name):
        return FORMS[name] > 0 and self.r.random() < FORMS[name]

    def free_words(self, table):
        """The words of a table that no procedure has taken for its name."""
        if self.proc_word:
            table = {k: w for k, w in table.items() if k != self.proc_word.upper()}
        return table

    def body_lines(self, body):
        """In Pascal's blocks, the body of a SI, a POUR or a TANTQUE: one statement, or
        DEBUT ... FIN around it."""
        if (len(body) == 1 and '; ' not in body[0] and '//' not in body[0]
                and not body[0].lstrip().startswith(('{', '/*', '(*')) and self.chance(0.5)):
            return body
        return [self.kw('DEBUT')] + body + [self.kw('FIN') + self.pick({'': 2, ';': 1})]

    @staticmethod
    def opens_block(lines):
        """Whether a DEBUT follows ALORS, SINON or FAIRE somewhere in lines."""
        prev = ''
        for l in lines:
            u = l.strip().upper()
            if u in ('DEBUT', 'DÉBUT') and prev.endswith(('ALORS', 'SINON', 'FAIRE')):
                return True
            prev = u
        return False

    def closed(self, head, body, end):
        """A POUR or a TANTQUE: its head, its body and its end, or in Pascal's blocks no end."""
        if not self.blocs:
            return [head] + body + [end]
        return [head] + self.body_lines(body)

    def si_lines(self, cond, then, other=None, else_word=None, end=None):
        """SI cond ALORS then [SINON other] FINSI, or the same in Pascal's blocks."""
        head = self.kw('SI') + ' ' + cond + ' ' + self.kw('ALORS')
        else_word = else_word or self.kw('SINON')
        if not self.blocs:
            lines = [head] + then
            if other is not None:
                lines += [else_word] + other
            return lines + [end or self.kw('FINSI')]
        lines = [head] + self.body_lines(then)
        if other is not None:
            if self.chance(0.3) and not lines[-1].endswith(';') and '//' not in lines[-1]:
                lines[-1] += ';'        # SINON may follow a ";"
            lines += [else_word] + self.body_lines(other)
        return lines

    def fn(self, *names):
        """A built-in function's name as written (one of its synonyms), or None when a
        module or an array in parentheses has taken it."""
        if any(n.lower() in self.hidden_builtins for n in names):
            return None
        if len(names) > 1 and not self.synonyms:
            names = names[:1]
        return self.kw(self.r.choice(names))

    def kw(self, word):
        """A keyword as the program writes it: its case, its accents."""
        r = self.r
        parts = word.split(' ')
        out = []
        style = self.case if self.case != 'mixed' else r.choice(['upper', 'title', 'lower', 'camel', 'random'])
        for w in parts:
            if w in ACCENTED and r.random() < self.accents:
                w = ACCENTED[w]
            if style == 'upper':
                out.append(w.upper())
            elif style == 'lower':
                out.append(w.lower())
            elif style == 'camel' and w.upper() in CAMEL and w.upper() == w and not any(c in w for c in 'ÉÈÀÎÔ'):
                out.append(CAMEL[w])
            elif style == 'random':
                out.append(''.join(c.upper() if r.random() < 0.5 else c.lower() for c in w))
            else:
                out.append(w[:1].upper() + w[1:].lower())
        return ' '.join(out)

    def arrow_op(self):
        if self.mixed_arrows:
            return self.pick({'<-': 6, '←': 2, ':=': 2})
        return self.arrow

    def ref(self, name):
        """A name as written where it is used: sometimes in another case."""
        if self.name_case and self.chance(self.name_case) and name.isascii():
            return self.pick([name.upper(), name.lower(), name.swapcase(), name[:1].upper() + name[1:]])
        return name

    def new_name(self, pool=None, avoid=()):
        r = self.r
        avoid = {a.lower() for a in avoid}
        if pool is None:
            pool = NAMES
            if self.small_names and r.random() < 0.3:
                pool = SMALL_NAMES + BUILTIN_NAMES
        for _ in range(30):
            n = r.choice(pool)
            if n.lower() not in self.used_names and n.lower() not in avoid and n.upper() not in KEYWORDS:
                return n
        while True:
            n = r.choice(['v', 'w', 'x', 'val', 'tmp']) + str(r.randint(1, 999))
            if n.lower() not in self.used_names and n.lower() not in avoid:
                return n

    # ---------------------------------------------------------------- literals

    def int_lit(self, lo=-20, hi=100):
        r = self.r
        k = r.random()
        if k < 0.55:
            v = r.randint(max(lo, -3), min(hi, 12)) if max(lo, -3) <= min(hi, 12) else r.randint(lo, hi)
        elif k < 0.85:
            v = r.randint(lo, hi)
        else:
            v = r.choice([lo, hi, 0, 1, -1])
            v = min(max(v, lo), hi)
        return v

    def e_int_lit(self, v):
        if v < 0:
            return E(str(v), ENTIER, v, v, P_NEG)
        return E(str(v), ENTIER, v, v)

    def real_lit(self):
        """A real literal: its text and its value."""
        r = self.r
        k = r.random()
        if k < 0.06:
            s = r.choice(EDGE_REALS)
        elif k < 0.45:
            s = '%d.%s' % (r.randint(0, 99), r.choice(['5', '25', '75', '1', '2', '125', '0', '333', '05']))
        elif k < 0.6:
            s = r.choice(['0.5', '0.25', '2.0', '10.0', '1.5', '3.14', '0.1', '100.0', '0.2'])
        elif k < 0.75:
            s = '0.' + '0' * r.randint(3, 7) + str(r.randint(1, 999))
        elif k < 0.9:
            s = str(r.randint(1000, 999999999)) + '.' + str(r.randint(0, 9999))
        else:
            s = '%d.%d' % (r.randint(0, 9), r.randint(0, 99999999))
        return s, float(s)

    def e_real_lit(self, neg_ok=True):
        s, v = self.real_lit()
        if neg_ok and self.chance(0.15) and v != 0:
            return E('-' + s, REEL, -v, -v, P_NEG)
        return E(s, REEL, v, v)

    def char_val(self):
        if self.chance(0.03):
            return self.r.choice(RARE_CHARS)
        return self.r.choice(CHARS)

    def char_lit(self, c=None):
        if c is None:
            c = self.char_val()
            while c == "'":
                c = self.char_val()
        return "'" + c + "'"

    def str_val(self, lo=0, hi=12):
        r = self.r
        hi = max(lo, hi)
        for _ in range(10):
            k = r.random()
            if k < 0.5:
                s = r.choice(WORDS)
                if r.random() < 0.3:
                    s += r.choice([' ', ' = ', ' : ', ', ', '-']) + r.choice(WORDS)
            elif k < 0.8:
                s = ''.join(r.choice(CHARS) for _ in range(r.randint(0, 8)))
            elif k < 0.9:
                s = r.choice(WORDS) + r.choice(RARE_CHARS + '  ') + r.choice(WORDS)
            else:
                s = r.choice(['', ' ', 'x = ', ' ; ', 'n = ', 'Total : ', '{pas un commentaire}', '// non plus'])
            if lo <= len(s) <= hi:
                return s
        return ''.join(r.choice(LETTERS) for _ in range(lo)) if lo else 'a'[:hi]

    def str_lit(self, s):
        r = self.r
        if s == '' and self.form('texte_vide'):
            return "''"
        k = r.random()
        if len(s) >= 2 and "'" not in s and k < 0.12:
            return "'" + s + "'"
        if '"' not in s and '“' not in s and '”' not in s and k < 0.2:
            return r.choice(['“', '"']) + s + '”'
        return '"' + s.replace('"', '""') + '"'

    # ---------------------------------------------------------------- scopes

    def visible(self, ctx):
        """Variables and constants seen from ctx: lower name -> Var."""
        if ctx.module is None:
            return self.globals
        v = dict(self.globals)
        v.update(ctx.module.locals)
        return v

    def declare(self, ctx, name, typ, cap=None, kind='plain', glob=None):
        var = Var(name, typ, cap, kind)
        self.used_names.add(name.lower())
        if glob is None:
            glob = ctx is None or ctx.module is None
        if glob:
            self.globals[name.lower()] = var
            self.gorder.append(var)
        else:
            ctx.module.locals[name.lower()] = var
            ctx.module.order.append(var)
        return var

    def int_cap(self):
        c = self.pick({INT_CAPS[0]: 3, INT_CAPS[1]: 3, INT_CAPS[2]: 2})
        return (-c, c)

    def real_cap(self):
        c = self.pick(list(REAL_CAPS))
        return (-c, c)

    def cap_for(self, t):
        if t == ENTIER:
            return self.int_cap()
        if t == REEL:
            return self.real_cap()
        if t == CHAINE:
            return self.pick(list(STR_CAPS))
        return None

    def new_var(self, ctx, t, kind='plain', cap=None, name=None):
        name = name or self.new_name()
        if cap is None:
            cap = COUNTER_CAP if kind == 'counter' else self.cap_for(t)
        v = self.declare(ctx, name, t, cap, kind)
        if kind == 'counter' and self.chance(0.5):
            v.init = False
        return v

    def new_array(self, ctx, elem, dims=None, cap=None, glob=None):
        r = self.r
        if dims is None:
            if r.random() < 0.2:
                dims = [(1, r.randint(1, 4)), (r.choice([0, 1]), r.randint(1, 4))]
            else:
                lo = r.choice([1, 1, 1, 0, 0, -2, 3])
                dims = [(lo, lo + r.randint(0, 9))]
        builtin = self.starting and r.random() < 0.08
        name = self.new_name(HIDEABLE + ['longueur'] if builtin else None)
        v = self.declare(ctx, name, Arr(elem, dims), cap if cap is not None else self.cap_for(elem), 'plain', glob)
        if len(dims) == 1 and dims[0][0] == 0 and r.random() < 0.3:
            v.paren = True
            if name.lower() in ALL_BUILTINS:
                # in parentheses, ent(i) is the array and no more the function
                if self.starting and name.lower() in HIDEABLE:
                    self.hidden_builtins.add(name.lower())
                else:
                    v.paren = False
        return v

    def new_sizeless(self, ctx):
        r = self.r
        elem = self.pick({ENTIER: 4, REEL: 2, CHAINE: 1, BOOLEEN: 1})
        v = self.declare(None, self.new_name([n for n in NAMES if n not in ALL_BUILTINS]), Arr(elem, None),
                         self.cap_for(elem), 'plain', True)
        a = r.randint(0, 3)
        v.sizeless = (a, a + r.randint(0, 5))
        v.paren = True
        return v

    def writable(self, v, ctx):
        return (not v.is_array and v.kind == 'plain' and v not in ctx.frozen and v.fields is None
                and v.mode in (None, '', 'E', 'VAR', 'S', 'E/S'))

    def readable(self, v, ctx):
        if v.kind == 'unset':
            return False
        if ctx.only is not None and v.kind != 'const' and v not in ctx.only and v not in ctx.ranges:
            return False
        if v.kind == 'counter':
            return v in ctx.ranges or v.init
        return True

    def note_write(self, ctx, v):
        """v changes here: a variable of the algorithm changed by a module is noted."""
        if ctx.writes is not None and self.globals.get(v.name.lower()) is v:
            ctx.writes.add(v)

    def interval(self, v, ctx):
        return ctx.ranges.get(v, v.cap)

    # ---------------------------------------------------------------- expressions

    def expr(self, ctx, t, depth=2):
        """Any expression of type t (an ENTIER may stand where a REEL is asked)."""
        if t == ENTIER:
            return self.e_int(ctx, depth)
        if t == REEL:
            return self.e_real(ctx, depth) if self.chance(0.75) else self.e_int(ctx, depth)
        if t == BOOLEEN:
            return self.e_bool(ctx, depth)
        if t == CARACTERE:
            return self.e_char(ctx, depth)
        return self.e_str(ctx, depth)

    def fit(self, ctx, e, t, cap):
        """e made to stay inside cap (the range of a variable): None when it cannot."""
        if t == ENTIER or (t == REEL and e.t == ENTIER and cap[1] < 1e12):
            return self.fit_int(e, int(cap[0]), int(cap[1]))
        if t == REEL:
            return self.fit_real(e, cap)
        if t == CHAINE:
            if e.lo >= cap[0] and e.hi <= cap[1]:
                return e
            return None
        return e

    def fit_int(self, e, lo, hi):
        if e.lo >= lo and e.hi <= hi:
            return e
        if lo == -hi and self.chance(0.6):
            m = hi + 1
            a = paren(e, P_MUL)
            if e.lo >= 0:
                return E(a.s + ' ' + self.kw('MOD') + ' ' + str(m), ENTIER, 0, min(hi, e.hi), P_MUL, e.cost)
            return E(a.s + ' ' + self.kw('MOD') + ' ' + str(m), ENTIER, max(lo, -max(-e.lo, 0)), min(hi, max(e.hi, 0)), P_MUL, e.cost)
        m = hi - lo + 1
        s = self.kw('ABS') + '(' + e.s + ') ' + self.kw('MOD') + ' ' + str(m)
        if lo == 0:
            return E(s, ENTIER, 0, hi, P_MUL, e.cost)
        return E(str(lo) + ' + ' + s, ENTIER, lo, hi, P_ADD, e.cost)

    def fit_real(self, e, cap):
        top = max(abs(e.lo), abs(e.hi))
        if top <= cap[1]:
            return e
        k = 1
        while top / 10 ** k > cap[1]:
            k += 1
        if k > 300:
            return None
        d = '1' + '0' * k + '.0' if k < 16 else None
        if d is None:
            return None
        a = paren(e, P_MUL)
        return E(a.s + ' / ' + d, REEL, e.lo / 10 ** k, e.hi / 10 ** k, P_MUL, e.cost)

    def e_fitted(self, ctx, t, cap, depth=2, tries=6):
        """An expression for a variable of type t and range cap."""
        for _ in range(tries):
            e = self.expr(ctx, t, depth)
            if e is None:
                continue
            f = self.fit(ctx, e, t, cap)
            if f is not None:
                return f
        return self.literal(t, cap)

    def literal(self, t, cap=None):
        r = self.r
        if t == ENTIER:
            lo, hi = (cap if cap else (-20, 100))
            return self.e_int_lit(self.int_lit(max(lo, -50), min(hi, 1000)))
        if t == REEL:
            for _ in range(10):
                e = self.e_real_lit()
                if cap is None or (cap[0] <= e.lo and e.hi <= cap[1]):
                    return e
            return E('1.5', REEL, 1.5, 1.5)
        if t == BOOLEEN:
            return E(self.kw(r.choice(['VRAI', 'FAUX'])), BOOLEEN)
        if t == CARACTERE:
            return E(self.char_lit(), CARACTERE)
        lo, hi = cap if cap else (0, 12)
        s = self.str_val(lo, min(hi, 12) if hi >= lo else lo)
        return E(self.str_lit(s), CHAINE, len(s), len(s))

    def choose(self, table, ctx, *args):
        """Tries the productions of a table of weights until one applies."""
        table = dict(table)
        while table:
            name = self.pick(table)
            e = getattr(self, name)(ctx, *args)
            if e is not None:
                return e
            del table[name]
        return None

    # -- reading variables, constants and cells

    def vars_of(self, ctx, t, arrays=False):
        out = []
        for v in self.visible(ctx).values():
            if arrays != v.is_array:
                continue
            typ = v.typ.elem if arrays else v.typ
            if typ == t and self.readable(v, ctx):
                out.append(v)
        return out

    def e_var(self, ctx, t, depth=0):
        vs = self.vars_of(ctx, t)
        if not vs:
            return None
        v = self.r.choice(vs)
        if v.kind == 'const':
            val = v.value
            if t == ENTIER or t == REEL:
                return E(self.ref(v.name), t, val, val)
            if t == CHAINE:
                return E(self.ref(v.name), t, len(val), len(val))
            return E(self.ref(v.name), t)
        lo, hi = self.interval(v, ctx) if v.cap else (None, None)
        return E(self.ref(v.name), t, lo, hi)

    def index(self, ctx, v, dim, depth=1):
        """An index of array v (or of the text v) that falls inside it; with no depth
        left, only a literal or a variable."""
        r = self.r
        if v.typ == CHAINE:
            safe = sorted((i for i in ctx.safe.get(v, ()) if i in ctx.ranges), key=lambda x: x.name)
            if safe and r.random() < 0.6:
                return E(self.ref(r.choice(safe).name), ENTIER, 1, v.cap[1])
            lo = v.cap[0]
            if lo < 1:
                return None
            if r.random() < 0.4 or depth <= 0:
                return self.e_int_lit(r.randint(1, lo))
            e = self.e_int(ctx, depth - 1)
            return E('1 + ' + self.kw('ABS') + '(' + e.s + ') ' + self.kw('MOD') + ' ' +
                     self.fn('LONGUEUR', 'NBCAR', 'LONG') + '(' + self.ref(v.name) + ')', ENTIER, 1, v.cap[1], P_ADD, e.cost)
        if v.size is not None:          # an open parameter: first index L, size n
            n, L = v.size
            safe = sorted((i for i in ctx.safe.get(v, ()) if i in ctx.ranges), key=lambda x: x.name)
            if safe and r.random() < 0.6:
                i = r.choice(safe)
                return E(self.ref(i.name), ENTIER, L, L + n.cap[1] - 1)
            if r.random() < 0.3 or depth <= 0:
                return self.e_int_lit(L)
            e = self.e_int(ctx, depth - 1)
            s = self.kw('ABS') + '(' + e.s + ') ' + self.kw('MOD') + ' ' + self.ref(n.name)
            if L:
                return E(str(L) + ' + ' + s, ENTIER, L, L + n.cap[1] - 1, P_ADD, e.cost)
            return E(s, ENTIER, 0, n.cap[1] - 1, P_MUL, e.cost)
        if v.sizeless:
            lo, hi = 0, v.sizeless[0]
        else:
            lo, hi = v.typ.dims[dim]
        k = r.random()
        if k < 0.35:
            return self.e_int_lit(r.randint(lo, hi))
        if k < 0.75 or depth <= 0:
            cands = []
            for x in self.vars_of(ctx, ENTIER):
                if x.kind == 'const':
                    if lo <= x.value <= hi:
                        cands.append(x)
                elif lo <= self.interval(x, ctx)[0] and self.interval(x, ctx)[1] <= hi:
                    cands.append(x)
            if cands:
                x = r.choice(cands)
                if x.kind == 'const':
                    return E(self.ref(x.name), ENTIER, x.value, x.value)
                a, b = self.interval(x, ctx)
                return E(self.ref(x.name), ENTIER, a, b)
            if depth <= 0:
                return self.e_int_lit(r.randint(lo, hi))
        e = self.e_int(ctx, depth - 1)
        for _ in range(3):
            if e.lo >= lo and e.hi <= hi:
                return e
            e = self.e_int(ctx, depth - 1)
        return self.fit_int(e, lo, hi)

    def cell_text(self, v, idx):
        if v.cellfmt is not None:
            # a field of an array of records: promo[i].note
            if len(v.cellfmt) == 3:
                # an array field: promo[i].notes[j]
                base, suf, _ = v.cellfmt
                return self.cell_text(base, idx[:1]) + suf + '[' + idx[1].s + ']'
            base, suf = v.cellfmt
            return self.cell_text(base, idx) + suf
        name = self.ref(v.name)
        if len(idx) == 2:
            if self.chance(0.5):
                return name + '[' + idx[0].s + ', ' + idx[1].s + ']'
            return name + '[' + idx[0].s + '][' + idx[1].s + ']'
        if v.paren and self.chance(0.5):
            return name + '(' + idx[0].s + ')'
        return name + '[' + idx[0].s + ']'

    def cell(self, ctx, v, depth=1):
        """A cell of array v: its text and the work of its indices."""
        ndim = 1 if (v.sizeless or v.typ.dims is None) else len(v.typ.dims)
        idx = []
        for d in range(ndim):
            i = self.index(ctx, v, d, depth)
            if i is None:
                return None
            idx.append(i)
        return self.cell_text(v, idx), sum(i.cost for i in idx)

    def e_cell(self, ctx, t, depth=0):
        vs = [v for v in self.vars_of(ctx, t, arrays=True) if v.kind != 'unset']
        if not vs:
            return None
        v = self.r.choice(vs)
        c = self.cell(ctx, v, depth)
        if c is None:
            return None
        if t in NUMBERS or t == CHAINE:
            return E(c[0], t, v.cap[0], v.cap[1], P_ATOM, c[1])
        return E(c[0], t, None, None, P_ATOM, c[1])

    def e_call(self, ctx, t, depth=1):
        mods = [m for m in self.modules if m.kind == 'FONCTION' and m.done and m.ret == t]
        if not mods:
            return None
        m = self.r.choice(mods)
        c = self.call(ctx, m, depth)
        if c is None:
            return None
        lo, hi = m.rcap if m.rcap else (None, None)
        return E(c[0], t, lo, hi, P_ATOM, c[1])

    # -- ENTIER

    INT_TABLE = {'i_lit': 8, 'i_var': 10, 'i_cell': 4, 'i_arith': 12, 'i_neg': 1,
                 'i_div': 4, 'i_pow': 2, 'i_abs': 2, 'i_ent': 2, 'i_len': 2, 'i_ord': 1,
                 'i_call': 3, 'i_paren': 1, 'i_minmax': 1, 'i_position': 1, 'i_conv': 0.5,
                 'i_hasard': 0.5, 'i_ord_texte': 0.3}

    def e_int(self, ctx, depth=2):
        if depth <= 0:
            e = self.choose({'i_lit': 4, 'i_var': 6, 'i_cell': 1}, ctx, depth)
        else:
            e = self.choose(self.INT_TABLE, ctx, depth)
        return e or self.literal(ENTIER)

    def i_lit(self, ctx, depth):
        r = self.r
        k = r.random()
        if k < 0.9:
            return self.e_int_lit(self.int_lit())
        if k < 0.93:
            return self.e_int_lit(r.choice(EDGE_INTS))
        return self.e_int_lit(r.choice([r.randint(-10 ** 6, 10 ** 6), r.randint(0, 10 ** 12), -r.randint(1, 99)]))

    def i_var(self, ctx, depth):
        return self.e_var(ctx, ENTIER)

    def i_cell(self, ctx, depth):
        return self.e_cell(ctx, ENTIER, depth)

    def i_call(self, ctx, depth):
        return self.e_call(ctx, ENTIER, depth)

    def i_paren(self, ctx, depth):
        e = self.e_int(ctx, depth - 1)
        return E('(' + e.s + ')', ENTIER, e.lo, e.hi, P_ATOM, e.cost)

    def i_arith(self, ctx, depth):
        a = self.e_int(ctx, depth - 1)
        b = self.e_int(ctx, depth - 1)
        op = self.pick({'+': 4, '-': 3, '*': 3})
        if op == '+':
            lo, hi = a.lo + b.lo, a.hi + b.hi
        elif op == '-':
            lo, hi = a.lo - b.hi, a.hi - b.lo
        else:
            ps = [a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi]
            lo, hi = min(ps), max(ps)
        if lo < -LIMIT or hi > LIMIT:
            return None
        p = P_ADD if op in '+-' else P_MUL
        return E(paren(a, p).s + ' ' + op + ' ' + paren(b, p + 1).s, ENTIER, lo, hi, p, a.cost + b.cost)

    def i_neg(self, ctx, depth):
        a = self.e_int(ctx, depth - 1)
        return E('-' + paren(a, P_POW).s, ENTIER, -a.hi, -a.lo, P_NEG, a.cost)

    def nonzero_int(self, ctx, depth):
        r = self.r
        k = r.random()
        if k < 0.4:
            v = r.choice([2, 3, 4, 5, 7, 10, 1, -2, -3, 13, 100])
            return self.e_int_lit(v)
        for _ in range(3):
            e = self.e_int(ctx, depth)
            if e.lo > 0 or e.hi < 0:
                return e
        e = self.e_int(ctx, depth - 1)
        m = max(abs(e.lo), abs(e.hi))
        k = r.randint(1, 3)
        if m + k > LIMIT:
            return self.e_int_lit(3)
        return E('(' + self.kw('ABS') + '(' + e.s + ') + ' + str(k) + ')', ENTIER, k, m + k, P_ATOM, e.cost)

    def i_div(self, ctx, depth):
        a = self.e_int(ctx, depth - 1)
        b = self.nonzero_int(ctx, depth - 1)
        ma = max(abs(a.lo), abs(a.hi))
        bmin = min(abs(b.lo), abs(b.hi)) if (b.lo > 0 or b.hi < 0) else 1
        bmax = max(abs(b.lo), abs(b.hi))
        if self.chance(0.5):
            op = 'DIV'
            q = ma // bmin
            lo, hi = (0, a.hi // bmin) if a.lo >= 0 and b.lo > 0 else (-q, q)
        else:
            op = 'MOD'
            m = min(bmax - 1, ma)
            lo, hi = (0, m) if a.lo >= 0 else ((-m, 0) if a.hi <= 0 else (-m, m))
        s = paren(a, P_MUL).s + ' ' + self.kw(op) + ' ' + paren(b, P_NEG).s
        return E(s, ENTIER, lo, hi, P_MUL, a.cost + b.cost)

    def i_pow(self, ctx, depth):
        r = self.r
        a = self.e_int(ctx, depth - 1)
        m = max(abs(a.lo), abs(a.hi))
        if r.random() < 0.7:
            k = r.choice([0, 1, 2, 2, 3])
            b = self.e_int_lit(k)
        else:
            e = self.e_int(ctx, depth - 1)
            k = 3
            b = E(self.kw('ABS') + '(' + e.s + ') ' + self.kw('MOD') + ' 4', ENTIER, 0, 3, P_MUL, e.cost)
        top = m ** k if m > 1 else 1
        if top > LIMIT:
            return None
        lo = -top if a.lo < 0 else 0
        op = self.pick({'^': 4, '**': 1})
        return E(paren(a, P_ATOM).s + ' ' + op + ' ' + paren(b, P_POW).s, ENTIER, lo, top, P_POW, a.cost + b.cost)

    def i_abs(self, ctx, depth):
        if 'abs' in self.hidden_builtins:
            return None
        a = self.e_int(ctx, depth - 1)
        lo = 0 if a.lo <= 0 <= a.hi else min(abs(a.lo), abs(a.hi))
        return E(self.kw('ABS') + '(' + a.s + ')', ENTIER, lo, max(abs(a.lo), abs(a.hi)), P_ATOM, a.cost)

    def i_ent(self, ctx, depth):
        f = self.fn('ENT', 'PARTIEENTIERE') if self.chance(0.5) else self.fn('ARRONDI')
        if f is None:
            return None
        a = self.e_real(ctx, depth - 1) if self.chance(0.9) else self.e_int(ctx, depth - 1)
        if max(abs(a.lo), abs(a.hi)) > 1e18:
            return None
        lo, hi = math.floor(a.lo) - 1, math.ceil(a.hi) + 1
        return E(f + '(' + a.s + ')', ENTIER, lo, hi, P_ATOM, a.cost)

    def i_len(self, ctx, depth):
        a = self.e_str(ctx, depth - 1)
        return E(self.fn('LONGUEUR', 'NBCAR', 'LONG') + '(' + a.s + ')', ENTIER, a.lo, a.hi, P_ATOM, a.cost)

    def i_ord(self, ctx, depth):
        f = self.fn('ORD', 'ASC')
        if f is None:
            return None
        a = self.e_char(ctx, depth - 1)
        return E(f + '(' + a.s + ')', ENTIER, 0, 255, P_ATOM, a.cost)

    def i_ord_texte(self, ctx, depth):
        """ORD of a text of one character."""
        f = self.fn('ORD', 'ASC')
        if f is None:
            return None
        c = self.r.choice(CHARS.replace('"', ''))
        return E(f + '("' + c + '")', ENTIER, ord(c), ord(c))

    def i_minmax(self, ctx, depth):
        f = self.pick(['MIN', 'MAX'])
        args = [self.e_int(ctx, depth - 1) for _ in range(self.pick({2: 4, 3: 2, 4: 1}))]
        return self.minmax(f, args, ENTIER)

    def minmax(self, f, args, t):
        if f == 'MIN':
            lo, hi = min(a.lo for a in args), min(a.hi for a in args)
        else:
            lo, hi = max(a.lo for a in args), max(a.hi for a in args)
        return E(self.kw(f) + '(' + ', '.join(a.s for a in args) + ')', t, lo, hi, P_ATOM, sum(a.cost for a in args))

    def i_position(self, ctx, depth):
        s = self.e_str(ctx, depth - 1)
        t = self.e_str(ctx, depth - 2) if self.chance(0.5) else self.literal(CHAINE, (0, 3))
        if self.chance(0.25):
            return E(self.kw('POS') + '(' + t.s + ', ' + s.s + ')', ENTIER, 0, s.hi, P_ATOM, s.cost + t.cost)
        f = self.fn('POSITION', 'CHERCHER', 'TROUVE')
        return E(f + '(' + s.s + ', ' + t.s + ')', ENTIER, 0, s.hi, P_ATOM, s.cost + t.cost)

    def i_conv(self, ctx, depth):
        """ENTIER(s) of a text that writes an integer."""
        f = self.fn('ENTIER', 'CONVENTIER')
        if self.chance(0.3):
            v = self.r.randint(-99, 999)
            sp = self.pick({'': 3, ' ': 1, '  ': 1})
            return E(f + '("' + sp + str(v) + sp[:1] + '")', ENTIER, v, v)
        e = self.e_int(ctx, depth - 1)
        return E(f + '(' + self.fn('CHAINE', 'CCAR', 'CONVCHAINE') + '(' + e.s + '))', ENTIER, e.lo, e.hi, P_ATOM, e.cost)

    def i_hasard(self, ctx, depth):
        """HASARD(n), ALEATOIRE(a, b): drawn from the seed that the test gives."""
        if self.chance(0.5):
            n = self.fit_int(self.e_int(ctx, depth - 1), 1, self.r.randint(1, 10))
            return E(self.kw('HASARD') + '(' + n.s + ')', ENTIER, 0, n.hi - 1, P_ATOM, n.cost)
        a = self.fit_int(self.e_int(ctx, depth - 1), -5, 5)
        b = self.fit_int(self.e_int(ctx, depth - 1), 5, 20)
        return E(self.kw('ALEATOIRE') + '(' + a.s + ', ' + b.s + ')', ENTIER, a.lo, b.hi, P_ATOM, a.cost + b.cost)

    # -- REEL

    REAL_TABLE = {'r_lit': 7, 'r_var': 9, 'r_cell': 3, 'r_arith': 12, 'r_div': 5,
                  'r_pow': 2, 'r_sqrt': 2, 'r_abs': 1, 'r_neg': 1, 'r_call': 3, 'r_scale': 1,
                  'r_minmax': 1, 'r_conv': 0.5, 'r_alea': 0.3}

    def e_real(self, ctx, depth=2):
        if depth <= 0:
            e = self.choose({'r_lit': 4, 'r_var': 6, 'r_cell': 1}, ctx, depth)
        else:
            e = self.choose(self.REAL_TABLE, ctx, depth)
        return e or self.literal(REEL)

    def e_num(self, ctx, depth):
        return self.e_real(ctx, depth) if self.chance(0.6) else self.e_int(ctx, depth)

    def r_lit(self, ctx, depth):
        return self.e_real_lit()

    def r_var(self, ctx, depth):
        return self.e_var(ctx, REEL)

    def r_cell(self, ctx, depth):
        return self.e_cell(ctx, REEL, depth)

    def r_call(self, ctx, depth):
        return self.e_call(ctx, REEL, depth)

    def r_arith(self, ctx, depth):
        a = self.e_num(ctx, depth - 1)
        b = self.e_real(ctx, depth - 1) if a.t == ENTIER else self.e_num(ctx, depth - 1)
        if self.chance(0.5):
            a, b = b, a
        op = self.pick({'+': 4, '-': 3, '*': 3})
        if op == '+':
            lo, hi = a.lo + b.lo, a.hi + b.hi
        elif op == '-':
            lo, hi = a.lo - b.hi, a.hi - b.lo
        else:
            ps = [a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi]
            lo, hi = min(ps), max(ps)
        if abs(lo) > RLIMIT or abs(hi) > RLIMIT:
            return None
        p = P_ADD if op in '+-' else P_MUL
        return E(paren(a, p).s + ' ' + op + ' ' + paren(b, p + 1).s, REEL, float(lo), float(hi), p, a.cost + b.cost)

    def r_div(self, ctx, depth):
        r = self.r
        a = self.e_num(ctx, depth - 1)
        k = r.random()
        if k < 0.4:
            b = self.e_real_lit(neg_ok=False)
            if b.lo == 0:
                return None
        elif k < 0.6:
            b = self.nonzero_int(ctx, depth - 1)
        else:
            e = self.e_num(ctx, depth - 1)
            c = r.choice(['0.5', '1', '2.5', '1.0'])
            m = max(abs(e.lo), abs(e.hi))
            b = E('(' + self.kw('ABS') + '(' + e.s + ') + ' + c + ')', REEL, float(c), m + float(c), P_ATOM, e.cost)
        bmin = min(abs(b.lo), abs(b.hi))
        if bmin == 0:
            return None
        m = max(abs(a.lo), abs(a.hi)) / bmin
        if m > RLIMIT:
            return None
        return E(paren(a, P_MUL).s + ' / ' + paren(b, P_NEG).s, REEL, -m, m, P_MUL, a.cost + b.cost)

    def r_pow(self, ctx, depth):
        r = self.r
        op = self.pick({'^': 4, '**': 1})
        if r.random() < 0.5:
            a = self.e_real(ctx, depth - 1)
            k = r.choice([0, 1, 2, 3, 2])
            m = max(abs(a.lo), abs(a.hi))
            top = fpow(m, k) if m > 1 else 1.0
            if top > RLIMIT:
                return None
            return E(paren(a, P_ATOM).s + ' ' + op + ' ' + str(k), REEL, -top, top, P_POW, a.cost)
        # a base above zero, a real or negative exponent
        e = self.e_num(ctx, depth - 1)
        m = max(abs(e.lo), abs(e.hi))
        base = E('(' + self.kw('ABS') + '(' + e.s + ') + 1)', e.t, 1, m + 1, P_ATOM, e.cost)
        x = r.choice(['0.5', '-1', '2', '1.5', '-0.5', '0.25', '3'])
        xv = float(x)
        if base.t == ENTIER and '.' not in x:
            x = x.replace('-1', '-1.0') if xv < 0 else x + '.0'
        top = fpow(m + 1, xv) if xv > 0 else 1.0
        if top > RLIMIT:
            return None
        return E(base.s + ' ' + op + ' ' + x, REEL, -top, top, P_POW, e.cost)

    def r_minmax(self, ctx, depth):
        args = [self.e_num(ctx, depth - 1) for _ in range(self.pick({2: 4, 3: 2, 4: 1}))]
        if all(a.t == ENTIER for a in args):
            args[self.r.randrange(len(args))] = self.e_real(ctx, depth - 1)
        return self.minmax(self.pick(['MIN', 'MAX']), args, REEL)

    def r_conv(self, ctx, depth):
        """REEL(s) of a text that writes a number."""
        f = self.fn('REEL', 'CNUM', 'CONVNUM', 'VALEUR')
        if self.chance(0.5):
            s, v = self.pick([('2,5', 2.5), ('3.75', 3.75), ('-12', -12.0), ('0,001', 0.001), ('1000000', 1e6)])
            return E(f + '("' + s + '")', REEL, v, v)
        e = self.e_int(ctx, depth - 1)
        return E(f + '(' + self.fn('CHAINE', 'CCAR', 'CONVCHAINE') + '(' + e.s + '))', REEL, e.lo, e.hi, P_ATOM, e.cost)

    def r_alea(self, ctx, depth):
        return E(self.kw('ALEA') + '()', REEL, 0.0, 1.0)

    def r_sqrt(self, ctx, depth):
        if self.fn('RACINE') is None:
            return None
        a = self.e_num(ctx, depth - 1)
        if a.lo < 0:
            a = E(self.kw('ABS') + '(' + a.s + ')', a.t, 0, max(abs(a.lo), abs(a.hi)), P_ATOM, a.cost)
        return E(self.fn('RACINE', 'RACINECARREE') + '(' + a.s + ')', REEL, math.sqrt(a.lo), math.sqrt(a.hi) + 1, P_ATOM, a.cost)

    def r_abs(self, ctx, depth):
        if 'abs' in self.hidden_builtins:
            return None
        a = self.e_real(ctx, depth - 1)
        m = max(abs(a.lo), abs(a.hi))
        return E(self.kw('ABS') + '(' + a.s + ')', REEL, 0.0, m, P_ATOM, a.cost)

    def r_neg(self, ctx, depth):
        a = self.e_real(ctx, depth - 1)
        return E('-' + paren(a, P_POW).s, REEL, -a.hi, -a.lo, P_NEG, a.cost)

    def r_scale(self, ctx, depth):
        """A very large or very small real, for the way they are written."""
        a = self.e_real(ctx, depth - 1)
        k = self.r.choice([6, 9, 12, 15, 18, 20, 30, -6, -9, -12])
        lit = ('1' + '0' * k + '.0') if k > 0 else '0.' + '0' * (-k - 1) + '1'
        f = 10.0 ** k
        m = max(abs(a.lo), abs(a.hi)) * f
        if m > RLIMIT:
            return None
        return E(paren(a, P_MUL).s + ' * ' + lit, REEL, -m, m, P_MUL, a.cost)

    # -- BOOLEEN

    BOOL_TABLE = {'b_lit': 3, 'b_var': 6, 'b_cell': 2, 'b_cmp': 14, 'b_not': 3, 'b_and': 6,
                  'b_call': 3}

    def e_bool(self, ctx, depth=2):
        if depth <= 0:
            e = self.choose({'b_lit': 2, 'b_var': 4, 'b_cmp': 4}, ctx, 0)
        else:
            e = self.choose(self.BOOL_TABLE, ctx, depth)
        return e or self.literal(BOOLEEN)

    def b_lit(self, ctx, depth):
        return self.literal(BOOLEEN)

    def b_var(self, ctx, depth):
        return self.e_var(ctx, BOOLEEN)

    def b_cell(self, ctx, depth):
        return self.e_cell(ctx, BOOLEEN, depth)

    def b_call(self, ctx, depth):
        return self.e_call(ctx, BOOLEEN, depth)

    def cmp_op(self, all6=True):
        ops = {'=': 3, '<>': 3, '<': 3, '<=': 2, '>': 3, '>=': 2, '≠': 0.3, '≤': 0.3, '≥': 0.3}
        if not all6:
            ops = {'=': 3, '<>': 3, '≠': 0.3}
        return self.pick(ops)

    def b_cmp(self, ctx, depth):
        k = self.pick({'num': 6, 'str': 2, 'char': 1, 'bool': 1})
        d = max(depth - 1, 0)
        if k == 'num':
            a, b = self.e_num(ctx, d), self.e_num(ctx, d)
            op = self.cmp_op()
        elif k == 'str':
            a, b = self.e_str(ctx, d), self.e_str(ctx, d)
            op = self.cmp_op()
        elif k == 'char':
            a, b = self.e_char(ctx, d), self.e_char(ctx, d)
            op = self.cmp_op()
        else:
            a, b = self.e_bool(ctx, d - 1), self.e_bool(ctx, d - 1)
            op = self.cmp_op(False)
        return E(paren(a, P_ADD).s + ' ' + op + ' ' + paren(b, P_ADD).s, BOOLEEN, None, None, P_CMP, a.cost + b.cost)

    def b_not(self, ctx, depth):
        a = self.e_bool(ctx, depth - 1)
        return E(self.kw('NON') + ' ' + paren(a, P_CMP).s, BOOLEEN, None, None, P_NON, a.cost)

    def b_and(self, ctx, depth):
        a, b = self.e_bool(ctx, depth - 1), self.e_bool(ctx, depth - 1)
        if self.chance(0.5):
            return E(paren(a, P_ET).s + ' ' + self.kw('ET') + ' ' + paren(b, P_NON).s, BOOLEEN, None, None, P_ET, a.cost + b.cost)
        return E(paren(a, P_OU).s + ' ' + self.kw('OU') + ' ' + paren(b, P_ET).s, BOOLEEN, None, None, P_OU, a.cost + b.cost)

    # -- CARACTERE

    CHAR_TABLE = {'c_lit': 5, 'c_var': 6, 'c_cell': 2, 'c_index': 4, 'c_chr': 2, 'c_call': 2,
                  'c_lower': 0.5, 'c_index_texte': 1}

    def e_char(self, ctx, depth=2):
        if depth <= 0:
            e = self.choose({'c_lit': 3, 'c_var': 4}, ctx, 0)
        else:
            e = self.choose(self.CHAR_TABLE, ctx, depth)
        return e or self.literal(CARACTERE)

    def c_lit(self, ctx, depth):
        return self.literal(CARACTERE)

    def c_var(self, ctx, depth):
        return self.e_var(ctx, CARACTERE)

    def c_cell(self, ctx, depth):
        return self.e_cell(ctx, CARACTERE, depth)

    def c_call(self, ctx, depth):
        return self.e_call(ctx, CARACTERE, depth)

    def c_index(self, ctx, depth):
        vs = [v for v in self.vars_of(ctx, CHAINE) if v.kind not in ('const',) and v.cap]
        if not vs:
            return None
        v = self.r.choice(vs)
        i = self.index(ctx, v, 0, depth - 1)
        if i is None:
            return None
        return E(self.ref(v.name) + '[' + i.s + ']', CARACTERE, None, None, P_ATOM, i.cost)

    def c_index_texte(self, ctx, depth):
        """A character of a text written as it is, or of a constant: "aeiouy"[i], VOYELLES[i]."""
        consts = [v for v in self.vars_of(ctx, CHAINE) if v.kind == 'const' and v.value]
        if consts and self.chance(0.5):
            v = self.r.choice(consts)
            text, n = self.ref(v.name), len(v.value)
        else:
            w = self.r.choice(['aeiouy', 'AEIOUY', '0123456789', 'abcdefghij', 'xyz', 'éèà', 'ab', 'Z'])
            text, n = self.r.choice(['"', '“']) + w + '"', len(w)
        if depth <= 1 or self.chance(0.4):
            i = self.e_int_lit(self.r.randint(1, n))
        else:
            i = self.fit_int(self.e_int(ctx, depth - 2), 1, n)
        return E(text + '[' + i.s + ']', CARACTERE, None, None, P_ATOM, i.cost)

    def c_lower(self, ctx, depth):
        c = self.e_char(ctx, depth - 1)
        return E(self.kw('MINUSCULE') + '(' + c.s + ')', CARACTERE, None, None, P_ATOM, c.cost)

    def c_chr(self, ctx, depth):
        f = self.fn('CHR', 'CAR')
        if f is None:
            return None
        r = self.r
        k = r.random()
        if k < 0.3:
            arg = self.e_int_lit(ord(r.choice(CHARS)))
        elif k < 0.6 and self.fn('ORD') is not None:
            c = self.e_char(ctx, depth - 1)
            arg = E(self.fn('ORD', 'ASC') + '(' + c.s + ')', ENTIER, 0, 255, P_ATOM, c.cost)
        else:
            e = self.e_int(ctx, depth - 1)
            base, n = r.choice([(65, 26), (97, 26), (48, 10)])
            arg = E(str(base) + ' + ' + self.kw('ABS') + '(' + e.s + ') ' + self.kw('MOD') + ' ' + str(n),
                    ENTIER, base, base + n - 1, P_ADD, e.cost)
        return E(f + '(' + arg.s + ')', CARACTERE, None, None, P_ATOM, arg.cost)

    # -- CHAINE

    STR_TABLE = {'s_lit': 6, 's_var': 7, 's_cell': 2, 's_join': 8, 's_chars': 1, 's_amp': 3,
                 's_call': 2, 's_sub': 1, 's_side': 1, 's_concat': 1, 's_lower': 0.5, 's_chaine': 1}

    def e_str(self, ctx, depth=2):
        if depth <= 0:
            e = self.choose({'s_lit': 3, 's_var': 4}, ctx, 0)
        else:
            e = self.choose(self.STR_TABLE, ctx, depth)
        return e or self.literal(CHAINE)

    def s_lit(self, ctx, depth):
        return self.literal(CHAINE)

    def s_var(self, ctx, depth):
        return self.e_var(ctx, CHAINE)

    def s_cell(self, ctx, depth):
        return self.e_cell(ctx, CHAINE, depth)

    def s_call(self, ctx, depth):
        return self.e_call(ctx, CHAINE, depth)

    def s_sub(self, ctx, depth):
        """SOUSCHAINE(s, p, n): p from 1, n from 0, so that nothing stops the run."""
        s = self.e_str(ctx, depth - 1)
        p = self.fit_int(self.e_int(ctx, depth - 2), 1, self.r.randint(1, 8))
        n = self.fit_int(self.e_int(ctx, depth - 2), 0, self.r.randint(0, 8))
        f = self.fn('SOUSCHAINE', 'EXTRAIRE', 'MILIEU')
        return E(f + '(' + s.s + ', ' + p.s + ', ' + n.s + ')', CHAINE, 0, min(s.hi, n.hi), P_ATOM, s.cost + p.cost + n.cost)

    def s_side(self, ctx, depth):
        s = self.e_str(ctx, depth - 1)
        n = self.fit_int(self.e_int(ctx, depth - 2), 0, self.r.randint(0, 8))
        return E(self.kw(self.pick(['GAUCHE', 'DROITE'])) + '(' + s.s + ', ' + n.s + ')', CHAINE,
                 min(s.lo, n.lo), min(s.hi, n.hi), P_ATOM, s.cost + n.cost)

    def s_concat(self, ctx, depth):
        args = [self.any_scalar(ctx, depth - 1) for _ in range(self.pick({2: 3, 3: 2, 4: 1}))]
        lens = [text_len(a) for a in args]
        return E(self.fn('CONCAT', 'CONCATENER') + '(' + ', '.join(a.s for a in args) + ')', CHAINE,
                 sum(l[0] for l in lens), sum(l[1] for l in lens), P_ATOM, sum(a.cost for a in args))

    def s_lower(self, ctx, depth):
        s = self.e_str(ctx, depth - 1)
        return E(self.kw('MINUSCULE') + '(' + s.s + ')', CHAINE, s.lo, s.hi, P_ATOM, s.cost)

    def s_chaine(self, ctx, depth):
        x = self.any_scalar(ctx, depth - 1)
        lo, hi = text_len(x)
        return E(self.fn('CHAINE', 'CCAR', 'CONVCHAINE') + '(' + x.s + ')', CHAINE, lo, hi, P_ATOM, x.cost)

    def any_scalar(self, ctx, depth):
        t = self.pick({ENTIER: 4, REEL: 3, BOOLEEN: 1, CARACTERE: 2, CHAINE: 3})
        return self.expr(ctx, t, depth)

    def joined(self, a, op, b):
        la, ha = text_len(a)
        lb, hb = text_len(b)
        return E(paren(a, P_ADD).s + ' ' + op + ' ' + paren(b, P_MUL).s, CHAINE, la + lb, ha + hb, P_ADD, a.cost + b.cost)

    def s_join(self, ctx, depth):
        s = self.e_str(ctx, depth - 1)
        x = self.any_scalar(ctx, depth - 1)
        if self.chance(0.5):
            return self.joined(s, '+', x)
        return self.joined(x, '+', s)

    def s_chars(self, ctx, depth):
        a, b = self.e_char(ctx, depth - 1), self.e_char(ctx, depth - 1)
        return self.joined(a, '+', b)

    def s_amp(self, ctx, depth):
        a = self.any_scalar(ctx, depth - 1)
        b = self.any_scalar(ctx, depth - 1)
        if self.chance(0.7) and a.t not in (CHAINE, CARACTERE) and b.t not in (CHAINE, CARACTERE):
            b = self.e_str(ctx, depth - 1)
        return self.joined(a, '&', b)

    # ---------------------------------------------------------------- calls

    def lvalues(self, ctx, t, cap):
        """Variables and cells that a parameter VAR of type t and range cap may receive."""
        out = []
        for v in self.visible(ctx).values():
            if v in ctx.frozen or v.kind != 'plain':
                continue
            if v.is_array:
                if v.typ.elem == t and v.cap == cap:
                    out.append(v)
            elif v.typ == t and v.cap == cap and self.writable(v, ctx):
                out.append(v)
        return out

    def arrays_for(self, ctx, p):
        """Arrays that parameter p (an array) may receive."""
        out = []
        for v in self.visible(ctx).values():
            if not v.is_array or v.kind not in ('plain',) or v.sizeless or v.cap != p.cap or v.cellfmt:
                continue
            if v.typ.elem != p.typ.elem:
                continue
            if p.size is not None:
                L = p.size[1]
                if v.size is not None:
                    if v.size[1] == L and v.size[0].cap[1] <= p.size[0].cap[1]:
                        out.append(v)
                elif len(v.typ.dims) == 1 and v.typ.dims[0][0] == L and v.typ.dims[0][1] - L + 1 <= p.size[0].cap[1]:
                    out.append(v)
            elif v.size is None and v.typ.dims == p.typ.dims:
                out.append(v)
        return out

    def call(self, ctx, m, depth=1, self_call=None):
        """The text of a call of m with its arguments, and its work; None when it cannot be
        called here (too much work, a variable that must not change, no argument fits)."""
        if m.cost > ctx.allow and self_call is None:
            return None
        if m.writes & ctx.frozen:
            return None
        if m is ctx.module and self_call is None:
            return None
        args = []
        cost = 0 if self_call is not None else m.cost
        sizes = {}
        for p in m.params:
            if p.is_array:
                cands = self.arrays_for(ctx, p)
                if not cands and ctx.module is None and p.size is None and p.typ.dims is not None:
                    cands = [self.new_array(ctx, p.typ.elem, list(p.typ.dims), p.cap)]
                if not cands:
                    return None
                a = self.r.choice(cands)
                if p.by_ref:
                    self.note_write(ctx, a)
                args.append((p, self.ref(a.name)))
                if p.size is not None:
                    n = p.size[0]
                    if a.size is not None:
                        sizes[n] = self.ref(a.size[0].name)
                    else:
                        sizes[n] = str(a.typ.dims[0][1] - a.typ.dims[0][0] + 1)
                continue
            if p.kind == 'ro' and any(q.size is not None and q.size[0] is p for q in m.params):
                args.append((p, None))     # a size, given with its array
                continue
            if self_call is not None and p is m.rec[0]:
                args.append((p, self_call))
                continue
            if isinstance(p.typ, Rec):
                a = self.rec_arg(ctx, m, p)
                if a is None:
                    return None
                args.append((p, a[0]))
                cost += a[1]
                continue
            if p.by_ref:
                cands = self.lvalues(ctx, p.typ, p.cap)
                if not cands and ctx.module is None:
                    cands = [self.new_var(ctx, p.typ, cap=p.cap)]
                if not cands:
                    return None
                v = self.r.choice(cands)
                self.note_write(ctx, v)
                if v.is_array:
                    c = self.cell(ctx, v)
                    if c is None:
                        return None
                    args.append((p, c[0]))
                    cost += c[1]
                else:
                    args.append((p, self.ref(v.name)))
                continue
            if m.rec and p is m.rec[0]:
                e = self.fit_int(self.e_int(ctx, max(depth - 1, 0)), 0, m.rec[1])
            elif p.typ == CHAINE and p.cap[0] <= 1 <= p.cap[1] and self.form('car_pour_chaine'):
                e = self.e_char(ctx, max(depth - 1, 0))
            else:
                e = self.e_fitted(ctx, p.typ, p.cap, max(depth - 1, 0), 3)
            args.append((p, e.s))
            cost += e.cost
        texts = []
        for p, s in args:
            texts.append(sizes[p] if s is None else s)
        if self_call is None:
            ctx.allow -= cost
        if ctx.writes is not None:
            ctx.writes |= m.writes
        name = self.ref(m.name)
        if not texts:
            if m.kind == 'FONCTION':
                return name + '()', cost
            return name + self.pick({'': 2, '()': 1}), cost
        return name + '(' + ', '.join(texts) + ')', cost

    # ---------------------------------------------------------------- statements

    def stmt(self, ctx):
        """One statement: its lines and its work."""
        table = dict(STATEMENTS)
        if ctx.depth_left <= 0:
            for k in ('si', 'pour', 'pour_texte', 'tantque', 'repeter', 'selon', 'cumul'):
                table.pop(k, None)
        n0 = len(ctx.reads) if ctx.reads is not None else 0
        while table:
            name = self.pick(table)
            ctx.allow = ctx.budget - 1
            out = getattr(self, 'st_' + name)(ctx.sub())
            if out is not None and out[1] <= ctx.budget:
                return out
            if ctx.reads is not None:
                del ctx.reads[n0:]      # what a statement left out would have read
            del table[name]
        e = self.e_str(ctx.sub(allow=0), 0)
        return [self.kw('ECRIRE') + '(' + e.s + ')'], 1

    def block(self, ctx, n, budget=None, starts=None):
        """n statements or fewer (the budget decides): lines and work.  The first line of
        each statement goes to starts."""
        if budget is None:
            budget = ctx.budget
        lines, cost, items = [], 0, []
        for _ in range(n):
            if budget - cost < 1:
                break
            c = ctx.sub(budget=budget - cost, level=ctx.level + 1)
            st, k = self.stmt(c)
            items.append(st)
            cost += k
        # statements of one line, sometimes joined by ";"
        i = 0
        while i < len(items):
            st = items[i]
            while (len(st) == 1 and i + 1 < len(items) and len(items[i + 1]) == 1 and self.chance(self.join_rate)
                   and '//' not in st[0] and '{' not in st[0] and '/*' not in st[0] and '(*' not in st[0]):
                st = [st[0] + '; ' + items[i + 1][0]]
                i += 1
            if ctx.comments and self.chance(self.comment_rate):
                lines.extend(self.comment_lines())
            if self.pascal and len(st) == 1 and self.chance(0.6):
                st = [st[0] + ';']      # as in Pascal
            if ctx.comments and len(st) == 1 and self.chance(self.comment_rate):
                st = [self.tail_comment(st[0])]
            if starts is not None:
                starts.append(len(lines))
            lines.extend(st)
            i += 1
        return [self.ind + l for l in lines], cost

    def comment_text(self):
        return self.r.choice(['calcul', 'on cumule', 'affichage du résultat', 'cas général',
                              'boucle principale', 'à revoir', 'x <- 0', 'FIN', 'SI ... ALORS',
                              'étape 2', 'lire les données', 'TODO'])

    def comment_kind(self, table):
        pas = FORMS['commentaire_pascal']
        if self.pascal and pas > 0:
            pas = 0.6
        if pas > 0 and self.chance(pas):
            return '(**)'
        return self.pick(table)

    def comment_lines(self):
        k = self.comment_kind({'//': 4, '{}': 3, '/**/': 2, 'multi': 1})
        t = self.comment_text()
        if k == '//':
            return ['// ' + t]
        if k == '{}':
            return ['{ ' + t + ' }']
        if k == '/**/':
            return ['/* ' + t + ' */']
        if k == '(**)':
            if self.chance(0.3):
                return ['(* ' + t, '   ' + self.comment_text() + ' *)']
            return ['(* ' + t + ' *)']
        if self.chance(0.5):
            return ['{ ' + t, '  ' + self.comment_text() + ' }']
        return ['/* ' + t, '  ' + self.comment_text() + ' */']

    def tail_comment(self, line):
        k = self.comment_kind({'//': 4, '{}': 2, '/**/': 1})
        t = self.comment_text()
        if k == '//':
            return line + '  // ' + t
        if k == '{}':
            return line + ' { ' + t + ' }'
        if k == '(**)':
            return line + ' (* ' + t + ' *)'
        return line + ' /* ' + t + ' */'

    def simple_line(self, ctx):
        """A statement of one line without comment, for one-line structures."""
        c = ctx.sub(comments=False, depth_left=0, reads=None)
        c.allow = c.budget - 1
        for name in ('affectation', 'ecriture', 'affectation_case', 'appel'):
            out = getattr(self, 'st_' + name)(c.sub())
            if out is not None and len(out[0]) == 1 and out[1] <= ctx.budget:
                return out
        return [self.kw('ECRIRE') + '(' + self.literal(CHAINE).s + ')'], 1

    def assign_line(self, target, e):
        if self.lycee and target.replace('_', 'a').isalnum() and target.lower() not in self.module_names and self.chance(0.7):
            return target + ' ' + self.pick({'prend la valeur': 5, 'PREND LA VALEUR': 1, 'Prend La Valeur': 1}) + ' ' + e.s
        if self.comment_rate and self.chance(self.comment_rate / 4):
            return target + ' ' + self.arrow_op() + ' { ' + self.comment_text() + ' } ' + e.s
        return target + ' ' + self.arrow_op() + ' ' + e.s

    def st_affectation(self, ctx):
        r = self.r
        vs = [v for v in self.visible(ctx).values() if self.writable(v, ctx)]
        m = ctx.module
        if m is not None and m.kind == 'FONCTION' and r.random() < 0.1 and not isinstance(m.ret, Rec):
            e = self.e_fitted(ctx, m.ret, m.rcap)
            return [self.assign_line(self.ref(m.name), e)], 1 + e.cost
        if not vs or r.random() < 0.08:
            t = self.pick({ENTIER: 5, REEL: 3, BOOLEEN: 2, CARACTERE: 2, CHAINE: 3})
            v = self.new_var(ctx, t)
        else:
            v = r.choice(vs)
        self.note_write(ctx, v)
        e = self.e_fitted(ctx, v.typ, v.cap)
        if e.s.lower() == v.name.lower():
            e = self.e_fitted(ctx, v.typ, v.cap)
        return [self.assign_line(self.ref(v.name), e)], 1 + e.cost

    def st_affectation_case(self, ctx):
        vs = [v for v in self.visible(ctx).values()
              if v.is_array and v.kind == 'plain' and v not in ctx.frozen]
        if not vs:
            return None
        v = self.r.choice(vs)
        c = self.cell(ctx, v)
        if c is None:
            return None
        self.note_write(ctx, v)
        e = self.e_fitted(ctx, v.typ.elem, v.cap)
        return [self.assign_line(c[0], e)], 1 + e.cost + c[1]

    def st_affectation_liste(self, ctx):
        """t <- [v1, ..., vn]: every cell of an array of one dimension at once."""
        vs = [v for v in self.visible(ctx).values()
              if v.is_array and v.kind == 'plain' and v not in ctx.frozen and not v.sizeless and not v.cellfmt
              and v.size is None and v.typ.dims is not None and len(v.typ.dims) == 1
              and v.typ.dims[0][1] - v.typ.dims[0][0] < 10]
        if not vs:
            return None
        v = self.r.choice(vs)
        lo, hi = v.typ.dims[0]
        es = [self.e_fitted(ctx, v.typ.elem, v.cap, self.pick({0: 3, 1: 2})) for _ in range(hi - lo + 1)]
        self.note_write(ctx, v)
        return [self.assign_line(self.ref(v.name), E('[' + ', '.join(e.s for e in es) + ']', v.typ.elem))], \
            1 + len(es) + sum(e.cost for e in es)

    def st_ecriture(self, ctx):
        r = self.r
        if self.pascal:
            # ECRIRE leaves the line open there, ECRIRELN ends it
            word = self.kw(self.pick(self.free_words({'ECRIRE': 5, 'ECRIRELN': 4, 'AFFICHER': 1})))
        else:
            word = self.kw(self.pick(self.free_words({'ECRIRE': 10, 'AFFICHER': 2})))
        n = self.pick({0: 1, 1: 5, 2: 5, 3: 3, 4: 2, 5: 1})
        args = []
        cost = 0
        for i in range(n):
            if i % 2 == 0 and r.random() < 0.5:
                e = self.literal(CHAINE)
            else:
                e = self.any_scalar(ctx, self.pick({0: 2, 1: 3, 2: 2}))
            args.append(e.s)
            cost += e.cost
        if not args:
            return [word + self.pick({'': 1, '()': 1})], 1
        if r.random() < 0.3 and not args[0].startswith('('):
            return [word + ' ' + ', '.join(args)], 1 + cost
        return [word + '(' + ', '.join(args) + ')'], 1 + cost

    def st_lecture(self, ctx):
        r = self.r
        if ctx.reads is None or ctx.module is not None:
            return None
        targets = []
        cost = 0
        for _ in range(self.pick({1: 6, 2: 2, 3: 1})):
            vs = [v for v in self.visible(ctx).values()
                  if (self.writable(v, ctx) or (v.is_array and v.kind == 'plain')) and v.mode is None]
            if not vs or r.random() < 0.1:
                t = self.pick({ENTIER: 5, REEL: 3, BOOLEEN: 1, CARACTERE: 1, CHAINE: 2})
                vs = [self.new_var(ctx, t)]
            v = r.choice(vs)
            if v.is_array:
                c = self.cell(ctx, v)
                if c is None:
                    return None
                targets.append(c[0])
                cost += c[1]
                ctx.reads.append(('r', v.typ.elem, v.cap))
            else:
                targets.append(self.ref(v.name))
                ctx.reads.append(('r', v.typ, v.cap))
        word = self.kw(self.pick(self.free_words({'LIRE': 5, 'SAISIR': 1})))
        if r.random() < 0.3:
            return [word + ' ' + ', '.join(targets)], len(targets) + cost
        return [word + '(' + ', '.join(targets) + ')'], len(targets) + cost

    def st_si(self, ctx):
        r = self.r
        conds = [self.e_bool(ctx, self.pick({1: 3, 2: 3, 3: 1}))]
        for _ in range(self.pick({0: 6, 1: 2, 2: 1}) if not self.blocs else 0):
            conds.append(self.e_bool(ctx, 2))
        has_else = r.random() < 0.5
        budget = ctx.budget - 1 - sum(c.cost for c in conds)
        if budget < 1:
            return None
        sub = ctx.sub(reads=None, depth_left=ctx.depth_left - 1)
        bodies = []
        for _ in range(len(conds) + has_else):
            bodies.append(self.block(sub, self.pick({0: 1, 1: 5, 2: 3, 3: 2, 4: 1}), budget))
        alors = self.kw('ALORS')
        lines = []
        if self.blocs:
            lines = self.si_lines(conds[0].s, bodies[0][0], bodies[1][0] if has_else else None)
            return lines, 1 + conds[0].cost + max(b[1] for b in bodies)
        for i, c in enumerate(conds):
            head = self.kw('SI') if i == 0 else self.kw(self.pick({'SINONSI': 2, 'SINON SI': 2}))
            if r.random() < 0.1:
                lines += [head + ' ' + c.s, self.ind + alors]
            else:
                lines.append(head + ' ' + c.s + ' ' + alors)
            lines += bodies[i][0]
        if has_else:
            lines.append(self.kw(self.pick({'SINON': 4, 'AUTREMENT': 1})))
            lines += bodies[-1][0]
        lines.append(self.kw(self.pick({'FINSI': 4, 'FIN SI': 2, 'FSI': 1})))
        return lines, 1 + sum(c.cost for c in conds) + max(b[1] for b in bodies)

    def st_si_ligne(self, ctx):
        if self.blocs:
            return None
        c = self.e_bool(ctx, 1)
        budget = ctx.budget - 1 - c.cost
        if budget < 1:
            return None
        a = self.simple_line(ctx.sub(budget=budget))
        line = self.kw('SI') + ' ' + c.s + ' ' + self.kw('ALORS') + ' ' + a[0][0]
        cost = a[1]
        if self.chance(0.3):
            b = self.simple_line(ctx.sub(budget=budget))
            line += ' ' + self.kw(self.pick({'SINON': 3, 'AUTREMENT': 1})) + ' ' + b[0][0]
            cost = max(cost, b[1])
        line += ' ' + self.kw(self.pick({'FINSI': 4, 'FIN SI': 2, 'FSI': 1}))
        return [line], 1 + c.cost + cost

    def counter(self, ctx):
        """A counter for a loop: not moved by any loop around."""
        free = [v for v in self.visible(ctx).values()
                if v.kind == 'counter' and v not in ctx.active
                and (ctx.module is None or v.name.lower() in ctx.module.locals)]
        if free and self.chance(0.7):
            return self.r.choice(free)
        return self.new_var(ctx, ENTIER, 'counter', name=self.new_name(['i', 'j', 'k', 'cpt', 'compteur', 'l', 'ii', 'jj', 'idx', 'tour', 'n1'] if self.chance(0.8) else None))

    def pour_header(self, v, start, end, step):
        r = self.r
        op = self.pick({'<-': 5, '←': 1, '=': 1, 'DE': 2, 'ALLANT DE': 1})
        if op in ('DE', 'ALLANT DE'):
            op = self.kw(op)
        a = self.kw(self.pick({'A': 6, "JUSQU'A": 1}))
        s = self.kw('POUR') + ' ' + self.ref(v.name) + ' ' + op + ' ' + start + ' ' + a + ' ' + end
        if step != 1 or r.random() < 0.1:
            pas = self.kw('PAS DE') if self.form('pas_de') else self.kw('PAS')
            s += ' ' + pas + ' ' + (step.s if isinstance(step, E) else str(step))
        if r.random() < 0.8 or self.blocs:
            s += ' ' + self.kw('FAIRE')
        return s

    def pour_end(self, v, one_line=False):
        k = self.pick({'FINPOUR': 5, 'FIN POUR': 2, 'FPOUR': 1, 'SUIVANT': 0 if one_line else 1})
        if k == 'SUIVANT':
            return self.ref(v.name) + ' ' + self.kw('SUIVANT')
        return self.kw(k)

    def loop_bounds(self, ctx, kmax):
        """Start, end and step of a POUR: texts, intervals, the exact number of turns when
        it is known, and the largest."""
        r = self.r
        step = self.pick({1: 10, 2: 2, 3: 1, -1: 3, -2: 1})
        turns = r.randint(0, max(0, kmax))
        if r.random() < 0.75:
            s = r.randint(-5, 10)
            e = s + step * (turns - 1) if turns else s - step * r.randint(1, 2)
            if step > 0 and turns:
                e += r.randint(0, step - 1)
            elif step < 0 and turns:
                e -= r.randint(0, -step - 1)
            se, ee = self.e_int_lit(s), self.e_int_lit(e)
            consts = [c for c in self.vars_of(ctx, ENTIER) if c.kind == 'const']
            for c in consts:
                if c.value == e and r.random() < 0.5:
                    ee = E(self.ref(c.name), ENTIER, e, e)
                if c.value == s and r.random() < 0.5:
                    se = E(self.ref(c.name), ENTIER, s, s)
            if turns == 0 and step > 0:
                lo, hi = s, s
            else:
                lo, hi = (s, e) if step > 0 else (e, s)
            if step > 0 and self.form('borne_reelle'):
                # a REEL end: the loop stops at the last integer that does not go past it
                ee = self.pick([E(str(e) + '.5', REEL, e + 0.5, e + 0.5),
                                E(str(2 * e + 1) + ' / 2', REEL, e + 0.5, e + 0.5, P_MUL)])
            if self.form('pas_calcule'):
                # a PAS worked out at run time, of the same sign, never 0
                m = abs(step)
                f = self.fit_int(self.e_int(ctx, 1), 1, m)
                step = f if step > 0 else E('-' + paren(f, P_POW).s, ENTIER, -m, -1, P_NEG, f.cost)
                worst = (max(lo, hi) - min(lo, hi)) + 1
                return se, ee, step, None, worst, (min(lo, hi), max(lo, hi))
            return se, ee, step, turns, turns, (min(lo, hi), max(lo, hi))
        # bounds worked out at run time, from expressions
        if step > 0:
            a = self.fit_int(self.e_int(ctx, 1), 0, r.randint(0, 5))
            b = self.fit_int(self.e_int(ctx, 1), 0, max(0, turns * step))
            worst = (b.hi - a.lo) // step + 1
            lo, hi = a.lo, max(a.hi, b.hi)
        else:
            top = turns * -step
            a = self.fit_int(self.e_int(ctx, 1), top, top + r.randint(0, 3))
            b = self.fit_int(self.e_int(ctx, 1), -3, 0)
            worst = (a.hi - b.lo) // -step + 1
            lo, hi = b.lo, a.hi
        return a, b, step, None, max(worst, 0), (lo, hi)

    def loop_budget(self, ctx, extra=0):
        return max(0, min(12, (ctx.budget - 1 - extra) // 3))

    def st_pour(self, ctx, empty=False):
        r = self.r
        kmax = self.loop_budget(ctx)
        if kmax < 1:
            return None
        v = self.counter(ctx)
        se, ee, step, exact, worst, rng = self.loop_bounds(ctx, kmax)
        head_cost = se.cost + ee.cost + (step.cost if isinstance(step, E) else 0)
        arrays = [a for a in self.visible(ctx).values()
                  if a.is_array and a.size is not None and a.size[0].cap[1] <= kmax]
        if arrays and r.random() < 0.3 and not empty:
            a = r.choice(arrays)
            n, L = a.size
            se = self.e_int_lit(L)
            ee = E(self.ref(n.name) if L == 1 else (str(L) + ' + ' + self.ref(n.name) + ' - 1'), ENTIER, L, L + n.cap[1] - 1, P_ADD)
            step, exact, worst, rng = 1, None, n.cap[1], (L, L + n.cap[1] - 1)
            sub = ctx.sub(reads=None)
            sub.safe.setdefault(a, set()).add(v)
        else:
            reads = [] if (ctx.reads is not None and exact is not None) else None
            sub = ctx.sub(reads=reads)
        if worst > kmax or not (COUNTER_CAP[0] <= rng[0] and rng[1] <= COUNTER_CAP[1]):
            return None
        sub.active.add(v)
        sub.ranges[v] = rng
        sub.depth_left = ctx.depth_left - 1
        per_turn = (ctx.budget - 1 - head_cost) // max(worst, 1) - 1
        if per_turn < 1 and not empty:
            return None
        if empty:
            body, bcost = [], 0
        else:
            body, bcost = self.block(sub, self.pick({1: 4, 2: 4, 3: 2, 4: 1}), per_turn)
        if ctx.reads is not None and sub.reads:
            ctx.reads.append(('loop', exact, sub.reads))
        head = self.pour_header(v, se.s, ee.s, step)
        if (len(body) == 1 and r.random() < 0.15 and head.endswith(self.kw('FAIRE')) and '//' not in body[0] and not self.blocs
                and not body[0].lstrip().startswith(('{', '/*', '(*'))):
            return [head + ' ' + body[0].strip() + ' ' + self.pour_end(v, True)], 1 + head_cost + worst * (bcost + 1)
        return self.closed(head, body, self.pour_end(v)), 1 + head_cost + worst * (bcost + 1)

    def st_pour_vide(self, ctx):
        return self.st_pour(ctx, empty=True)

    def st_pour_texte(self, ctx):
        """POUR k <- 1 A LONGUEUR(s), s kept as it is inside."""
        if 'longueur' in self.hidden_builtins:
            return None
        vs = [v for v in self.vars_of(ctx, CHAINE) if v.kind != 'const' and v.cap]
        kmax = self.loop_budget(ctx)
        vs = [v for v in vs if v.cap[1] <= max(kmax, 0) * 3 and v.cap[1] <= 48]
        if not vs:
            return None
        s = self.r.choice(vs)
        worst = s.cap[1]
        per_turn = (ctx.budget - 1) // max(worst, 1) - 1
        if per_turn < 2:
            return None
        v = self.counter(ctx)
        sub = ctx.sub(reads=None, depth_left=ctx.depth_left - 1)
        sub.frozen.add(s)
        sub.active.add(v)
        sub.ranges[v] = (1, max(1, worst))
        sub.safe.setdefault(s, set()).add(v)
        body, bcost = self.block(sub, self.pick({1: 4, 2: 3, 3: 1}), per_turn)
        head = self.pour_header(v, '1', self.fn('LONGUEUR', 'NBCAR', 'LONG') + '(' + self.ref(s.name) + ')', 1)
        return self.closed(head, body, self.pour_end(v)), 1 + worst * (bcost + 1)

    def st_tantque(self, ctx):
        r = self.r
        kmax = self.loop_budget(ctx, 2)
        if kmax < 1:
            return None
        v = self.counter(ctx)
        turns = r.randint(0, kmax)
        step = self.pick({1: 5, 2: 1, 3: 1})
        s0 = r.randint(-3, 5)
        extra = None
        if r.random() < 0.3:
            extra = self.e_bool(ctx.sub(allow=ctx.budget // (3 * (turns + 1))), 1)
        cond_cost = extra.cost if extra else 0
        up = r.random() < 0.7
        if up:
            k = s0 + step * turns
            init = s0
            cond = self.pick({'<': 3, 'NON': 1, '<=': 1})
            if cond == '<':
                ctext = self.ref(v.name) + ' < ' + str(k)
            elif cond == '<=':
                ctext = self.ref(v.name) + ' <= ' + str(k - 1)
            else:
                ctext = self.kw('NON') + ' (' + self.ref(v.name) + ' >= ' + str(k) + ')'
            inc = self.ref(v.name) + ' + ' + str(step)
            rng = (s0, max(s0, k - 1))
        else:
            k = s0
            init = s0 + step * turns
            ctext = self.ref(v.name) + ' > ' + str(k)
            inc = self.ref(v.name) + ' - ' + str(step)
            rng = (min(init, k + 1), max(init, k + 1))
        if extra is not None:
            ctext = ctext + ' ' + self.kw('ET') + ' ' + paren(extra, P_NON).s
        per_turn = (ctx.budget - 3 - (turns + 1) * (cond_cost + 1)) // max(turns, 1) - 2
        if per_turn < 1:
            return None
        exact = turns if extra is None else None
        reads = [] if (ctx.reads is not None and exact is not None) else None
        sub = ctx.sub(reads=reads, depth_left=ctx.depth_left - 1)
        sub.active.add(v)
        sub.ranges[v] = rng
        body, bcost = self.block(sub, self.pick({0: 1, 1: 4, 2: 3, 3: 1}), per_turn)
        if ctx.reads is not None and sub.reads:
            ctx.reads.append(('loop', exact, sub.reads))
        word = self.kw(self.pick({'TANTQUE': 3, 'TANT QUE': 2}))
        faire = ' ' + self.kw('FAIRE') if r.random() < 0.7 or self.blocs else ''
        end = self.kw(self.pick({'FINTANTQUE': 4, 'FIN TANTQUE': 2, 'FIN TANT QUE': 1, 'FTANTQUE': 1,
                                 'FINTQ': 1, 'FIN TQ': 1, 'FTQ': 2}))
        step_line = self.ref(v.name) + ' ' + self.arrow_op() + ' ' + inc
        start = self.assign_line(self.ref(v.name), self.e_int_lit(init))
        if not body and faire and r.random() < 0.5 and not self.blocs:
            return [start, word + ' ' + ctext + faire + ' ' + step_line + ' ' + end], 2 + (turns + 1) * (cond_cost + 1) + turns
        body.append(self.ind + step_line)
        lines = [start] + self.closed(word + ' ' + ctext + faire, body, end)
        return lines, 2 + (turns + 1) * (cond_cost + 1) + turns * (bcost + 1)

    def st_repeter(self, ctx):
        r = self.r
        kmax = self.loop_budget(ctx, 2)
        if kmax < 1:
            return None
        v = self.counter(ctx)
        turns = r.randint(1, max(1, kmax))
        s0 = r.randint(-3, 5)
        k = s0 + turns
        extra = None
        if r.random() < 0.3:
            extra = self.e_bool(ctx.sub(allow=ctx.budget // (3 * (turns + 1))), 1)
        cond_cost = extra.cost if extra else 0
        per_turn = (ctx.budget - 2 - turns * (cond_cost + 2)) // turns - 1
        if per_turn < 1:
            return None
        exact = turns if extra is None else None
        reads = [] if (ctx.reads is not None and exact is not None) else None
        sub = ctx.sub(reads=reads, depth_left=ctx.depth_left - 1)
        sub.active.add(v)
        sub.ranges[v] = (s0, max(s0, k - 1))
        body, bcost = self.block(sub, self.pick({0: 1, 1: 4, 2: 3, 3: 1}), per_turn)
        if ctx.reads is not None and sub.reads:
            ctx.reads.append(('loop', exact, sub.reads))
        one_line = not body and r.random() < 0.5
        body.append(self.ind + self.ref(v.name) + ' ' + self.arrow_op() + ' ' + self.ref(v.name) + ' + 1')
        ctext = self.ref(v.name) + self.pick({' >= ': 3, ' = ': 1}) + str(k)
        if extra is not None:
            ctext = ctext + ' ' + self.kw('OU') + ' ' + paren(extra, P_ET).s
        until = self.kw(self.pick({'JUSQUA': 2, "JUSQU'A": 2, "JUSQU'A CE QUE": 3}))
        if self.chance(0.25):
            until = until.replace("'", '’')
        start = self.assign_line(self.ref(v.name), self.e_int_lit(s0))
        if one_line:
            return [start, self.kw('REPETER') + ' ' + body[0].strip() + ' ' + until + ' ' + ctext], 2 + turns * (cond_cost + 2)
        lines = [start, self.kw('REPETER')] + body + [until + ' ' + ctext]
        return lines, 2 + turns * (bcost + cond_cost + 2)

    def st_selon(self, ctx):
        r = self.r
        t = self.pick({ENTIER: 4, CARACTERE: 1})
        if t == ENTIER:
            e = self.e_int(ctx, 1)
            if e.hi - e.lo > 20 and r.random() < 0.7:
                e = self.fit_int(e, 0, r.randint(2, 6))
            pool = list(range(max(e.lo, -3), min(e.hi, 12) + 1)) or [0, 1, 2]
            consts = [c for c in self.vars_of(ctx, ENTIER) if c.kind == 'const']
        else:
            e = self.e_char(ctx, 1)
            pool = list('abcxyzAB0é ')
            consts = [c for c in self.vars_of(ctx, CARACTERE) if c.kind == 'const']
        budget = ctx.budget - 1 - e.cost
        if budget < 1:
            return None
        sub = ctx.sub(reads=None, depth_left=ctx.depth_left - 1)
        lines = [self.kw('SELON') + ' ' + e.s + (' ' + self.kw('FAIRE') if r.random() < 0.4 else '')]
        worst = 0
        ncases = self.pick({1: 2, 2: 4, 3: 3, 4: 1})
        for _ in range(ncases):
            vals = []
            for _ in range(self.pick({1: 5, 2: 2, 3: 1})):
                if consts and r.random() < 0.15:
                    vals.append(self.ref(r.choice(consts).name))
                elif t == ENTIER:
                    vals.append(str(r.choice(pool)))
                else:
                    vals.append(self.char_lit(r.choice(pool)))
            head = (self.kw('CAS') + ' ' if r.random() < 0.2 else '') + ', '.join(vals) + ' :'
            if r.random() < 0.5:
                a = self.simple_line(sub.sub(budget=budget))
                lines.append(self.ind + head + ' ' + a[0][0])
                worst = max(worst, a[1])
            else:
                body, bcost = self.block(sub, self.pick({1: 3, 2: 2, 3: 1}), budget)
                lines.append(self.ind + head)
                lines += [self.ind + l for l in body]
                worst = max(worst, bcost)
        # in Pascal's blocks, the SINON of a SELON would go to a SI of the case before it
        if r.random() < 0.6 and not self.blocs:
            w = self.kw(self.pick({'SINON': 3, 'AUTREMENT': 1})) + self.pick({'': 2, ' :': 1})
            if r.random() < 0.4:
                a = self.simple_line(sub.sub(budget=budget))
                lines.append(self.ind + w + ' ' + a[0][0])
                worst = max(worst, a[1])
            else:
                body, bcost = self.block(sub, self.pick({1: 3, 2: 1}), budget)
                lines.append(self.ind + w)
                lines += [self.ind + l for l in body]
                worst = max(worst, bcost)
        lines.append(self.kw(self.pick({'FINSELON': 3, 'FIN SELON': 1})))
        return lines, 1 + e.cost + ncases + worst

    def st_appel(self, ctx):
        mods = [m for m in self.modules if m.kind == 'PROCEDURE' and m.done and m is not ctx.module]
        if not mods:
            return None
        m = self.r.choice(mods)
        c = self.call(ctx, m)
        if c is None:
            return None
        # APPELER Afficher(...): M-T-P.Exe takes the word for a statement there, left out
        pre = self.kw('APPELER') + ' ' if self.chance(0.15) and m.name != self.proc_word else ''
        return [pre + c[0]], 1 + c[1]

    def st_copie(self, ctx):
        vs = [v for v in self.visible(ctx).values()
              if v.is_array and v.kind == 'plain' and not v.sizeless and v.size is None and v not in ctx.frozen
              and not v.cellfmt]
        pairs = [(a, b) for a in vs for b in self.visible(ctx).values()
                 if b is not a and b.is_array and b.kind == 'plain' and not b.sizeless and b.size is None
                 and not b.cellfmt
                 and a.typ.same(b.typ) and a.cap == b.cap]
        if not pairs:
            vs = [v for v in vs if not v.field_of]
            if ctx.module is None and vs and self.chance(0.5):
                a = self.r.choice(vs)
                b = self.new_array(ctx, a.typ.elem, list(a.typ.dims), a.cap)
                b.paren = a.paren and b.name.lower() not in ALL_BUILTINS
                pairs = [(a, b)] if self.chance(0.5) else [(b, a)]
            else:
                return None
        a, b = self.r.choice(pairs)
        self.note_write(ctx, a)
        return [self.ref(a.name) + ' ' + self.arrow_op() + ' ' + self.ref(b.name)], 1

    def st_cumul(self, ctx):
        """acc <- 0, then a POUR that adds to it: acc only moves here."""
        r = self.r
        kmax = self.loop_budget(ctx, 2)
        if kmax < 1:
            return None
        t = self.pick({ENTIER: 3, REEL: 1, CHAINE: 2})
        accs = [v for v in self.visible(ctx).values() if v.kind == 'acc' and v.typ == t and v not in ctx.frozen
                and (ctx.module is None or v.name.lower() in ctx.module.locals)]
        if accs and r.random() < 0.6:
            acc = r.choice(accs)
        else:
            cap = LONG_TEXT if t == CHAINE and r.random() < 0.15 else None
            acc = self.new_var(ctx, t, 'acc', cap, self.new_name(
                ['somme', 'total', 'cumul', 'acc', 'res', 'texte', 'produit', 's1'] if r.random() < 0.7 else None))
        v = self.counter(ctx)
        se, ee, step, exact, worst, rng = self.loop_bounds(ctx, kmax)
        if worst > kmax or not (COUNTER_CAP[0] <= rng[0] and rng[1] <= COUNTER_CAP[1]):
            return None
        sub = ctx.sub(reads=[] if (ctx.reads is not None and exact is not None) else None,
                      depth_left=ctx.depth_left - 1)
        sub.frozen.add(acc)
        sub.active.add(v)
        sub.ranges[v] = rng
        n = max(worst, 1)
        per_turn = (ctx.budget - 2 - se.cost - ee.cost) // n - 2
        if per_turn < 2:
            return None
        body, bcost = self.block(sub, self.pick({0: 3, 1: 2, 2: 1}), per_turn // 2)
        if ctx.reads is not None and sub.reads:
            ctx.reads.append(('loop', exact, sub.reads))
        xs = sub.sub(allow=max(0, per_turn - bcost - 1))
        name = self.ref(acc.name)
        if t == CHAINE:
            lo, hi = acc.cap
            init = self.literal(CHAINE, (lo, min(hi, lo + 3)))
            room = (hi - init.hi) // n
            if room < 1:
                return None
            piece = None
            for _ in range(4):
                x = self.any_scalar(xs, 1)
                if text_len(x)[1] <= room:
                    piece = x
                    break
            if piece is None:
                piece = E(self.char_lit(), CARACTERE)
            op = self.pick({'+': 2, '&': 1})
            if self.chance(0.7):
                add = E(name + ' ' + op + ' ' + paren(piece, P_MUL).s, CHAINE, cost=piece.cost)
            else:
                add = E(paren(piece, P_ADD).s + ' ' + op + ' ' + name, CHAINE, cost=piece.cost)
        else:
            m = acc.cap[1] // n
            if t == ENTIER:
                m = int(m)
            init = self.e_int_lit(0) if t == ENTIER else E(self.pick(['0', '0.0']), REEL, 0.0, 0.0)
            x = self.e_fitted(xs, t, (-m, m), 1, 3)
            add = E(name + ' ' + self.pick({'+': 3, '-': 1}) + ' ' + paren(x, P_MUL).s, t, cost=x.cost)
        body.append(self.ind + self.assign_line(name, add))
        head = self.pour_header(v, se.s, ee.s, step)
        lines = [self.assign_line(name, init)] + self.closed(head, body, self.pour_end(v))
        return lines, 2 + se.cost + ee.cost + worst * (bcost + 2 + add.cost)

    def redim_lines(self, v, k, cnt, ctx):
        """REDIM v(k), then every cell given a value."""
        lines = [self.kw('REDIM') + ' ' + self.ref(v.name) + '(' + k + ')']
        sub = ctx.sub(allow=0)
        sub.only = (set(self.visible(ctx).values()) if ctx.only is None else set(ctx.only)) - {v}
        sub.ranges[cnt] = (0, v.sizeless[1])
        sub.active.add(cnt)
        e = self.e_fitted(sub, v.typ.elem, v.cap, 1)
        cell = self.cell_text(v, [E(self.ref(cnt.name), ENTIER)])
        lines += self.closed(self.pour_header(cnt, '0', k, 1), [self.ind + self.assign_line(cell, e)], self.pour_end(cnt))
        return lines

    def st_redim(self, ctx):
        vs = [v for v in self.globals.values() if v.sizeless and v.kind == 'plain']
        if ctx.module is not None or not vs:
            return None
        v = self.r.choice(vs)
        n = self.r.randint(*v.sizeless)
        cost = 2 * (v.sizeless[1] + 3)
        if cost > ctx.budget:
            return None
        cnt = self.counter(ctx)
        if cnt in ctx.active:
            return None
        if self.chance(0.5):
            return self.redim_lines(v, str(n), cnt, ctx), cost
        # a size worked out at run time, kept in a variable that nothing else moves
        size = self.counter(ctx.sub(active=ctx.active | {cnt}))
        if size is cnt or size in ctx.active:
            return None
        e = self.fit_int(self.e_int(ctx, 1), *v.sizeless)
        first = self.assign_line(self.ref(size.name), e)
        return [first] + self.redim_lines(v, self.ref(size.name), cnt, ctx), cost + e.cost

    def st_retour(self, ctx):
        m = ctx.module
        if m is None or m.kind != 'FONCTION' or ctx.level <= 1 or isinstance(m.ret, Rec):
            return None
        e = self.e_fitted(ctx, m.ret, m.rcap)
        return [self.kw(self.pick({'RETOURNER': 4, 'RETOURNE': 2, 'RENVOYER': 1, 'RENVOIE': 1})) + ' ' + e.s], 1 + e.cost

    # ---------------------------------------------------------------- records

    REC_NAMES = ['Point', 'Eleve', 'Etudiant', 'Date', 'Article', 'Fiche', 'Personne', 'Produit',
                 'Livre', 'Mesure', 'Releve', 'Compte']
    FIELD_NAMES = ['x', 'y', 'nom', 'note', 'age', 'jour', 'mois', 'code', 'val', 'ok', 'prix', 'qte',
                   'rang', 'titre', 'num', 'coef', 'lettre', 'poids', 'an', 'actif', 'cle']

    def new_rec_type(self, inner=None):
        """A record type: two to four fields of simple types, now and then an array field
        or a record declared before."""
        r = self.r
        name = r.choice([n for n in self.REC_NAMES if n.lower() not in self.used_names
                         and n.lower() + 's' not in self.used_names] or ['Rec' + str(len(self.recs))])
        self.used_names.add(name.lower())
        self.used_names.add(name.lower() + 's')
        fields = []
        names = r.sample(self.FIELD_NAMES, r.randint(2, 4))
        for i, f in enumerate(names):
            k = r.random()
            if inner is not None and i == 0:
                fields.append((f, inner, None))
            elif k < 0.12:
                t = self.pick({ENTIER: 3, REEL: 2, CHAINE: 1})
                fields.append((f, Arr(t, [(1, r.randint(2, 3))]), self.cap_for(t)))
            else:
                t = self.pick({ENTIER: 5, REEL: 3, BOOLEEN: 1, CARACTERE: 1, CHAINE: 2})
                fields.append((f, t, self.cap_for(t)))
        r.shuffle(fields)
        rec = Rec(name, fields)
        self.recs.append(rec)
        self.rec_names.add(name)
        return rec

    def rec_fields(self, root, rec, prefix, dims=None):
        """The fields of root (a record or an array of records) as variables: e.note, and
        for an array of records the arrays of its fields, promo[i].note."""
        out = []
        for f, t, cap in rec.fields:
            nm = prefix + '.' + f
            if isinstance(t, Rec):
                out += self.rec_fields(root, t, nm, dims)
                continue
            if dims is None:
                v = Var(nm, t, cap)
            elif isinstance(t, Arr):
                v = Var(nm, Arr(t.elem, list(dims) + list(t.dims)), cap)
                v.cellfmt = (root, nm[len(root.name):], True)
            else:
                v = Var(nm, Arr(t, list(dims)), cap)
                v.cellfmt = (root, nm[len(root.name):])
            v.field_of = root
            v.mode = root.mode
            out.append(v)
        return out

    def all_fields(self, v):
        return v.fields or []

    def add_fields(self, root, glob, m=None):
        """root's fields seen where root is: in the algorithm or in module m."""
        dims = root.typ.dims if root.is_array else None
        rec = root.typ.elem if root.is_array else root.typ
        root.fields = self.rec_fields(root, rec, root.name, dims)
        for f in root.fields:
            if glob:
                self.globals[f.name.lower()] = f
                self.gorder.append(f)
            else:
                m.locals[f.name.lower()] = f
                m.order.append(f)
        return root

    def new_rec_var(self, ctx, rec, glob=True, name=None):
        v = self.declare(ctx, name or self.new_name([n for n in NAMES if n not in ALL_BUILTINS]), rec, None, 'plain', glob)
        return self.add_fields(v, glob, None if glob else ctx.module)

    def new_rec_array(self, ctx, rec, glob=True, dims=None):
        r = self.r
        if dims is not None:
            pass
        elif rec.has_array or r.random() < 0.8:
            lo = r.choice([1, 1, 0])
            dims = [(lo, lo + r.randint(1, 4))]
        else:
            dims = [(1, r.randint(1, 3)), (1, r.randint(1, 3))]
        v = self.declare(ctx, self.new_name(['promo', 'classe', 'tab', 'liste', 'stock', 'releves', 'fiches']
                                            if r.random() < 0.6 else None), Arr(rec, dims), None, 'recarr', glob)
        v.style = self.pick({'de': 3, 'pluriel': 1, "d'": 1, 'alias': 1 if not rec.alias else 2})
        if v.style == 'alias' and rec.alias is None:
            alias = self.new_name(['Classe', 'TabFiches', 'Groupe', 'Liste' + rec.name, 'T' + rec.name])
            self.used_names.add(alias.lower())
            self.rec_names.add(alias)
            rec.alias = (alias, dims)
        if v.style == 'alias' and rec.alias[1] != dims:
            v.style = 'de'
        return self.add_fields(v, glob, None if glob else ctx.module)

    def rec_array_text(self, t, consts):
        rec = t.elem
        style = 'de'
        for v in list(self.globals.values()):
            if v.typ is t:
                style = getattr(v, 'style', 'de')
        if style == 'alias' and rec.alias and rec.alias[1] == t.dims:
            return rec.alias[0]
        head = self.kw('TABLEAU') + self.dims_text(t.dims, consts) + ' '
        if style == 'pluriel':
            return head + self.kw('DE') + ' ' + rec.name + 's'
        if style == "d'":
            return head + self.kw('D') + "'" + rec.name + self.pick({'': 1, 's': 1})
        return head + self.kw('DE') + ' ' + rec.name

    def field_type_text(self, t):
        if isinstance(t, Rec):
            return t.name
        if isinstance(t, Arr):
            return self.kw('TABLEAU') + self.dims_text(t.dims, []) + ' ' + self.elem_text(t.elem)
        return self.type_text(t)

    def rec_type_lines(self):
        """The records, each in one of the ways of writing them, then the TYPE names of
        arrays of records."""
        r = self.r
        lines = []
        for rec in self.recs:
            groups = []
            for f, t, _ in rec.fields:
                tt = self.field_type_text(t)
                if groups and groups[-1][1] == tt and r.random() < 0.6:
                    groups[-1][0].append(f)
                else:
                    groups.append([[f], tt])
            decls = [', '.join(n) + ' : ' + tt for n, tt in groups]
            word = self.pick({'ENREGISTREMENT': 1, 'STRUCTURE': 1})
            head = self.pick({'type': 4, 'alone': 1})
            first = (self.kw('TYPE') + ' ' + rec.name + ' = ' + self.kw(word) if head == 'type'
                     else self.kw(word) + ' ' + rec.name)
            end = self.kw(self.pick({'FIN' + word: 3, 'FIN ' + word: 1, 'FIN': 1}))
            if self.pascal and end == self.kw('FIN') and self.chance(0.5):
                end += ';'
            if head == 'type' and len(decls) == 1 and self.chance(0.5):
                lines.append(first + ' ' + decls[0] + ' ' + self.kw('FIN' + word))
                continue
            lines.append(first)
            if len(decls) > 1 and self.chance(0.2):
                lines.append(self.ind + '; '.join(decls))
            else:
                lines += [self.ind + d for d in decls]
            lines.append(end)
        for rec in self.recs:
            if rec.alias:
                lines.append(self.kw('TYPE') + ' ' + rec.alias[0] + ' = ' + self.kw('TABLEAU') +
                             self.dims_text(rec.alias[1], []) + ' ' + self.kw('DE') + ' ' + rec.name)
        return lines

    def make_records(self, ctx0):
        """One or two record types, variables and arrays of them, and modules that take or give
        records."""
        r = self.r
        rec = self.new_rec_type()
        if r.random() < 0.3:
            rec = self.new_rec_type(rec if r.random() < 0.5 else None)
        for _ in range(self.pick({1: 2, 2: 3, 3: 1})):
            self.new_rec_var(ctx0, r.choice(self.recs))
        for _ in range(self.pick({0: 2, 1: 3, 2: 1})):
            self.new_rec_array(ctx0, r.choice(self.recs))
        for _ in range(self.pick({1: 2, 2: 1}) if self.form('module_enreg') else 0):
            self.make_rec_module(r.choice([20, 40, 80]))

    def rec_vars(self, ctx, rec):
        return [v for v in self.visible(ctx).values() if v.typ is rec and v.fields is not None]

    def rec_readable(self, v, ctx):
        return all(f.is_array or self.readable(f, ctx) for f in v.fields)

    def rec_writable(self, v, ctx):
        return all(f not in ctx.frozen and f.kind == 'plain' for f in v.fields) and v.mode in (None, '', 'E', 'VAR', 'S', 'E/S')

    def rec_cells(self, ctx, rec):
        """Arrays of records of type rec whose cells may be copied whole."""
        if rec.has_array:
            return []
        return [v for v in self.visible(ctx).values() if v.is_array and v.typ.elem is rec and v.fields is not None]

    def rec_cell(self, ctx, v):
        """A cell of the array of records v, its indices a literal or a variable."""
        idx = [self.index(ctx, v, d, 0) for d in range(len(v.typ.dims))]
        return self.cell_text(v, idx)

    def rec_value(self, ctx, rec, depth=1):
        """A whole record of type rec to copy: a variable, a cell, or a call of a function
        giving one.  (text, work) or None."""
        r = self.r
        k = r.random()
        funcs = [m for m in self.modules if m.kind == 'FONCTION' and m.done and m.ret is rec and m is not ctx.module]
        if funcs and k < 0.35 and depth > 0:
            c = self.call(ctx, r.choice(funcs), depth)
            if c is not None:
                return c
        cells = [v for v in self.rec_cells(ctx, rec) if self.rec_readable(v, ctx)]
        if cells and k < 0.6:
            return self.rec_cell(ctx, r.choice(cells)), 1
        vs = [v for v in self.rec_vars(ctx, rec) if self.rec_readable(v, ctx)]
        if vs:
            return self.ref(r.choice(vs).name), 1
        return None

    def rec_target(self, ctx, rec):
        """A whole record that may receive a copy: a variable or a cell."""
        r = self.r
        cells = [v for v in self.rec_cells(ctx, rec) if self.rec_writable(v, ctx)]
        vs = [v for v in self.rec_vars(ctx, rec) if self.rec_writable(v, ctx)]
        if cells and (not vs or r.random() < 0.35):
            v = r.choice(cells)
            return v, self.rec_cell(ctx, v)
        if vs:
            v = r.choice(vs)
            return v, self.ref(v.name)
        return None

    def rec_arg(self, ctx, m, p):
        """The argument of a record parameter: (text, work) or None."""
        rec = p.typ
        if p.by_ref:
            t = self.rec_target(ctx, rec)
            if t is None and ctx.module is None:
                v = self.new_rec_var(ctx, rec)
                t = (v, self.ref(v.name))
            if t is None:
                return None
            for f in t[0].fields:
                self.note_write(ctx, f)
            return t[1], 1
        return self.rec_value(ctx, rec, 1)

    def make_rec_module(self, budget):
        """A procedure that takes a record (by value or by reference) or a function that gives
        one."""
        r = self.r
        kind = self.pick({'PROCEDURE': 1, 'FONCTION': 1})
        name = r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['M' + str(len(self.modules))])
        self.used_names.add(name.lower())
        self.module_names.add(name.lower())
        m = Module(name, kind)
        m.order = []
        self.make_params(m)
        rec = r.choice(self.recs)
        for _ in range(self.pick({1: 3, 2: 1})):
            prec = rec if r.random() < 0.7 else r.choice(self.recs)
            mode = self.pick({'': 4, 'E': 1, 'VAR': 3, 'S': 1, 'E/S': 1} if kind == 'PROCEDURE' else {'': 4, 'E': 1})
            p = Var(self.new_name(['p', 'q', 'e', 'r1', 'fiche', 'pt', 'a1'] + NAMES, {x.name.lower() for x in m.params}), prec)
            p.mode = mode
            self.used_names.add(p.name.lower())
            m.params.insert(r.randint(0, len(m.params)), p)
            m.locals[p.name.lower()] = p
            m.order.append(p)
            self.add_fields(p, False, m)
        if kind == 'FONCTION':
            m.ret = rec
        # after the records it names (M-T-P.Exe does not know them before their TYPE)
        m.place = self.pick({'inside': 3, 'after': 3})
        m.uses_rec = True
        self.modules.append(m)
        ctx = Ctx(m)
        ctx.budget = budget
        ctx.writes = m.writes
        self.gen_module_body(m, ctx)
        m.done = True
        return m

    def rec_result_lines(self, m, ctx):
        """The end of a function giving a record: its fields one by one (F.x <- ...), or a
        local record given by RETOURNER r or F <- r."""
        r = self.r
        rec = m.ret
        sub = ctx.sub(allow=0)
        if not rec.has_array and not any(isinstance(t, Rec) for _, t, _ in rec.fields) and r.random() < 0.4:
            lines = []
            for f, t, cap in r.sample(rec.fields, len(rec.fields)):
                lines.append(self.assign_line(self.ref(m.name) + '.' + f, self.e_fitted(sub, t, cap, 1)))
            return lines
        locs = [v for v in self.rec_vars(ctx, rec) if v.name.lower() in m.locals and v.mode is None]
        if locs and r.random() < 0.5:
            v = r.choice(locs)
        else:
            v = self.new_rec_var(ctx, rec, glob=False,
                                 name=self.new_name(['res', 'm1', 'r2', 'sortie', 'fiche2'], m.locals))
        if self.chance(0.3):
            return [self.assign_line(self.ref(m.name), E(self.ref(v.name), rec))]
        return [self.kw(self.pick({'RETOURNER': 4, 'RETOURNE': 2, 'RENVOYER': 1, 'RENVOIE': 1})) + ' ' + self.ref(v.name)]

    def st_enregistrement(self, ctx):
        """A statement on whole records: a copy, a function's record or one of its fields,
        a loop over an array of records, a copy of a whole array of records."""
        r = self.r
        if not self.recs:
            return None
        rec = r.choice(self.recs)
        k = self.pick({'copie': 4, 'champ': 3, 'boucle': 3, 'tableaux': 1})
        if k == 'copie':
            t = self.rec_target(ctx, rec)
            if t is None:
                return None
            src = self.rec_value(ctx, rec)
            if src is None or src[0].lower() == t[1].lower():
                return None
            for f in t[0].fields:
                self.note_write(ctx, f)
            return [self.assign_line(t[1], E(src[0], rec))], 1 + rec.leaves() + src[1]
        if k == 'champ':
            funcs = [m for m in self.modules if m.kind == 'FONCTION' and m.done and m.ret is rec and m is not ctx.module]
            if not funcs:
                return None
            c = self.call(ctx, r.choice(funcs), 1)
            if c is None:
                return None
            simple = [x for x in rec.fields if not isinstance(x[1], (Arr, Rec))]
            if not simple:
                return None
            f, ft, cap = r.choice(simple)
            e = E(c[0] + '.' + f, ft, cap[0] if cap else None, cap[1] if cap else None, P_ATOM, c[1])
            vs = [v for v in self.visible(ctx).values() if self.writable(v, ctx) and v.typ == ft and v.cap == cap]
            if vs and r.random() < 0.5:
                v = r.choice(vs)
                self.note_write(ctx, v)
                return [self.assign_line(self.ref(v.name), e)], 1 + c[1]
            return [self.kw('ECRIRE') + '(' + self.literal(CHAINE).s + ', ' + e.s + ')'], 1 + c[1]
        arrays = [v for v in self.visible(ctx).values() if v.is_array and v.typ.elem is rec and v.fields is not None
                  and len(v.typ.dims) == 1]
        if not arrays:
            return None
        a = r.choice(arrays)
        if k == 'tableaux':
            others = [b for b in self.visible(ctx).values() if b is not a and b.is_array and b.typ.elem is rec
                      and b.fields is not None and b.typ.dims == a.typ.dims and self.rec_writable(b, ctx)]
            if not others:
                if ctx.module is not None:
                    return None
                b = self.new_rec_array(ctx, rec, dims=list(a.typ.dims))
            else:
                b = r.choice(others)
            for f in b.fields:
                self.note_write(ctx, f)
            lo, hi = a.typ.dims[0]
            return [self.ref(b.name) + ' ' + self.arrow_op() + ' ' + self.ref(a.name)], 1 + (hi - lo + 1) * rec.leaves()
        # POUR i over the cells: a field given a value, a field written, a cell copied
        lo, hi = a.typ.dims[0]
        n = hi - lo + 1
        c = self.counter(ctx)
        if c in ctx.active or 6 * n + 2 > ctx.budget:
            return None
        sub = ctx.sub(allow=0, depth_left=0, reads=None)
        sub.active.add(c)
        sub.ranges[c] = (lo, hi)
        sub.frozen.add(c)
        ic = E(self.ref(c.name), ENTIER, lo, hi)
        body = []
        scal = [f for f in a.fields if f.cellfmt is not None and len(f.cellfmt) == 2]
        if not scal:
            return None
        for _ in range(self.pick({1: 2, 2: 2, 3: 1})):
            f = r.choice(scal)
            w = r.random()
            cell = self.cell_text(f, [ic])
            if w < 0.4 and f.kind == 'plain' and f not in ctx.frozen:
                self.note_write(ctx, f)
                body.append(self.assign_line(cell, self.e_fitted(sub, f.typ.elem, f.cap, 1)))
            elif w < 0.7 and not rec.has_array:
                vs = [v for v in self.rec_vars(ctx, rec) if self.rec_writable(v, ctx) and v.mode is None]
                if not vs:
                    continue
                v = r.choice(vs)
                for x in v.fields:
                    self.note_write(ctx, x)
                body.append(self.assign_line(self.ref(v.name), E(self.cell_text(a, [ic]), rec)))
                g = r.choice([x for x in v.fields if not x.is_array])
                body.append(self.kw('ECRIRE') + '(' + self.ref(g.name) + ')')
            else:
                body.append(self.kw('ECRIRE') + '(' + self.literal(CHAINE).s + ', ' + cell + ')')
        if not body:
            return None
        head = self.pour_header(c, str(lo), str(hi), 1)
        return self.closed(head, [self.ind + l for l in body], self.pour_end(c)), 2 + n * (len(body) * 3 + rec.leaves())

    # ---------------------------------------------------------------- declarations

    def type_text(self, t, en=False):
        """A scalar type as a declaration writes it; with EN, CARACTERE is a text."""
        if t == ENTIER:
            return self.kw('ENTIER')
        if t == REEL:
            return self.kw(self.pick({'REEL': 4, 'NUMERIQUE': 2}))
        if t == BOOLEEN:
            return self.kw(self.pick({'BOOLEEN': 3, 'LOGIQUE': 1}))
        if t == CARACTERE:
            return self.kw('CARACTERE')
        if en and self.chance(0.5):
            return self.kw('CARACTERE')
        k = self.pick({'CHAINE': 5, 'CHAINE DE CARACTERES': 1, 'CHAINE[20]': 1})
        if k == 'CHAINE[20]':
            return self.kw('CHAINE') + '[' + str(self.r.choice([10, 20, 80])) + ']'
        return self.kw(k)

    def elem_text(self, t):
        """The type of cells after DE or D'."""
        r = self.r
        base = {ENTIER: ['ENTIER'], REEL: ['REEL', 'NUMERIQUE'], BOOLEEN: ['BOOLEEN', 'LOGIQUE'],
                CARACTERE: ['CARACTERE'], CHAINE: ['CHAINE']}[t]
        w = r.choice(base)
        if r.random() < 0.4:
            w += 'S'
        w = self.kw(w)
        if t == ENTIER and r.random() < 0.3:
            return self.kw('D') + "'" + w
        return self.kw('DE') + ' ' + w

    def bound_text(self, b, consts):
        for c in consts:
            if c.typ == ENTIER and c.value == b and self.chance(0.4):
                return self.ref(c.name)
        return str(b)

    def dims_text(self, dims, consts):
        parts = []
        short = all(lo == 1 for lo, _ in dims) and self.chance(0.4)
        for lo, hi in dims:
            if short:
                parts.append(self.bound_text(hi, consts))
            else:
                parts.append(self.bound_text(lo, consts) + '..' + self.bound_text(hi, consts))
        return '[' + ', '.join(parts) + ']'

    def array_type_text(self, v, consts):
        return self.kw('TABLEAU') + self.dims_text(v.typ.dims, consts) + ' ' + self.elem_text(v.typ.elem)

    def type_name(self, v, consts):
        """The name of a TYPE for the array type of v, made the first time."""
        key = (v.typ.elem, tuple(v.typ.dims))
        if key not in self.types:
            name = self.new_name(['TabEntiers', 'TVecteur', 'TTab', 'Vecteur', 'Matrice', 'TNotes',
                                  'TListe', 'Grille', 'TabReels', 'TSerie', 'Ligne', 'TMots'])
            self.used_names.add(name.lower())
            self.types[key] = name
            self.type_lines_done.append((name, self.array_type_text(v, consts)))
        return self.types[key]

    def type_lines(self):
        """The TYPE section of the algorithm: lines."""
        return self.rec_type_lines() + self.array_type_lines()

    def array_type_lines(self):
        if not self.type_lines_done:
            return []
        semi = lambda: self.pick({'': 3, ';': 1})
        if self.chance(0.5):
            return [self.kw('TYPE') + ' ' + n + ' = ' + t + semi() for n, t in self.type_lines_done]
        return [self.kw('TYPE')] + [self.ind + n + ' = ' + t + semi() for n, t in self.type_lines_done]

    def words_lines(self, words):
        """The lycée's declarations: n est un entier, a, b et c sont des nombres réels."""
        lines = []
        for t, names in words.items():
            r = self.r
            while names:
                k = min(len(names), self.pick({1: 3, 2: 2, 3: 2, 4: 1}))
                group, names = names[:k], names[k:]
                if k == 1:
                    who = group[0]
                    word = self.pick({ENTIER: ['est un entier', 'est un entier naturel', 'est un entier relatif'],
                                      REEL: ['est un nombre réel', 'est un réel', 'est un nombre'],
                                      BOOLEEN: ['est un booléen'],
                                      CHAINE: ['est une chaîne de caractères']}[t])
                else:
                    last = ' et ' if self.chance(0.7) else ', '
                    who = ', '.join(group[:-1]) + last + group[-1]
                    word = self.pick({ENTIER: ['sont des entiers', 'sont des entiers naturels'],
                                      REEL: ['sont des nombres réels', 'sont des réels', 'sont des nombres'],
                                      BOOLEEN: ['sont des booléens'],
                                      CHAINE: ['sont des chaînes de caractères']}[t])
                if self.chance(0.2):
                    word = word.upper() if self.chance(0.3) else word[:1].upper() + word[1:]
                lines.append(who + ' ' + word)
        return lines

    def var_lines(self, vars_, consts, top=False):
        """The VAR section of a body: lines.  top: the algorithm's own, where TYPE names and
        the lycée's words may be."""
        r = self.r
        if not vars_:
            return []
        groups = []          # (text of the type, separator, [names]) or a whole line
        standalone = []
        words = {}
        for v in vars_:
            if v.field_of is not None:
                continue
            if isinstance(v.typ, Rec):
                for g in groups:
                    if g[0] == v.typ.name and r.random() < 0.7:
                        g[2].append(v.name)
                        break
                else:
                    groups.append([v.typ.name, ':', [v.name]])
                continue
            if v.is_array and isinstance(v.typ.elem, Rec):
                groups.append([self.rec_array_text(v.typ, consts), ':', [v.name]])
                continue
            if top and self.lycee and not v.is_array and v.typ != CARACTERE and self.chance(0.85):
                words.setdefault(v.typ, []).append(v.name)
                continue
            if v.is_array:
                if v.sizeless:
                    sep = self.pick({'en': 3, ':': 1})
                    line = self.kw('TABLEAU') + ' ' + v.name + '() ' + (self.kw('EN') + ' ' + self.type_text(v.typ.elem, True) if sep == 'en'
                                                                       else ': ' + self.type_text(v.typ.elem))
                    if v.typ.elem == CARACTERE and sep == 'en':
                        line = self.kw('TABLEAU') + ' ' + v.name + '() : ' + self.type_text(CARACTERE)
                    standalone.append(line)
                    continue
                dims = v.typ.dims
                if v.paren:
                    hi = dims[0][1]
                    if v.typ.elem == CARACTERE or r.random() < 0.3:
                        line = self.kw('TABLEAU') + ' ' + v.name + '(' + self.bound_text(hi, consts) + ') : ' + self.type_text(v.typ.elem)
                    else:
                        line = self.kw('TABLEAU') + ' ' + v.name + '(' + self.bound_text(hi, consts) + ') ' + self.kw('EN') + ' ' + self.type_text(v.typ.elem, True)
                    standalone.append(line)
                    continue
                if r.random() < 0.25:
                    d = self.dims_text(dims, consts)
                    if v.typ.elem != CARACTERE and r.random() < 0.3:
                        standalone.append(self.kw('TABLEAU') + ' ' + v.name + d + ' ' + self.kw('EN') + ' ' + self.type_text(v.typ.elem, True))
                    else:
                        standalone.append(self.kw('TABLEAU') + ' ' + v.name + d + ' : ' + self.type_text(v.typ.elem))
                    continue
                key = (v.typ.elem, tuple(dims))
                if ((top and self.form('type_nomme')) or
                        ((top or self.type_params) and key in self.types and self.chance(0.6))):
                    groups.append([self.type_name(v, consts), ':', [v.name]])
                    continue
                groups.append([self.array_type_text(v, consts), ':', [v.name]])
                continue
            en = v.typ != CARACTERE and r.random() < 0.2
            tt = self.type_text(v.typ, en)
            for g in groups:
                if g[0] == tt and g[1] == ('en' if en else ':') and r.random() < 0.7:
                    g[2].append(v.name)
                    break
            else:
                groups.append([tt, 'en' if en else ':', [v.name]])
        decls = []
        for tt, sep, names in groups:
            if (sep == ':' and tt not in self.types.values() and not tt.upper().startswith('TABLEAU')
                    and tt not in self.rec_names and self.form('var_egal')):
                sep = '='               # what beginners write, for a, b : entier
            decls.append(', '.join(names) + {'en': ' ' + self.kw('EN') + ' ', ':': ' : ', '=': ' = '}[sep] + tt)
        decls += self.words_lines(words)
        items = [('d', d) for d in decls] + [('t', s) for s in standalone]
        r.shuffle(items)
        lines = []
        # TABLEAU lines may come before the VAR word, or alone
        while items and items[0][0] == 't' and r.random() < (FORMS['tableau_apres_const'] if consts else 0.5):
            lines.append(items.pop(0)[1])
        if not items:
            return lines
        head = self.kw(self.pick({'VAR': 5, 'VARIABLES': 3, 'VARIABLE': 1}))
        if r.random() < 0.2:
            head += ' :'
        if r.random() < 0.2 and not words:
            # a VAR word on every line
            for kind, d in items:
                if kind == 'd':
                    lines.append(self.kw(self.pick({'VAR': 2, 'VARIABLE': 1, 'VARIABLES': 1})) + ' ' + d)
                else:
                    lines.append(d)
            return lines
        if r.random() < 0.2 and items[0][0] == 'd' and not words:
            lines.append(head + ' ' + items.pop(0)[1])
        else:
            lines.append(head)
        for kind, d in items:
            lines.append(self.ind + d + (';' if self.pascal and self.chance(0.7) else ''))
            if self.chance(self.comment_rate):
                lines[-1] = self.tail_comment(lines[-1])
        return lines

    def const_value_text(self, c, earlier):
        same = [e for e in earlier if e.typ == c.typ and e.value == c.value]
        if same and self.chance(0.5):
            return self.ref(self.r.choice(same).name)
        if c.typ == ENTIER:
            return str(c.value)
        if c.typ == REEL:
            return c.text
        if c.typ == BOOLEEN:
            return self.kw('VRAI' if c.value else 'FAUX')
        if c.typ == CARACTERE:
            return self.char_lit(c.value)
        return self.str_lit(c.value)

    def const_lines(self, consts):
        r = self.r
        if not consts:
            return []
        lines = []
        earlier = []
        head_done = False
        for c in consts:
            v = self.const_value_text(c, earlier)
            k = self.pick({'=': 5, '<-': 1, '←': 1, 'typed': 2})
            if k == 'typed' and c.typ == REEL and c.value == int(c.value) and abs(c.value) < 1e6 and self.chance(0.5):
                v = str(int(c.value))
            if k == 'typed':
                d = c.name + ' : ' + self.type_text(c.typ) + ' = ' + v
            elif k == '=' and c.typ in NUMBERS and v[:1].isdigit() and self.form('const_deux_points'):
                d = c.name + ' : ' + v          # what beginners write, for N = 10
            else:
                d = c.name + ' ' + k + ' ' + v
            earlier.append(c)
            if not head_done or r.random() < 0.15:
                head = self.kw(self.pick({'CONST': 4, 'CONSTANTE': 1, 'CONSTANTES': 2}))
                if r.random() < 0.5:
                    lines.append(head + ' ' + d)
                else:
                    lines += [head, self.ind + d]
                head_done = True
            else:
                lines.append(self.ind + d)
        return lines

    def new_const(self, ctx, glob=True):
        r = self.r
        t = self.pick({ENTIER: 5, REEL: 2, CHAINE: 2, CARACTERE: 1, BOOLEEN: 1})
        name = self.new_name(['MAX', 'N', 'TAILLE', 'PI', 'TAUX', 'NOM', 'SEP', 'DEBUG', 'LIM', 'K',
                              'MIN', 'TITRE', 'ZERO', 'UN', 'NB', 'CODE'])
        c = Var(name, t, None, 'const')
        if t == ENTIER:
            c.value = r.choice([r.randint(1, 10), r.randint(-5, 100), 0])
            c.cap = (c.value, c.value)
        elif t == REEL:
            s, val = self.real_lit()
            if r.random() < 0.2:
                s, val = '-' + s, -val
            c.text, c.value = s, val
            c.cap = (val, val)
        elif t == CHAINE:
            c.value = self.str_val(0, 10)
        elif t == CARACTERE:
            c.value = self.char_val()
            while c.value == "'":
                c.value = self.char_val()
        else:
            c.value = r.random() < 0.5
        self.used_names.add(name.lower())
        if glob:
            self.globals[name.lower()] = c
            self.gorder.append(c)
        else:
            ctx.module.locals[name.lower()] = c
            ctx.module.order.append(c)
        return c

    # ---------------------------------------------------------------- prologues

    def init_lines(self, ctx, vars_, allow_read):
        """Every variable of the list given a value (or read), arrays with a loop."""
        r = self.r
        lines = []
        cost = 0
        items = list(vars_)
        r.shuffle(items)
        done = set(ctx.only or ())
        for v in items:
            ctx.only = set(done)
            if v.kind in ('const', 'unset') or (v.mode is not None and v.mode != 'S') or v.fields is not None:
                continue
            if v.is_array and v.mode == 'S' and v.size is not None:
                continue
            if v.kind == 'counter' and not v.init:
                continue
            done.add(v)
            sub = ctx.sub(allow=0)
            if v.is_array:
                if v.sizeless:
                    cnt = self.counter(sub)
                    n = r.randint(*v.sizeless)
                    lines += self.redim_lines(v, str(n), cnt, sub)
                    cost += 2 * (n + 2)
                    continue
                dims = v.typ.dims
                size = 1
                for lo, hi in dims:
                    size *= hi - lo + 1
                if size <= 3 and len(dims) == 1 and r.random() < 0.5:
                    for i in range(dims[0][0], dims[0][1] + 1):
                        e = self.e_fitted(sub, v.typ.elem, v.cap, 0)
                        lines.append(self.assign_line(self.cell_text(v, [self.e_int_lit(i)]), e))
                    cost += size
                    continue
                cnts = []
                for _ in dims:
                    c = self.counter(sub)
                    while c in sub.active:
                        c = self.new_var(sub, ENTIER, 'counter')
                    sub.active.add(c)
                    cnts.append(c)
                for c, (lo, hi) in zip(cnts, dims):
                    sub.ranges[c] = (lo, hi)
                idx = [E(self.ref(c.name), ENTIER, lo, hi) for c, (lo, hi) in zip(cnts, dims)]
                reading = allow_read and r.random() < 0.2 and size <= 8
                if reading:
                    inner = self.kw('LIRE') + '(' + self.cell_text(v, idx) + ')'
                    self.inputs_prologue.append(('loop', size, [('r', v.typ.elem, v.cap)]))
                else:
                    e = self.e_fitted(sub, v.typ.elem, v.cap, 1)
                    inner = self.assign_line(self.cell_text(v, idx), e)
                body = [inner]
                for c, (lo, hi) in reversed(list(zip(cnts, dims))):
                    body = self.closed(self.pour_header(c, str(lo), str(hi), 1), [self.ind + l for l in body], self.pour_end(c))
                lines += body
                cost += 2 * size + 2
                continue
            if allow_read and r.random() < 0.2 and v.kind == 'plain':
                word = self.kw(self.pick(self.free_words({'LIRE': 4, 'SAISIR': 1})))
                if r.random() < 0.6:
                    lines.append(word + '(' + self.ref(v.name) + ')')
                else:
                    lines.append(word + ' ' + self.ref(v.name))
                self.inputs_prologue.append(('r', v.typ, v.cap))
            else:
                e = self.literal(v.typ, v.cap) if r.random() < 0.7 else self.e_fitted(sub, v.typ, v.cap, 1)
                lines.append(self.assign_line(self.ref(v.name), e))
            cost += 1
        return lines, cost

    # ---------------------------------------------------------------- modules

    def make_params(self, m):
        """Parameters of module m."""
        r = self.r
        n = self.pick({0: 2, 1: 4, 2: 4, 3: 2, 4: 1})
        names = set()
        for _ in range(n):
            mode = self.pick({'': 6, 'E': 1, 'VAR': 3, 'S': 1, 'E/S': 1})
            if r.random() < 0.25:
                t = self.pick({ENTIER: 3, REEL: 1, CHAINE: 1, BOOLEEN: 1, CARACTERE: 1})
                name = self.new_name(['t', 'tab', 'v', 'liste', 'notes', 'vect'] + NAMES, names)
                if r.random() < 0.5:
                    # open bounds: TABLEAU DE ENTIER, with its size given beside it
                    L = r.choice([1, 1, 0])
                    size = Var(self.new_name(['n', 'nb', 'taille', 'dim', 'k'], names | {name.lower()}), ENTIER, (1, r.randint(3, 10)), 'ro')
                    size.mode = ''
                    names.add(size.name.lower())
                    p = Var(name, Arr(t, None), self.cap_for(t))
                    p.size = (size, L)
                    p.mode = mode
                    p.open_style = self.pick({'DE': 3, "D'": 1, '[]': 1, '[1..n]': 1 if L == 1 else 0})
                    order = [p, size] if r.random() < 0.6 else [size, p]
                    for q in order:
                        m.params.append(q)
                        m.locals[q.name.lower()] = q
                        m.order.append(q)
                    names.add(name.lower())
                    continue
                lo = r.choice([1, 1, 0])
                p = Var(name, Arr(t, [(lo, lo + r.randint(1, 6))] if r.random() < 0.85 else [(1, 2), (1, 3)]), self.cap_for(t))
            else:
                t = self.pick({ENTIER: 5, REEL: 3, BOOLEEN: 1, CARACTERE: 1, CHAINE: 2})
                pool = None
                if self.small_names and r.random() < 0.3:
                    pool = ['e', 's', 'a', 'de', 'pas']
                name = self.new_name(pool, names)
                p = Var(name, t, self.cap_for(t))
            p.mode = mode
            names.add(name.lower())
            m.params.append(p)
            m.locals[p.name.lower()] = p
            m.order.append(p)
        for p in m.params:
            self.used_names.add(p.name.lower())

    def param_type_text(self, p):
        if isinstance(p.typ, Rec):
            return p.typ.name
        if p.is_array:
            if p.size is not None:
                st = p.open_style
                elem = self.elem_text(p.typ.elem)
                if st == '[]':
                    return self.kw('TABLEAU') + '[] ' + elem
                if st == '[1..n]':
                    return self.kw('TABLEAU') + '[1..' + p.size[0].name + '] ' + elem
                if st == "D'" and p.typ.elem == ENTIER:
                    return self.kw('TABLEAU') + ' ' + self.kw('D') + "'" + self.kw(self.pick(['ENTIER', 'ENTIERS']))
                return self.kw('TABLEAU') + ' ' + elem
            key = (p.typ.elem, tuple(p.typ.dims))
            if self.type_params and key in self.types and self.chance(0.6):
                return self.types[key]
            return self.array_type_text(p, [])
        return self.type_text(p.typ)

    def params_text(self, m):
        groups = []
        for p in m.params:
            mode = p.mode or ''
            tt = self.param_type_text(p)
            if groups and groups[-1][0] == mode and groups[-1][1] == tt and self.chance(0.7):
                groups[-1][2].append(p.name)
            else:
                groups.append([mode, tt, [p.name]])
        parts = []
        for mode, tt, names in groups:
            md = ''
            if mode:
                md = (self.kw(mode) if mode != 'E/S' else self.kw('E') + '/' + self.kw('S')) + ' '
            parts.append(md + ', '.join(names) + ' : ' + tt)
        out = ''
        for i, s in enumerate(parts):
            if i:
                out += self.pick({'; ': 3, ', ': 1})
            out += s
        return '(' + out + ')'

    def make_module(self, budget):
        r = self.r
        kind = self.pick({'PROCEDURE': 1, 'FONCTION': 1})
        name = r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['M' + str(len(self.modules))])
        if kind == 'PROCEDURE' and self.proc_word and self.proc_word.lower() not in self.used_names:
            name = self.proc_word
        self.used_names.add(name.lower())
        self.module_names.add(name.lower())
        m = Module(name, kind)
        m.order = []
        self.make_params(m)
        if kind == 'FONCTION':
            m.ret = self.pick({ENTIER: 5, REEL: 3, BOOLEEN: 2, CARACTERE: 1, CHAINE: 2})
            m.rcap = self.cap_for(m.ret)
        if r.random() < 0.25:
            # recursion on a parameter going down, from a small bound
            d = Var(self.new_name(['n', 'prof', 'k', 'niveau', 'reste'], {p.name.lower() for p in m.params}), ENTIER, None, 'ro')
            d.mode = ''
            selfcalls = self.pick({1: 4, 2: 1})
            D = r.randint(1, 6 if selfcalls == 1 else 4)
            d.cap = (-1, D)
            m.params.insert(r.randint(0, len(m.params)), d)
            self.used_names.add(d.name.lower())
            m.locals[d.name.lower()] = d
            m.order.append(d)
            m.rec = (d, D, selfcalls)
        m.place = self.pick({'before': 2, 'inside': 3, 'after': 3})
        if m.name == self.proc_word:
            # M-T-P.Exe takes Afficher(...) for the statement before the procedure is
            # declared: it comes first (see assemble)
            m.place = 'before'
        self.modules.append(m)
        ctx = Ctx(m)
        ctx.budget = budget
        ctx.writes = m.writes
        self.gen_module_body(m, ctx)
        m.done = True
        return m

    def gen_module_body(self, m, ctx):
        r = self.r
        # locals: some declared first, some as the body asks for them
        for _ in range(self.pick({0: 3, 1: 3, 2: 2, 3: 1})):
            t = self.pick({ENTIER: 4, REEL: 2, CHAINE: 1, BOOLEEN: 1, CARACTERE: 1})
            shadow = [g for g in self.globals.values() if g.name.lower() not in m.locals and g.fields is None
                      and g.field_of is None] if r.random() < 0.2 else []
            name = r.choice(shadow).name if shadow else self.new_name(avoid=m.locals)
            if name.lower() in m.locals:
                continue
            v = Var(name, t, self.cap_for(t))
            if r.random() < 0.15:
                v = Var(name, Arr(t, [(1, r.randint(1, 5))]), self.cap_for(t))
            m.locals[name.lower()] = v
            m.order.append(v)
            self.used_names.add(name.lower())
        if r.random() < 0.15:
            self.new_const(ctx, glob=False)
        side = []
        if m.kind == 'FONCTION' and r.random() < 0.4:
            # a side effect on a variable of the algorithm, seen where the call is
            gs = [g for g in self.globals.values() if g.name.lower() not in m.locals and self.writable(g, ctx)
                  and g.typ in (ENTIER, CHAINE)]
            if gs:
                g = r.choice(gs)
                self.note_write(ctx, g)
                if g.typ == ENTIER:
                    e = self.fit_int(E(self.ref(g.name) + ' + ' + str(r.randint(1, 3)), ENTIER, g.cap[0] + 1, g.cap[1] + 3, P_ADD), *g.cap)
                else:
                    e = E(self.str_lit(self.str_val(max(g.cap[0], 1), min(g.cap[1], 3))), CHAINE)
                side = [self.ind + self.assign_line(self.ref(g.name), e)]
        body_budget = ctx.budget
        nstat = self.pick({1: 3, 2: 4, 3: 3, 4: 2, 6: 1})
        lines = []
        if m.rec:
            d, D, selfcalls = m.rec
            per = max(4, body_budget // (2 ** (D + 2) if selfcalls == 2 else D + 2))
            ctx.budget = per
            base, bcost = self.block(ctx, self.pick({0: 1, 1: 3, 2: 1}), per // 2)
            rec, rcost = self.block(ctx, self.pick({0: 1, 1: 3, 2: 2}), per // 2)
            calls = []
            for _ in range(selfcalls):
                arg = self.pick({'-1': 4, '-2': 1, 'DIV': 1})
                if arg == '-1':
                    a = self.ref(d.name) + ' - 1'
                elif arg == '-2':
                    a = self.ref(d.name) + ' - 2'
                else:
                    a = self.ref(d.name) + ' ' + self.kw('DIV') + ' 2'
                c = self.call(ctx.sub(allow=10 ** 9), m, 1, self_call=a)
                if c is None:
                    break
                calls.append(c[0])
            if m.kind == 'FONCTION':
                base.append(self.ind + self.return_line(m, self.e_fitted(ctx.sub(allow=0), m.ret, m.rcap, 1)))
                if m.ret == ENTIER and len(calls) == 2:
                    e = E(calls[0] + ' + ' + calls[1], ENTIER, 2 * m.rcap[0], 2 * m.rcap[1], P_ADD)
                elif m.ret == ENTIER:
                    other = self.e_int(ctx.sub(allow=0), 1)
                    e = self.combine_int(E(calls[0], ENTIER, m.rcap[0], m.rcap[1]), other) if calls else other
                elif m.ret == CHAINE and calls:
                    e = E(calls[0], CHAINE, m.rcap[0], m.rcap[1])
                    if r.random() < 0.5:
                        lit = self.literal(CHAINE, (0, 2))
                        e = E(lit.s + ' + ' + calls[0], CHAINE, m.rcap[0] + lit.lo, m.rcap[1] + lit.hi, P_ADD)
                elif m.ret == BOOLEEN and calls:
                    e = E(self.kw('NON') + ' ' + calls[0], BOOLEEN, None, None, P_NON)
                elif m.ret == REEL and calls:
                    e = E(calls[0] + ' / 2', REEL, m.rcap[0] / 2, m.rcap[1] / 2, P_MUL)
                else:
                    e = E(calls[0], m.ret) if calls else self.literal(m.ret, m.rcap)
                for c in calls[1:] if not (m.ret == ENTIER and len(calls) == 2) else []:
                    rec.append(self.ind + self.kw('ECRIRE') + '(' + c + ')')
                e = self.fit(ctx, e, m.ret, m.rcap) or self.literal(m.ret, m.rcap)
                rec.append(self.ind + self.return_line(m, e))
            else:
                for c in calls:
                    rec.append(self.ind + c)
            if r.random() < 0.5:
                lines = self.si_lines(self.ref(d.name) + ' <= 0', base, rec)
            else:
                lines = self.si_lines(self.ref(d.name) + ' > 0', rec, base)
            lines = [self.ind + l for l in lines]
            act = 2 ** (D + 2) if selfcalls == 2 else D + 2
            m.cost = act * (2 + bcost + rcost + len(calls) * len(m.params))
        else:
            body, cost = self.block(ctx, nstat, body_budget)
            lines = body
            if m.kind == 'FONCTION' and isinstance(m.ret, Rec):
                lines += [self.ind + l for l in self.rec_result_lines(m, ctx)]
            elif m.kind == 'FONCTION':
                lines.append(self.ind + self.return_line(m, self.e_fitted(ctx.sub(allow=max(0, body_budget - cost - 1)), m.ret, m.rcap)))
            m.cost = cost + 2 + len(m.params)
        ctx.only = set(v for v in self.globals.values()) | set(p for p in m.params if p.mode != 'S')
        ctx.only |= set(f for p in m.params if p.mode != 'S' and p.fields for f in self.all_fields(p))
        init, icost = self.init_lines(ctx, m.order, False)
        m.cost += icost
        m.body = [self.ind + l for l in init] + side + lines

    def combine_int(self, a, b):
        op = self.pick({'+': 2, '-': 1, '*': 1})
        if op == '*':
            ps = [a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi]
            lo, hi = min(ps), max(ps)
            p = P_MUL
        elif op == '+':
            lo, hi, p = a.lo + b.lo, a.hi + b.hi, P_ADD
        else:
            lo, hi, p = a.lo - b.hi, a.hi - b.lo, P_ADD
        return E(paren(a, p).s + ' ' + op + ' ' + paren(b, p + 1).s, ENTIER, lo, hi, p, a.cost + b.cost)

    def return_line(self, m, e):
        if self.chance(0.3):
            return self.assign_line(self.ref(m.name), e)
        return self.kw(self.pick({'RETOURNER': 4, 'RETOURNE': 2, 'RENVOYER': 1, 'RENVOIE': 1})) + ' ' + e.s

    def module_lines(self, m):
        head = self.kw(m.kind) + ' ' + m.name + self.params_text(m)
        if not m.params and self.chance(0.0):
            head = self.kw(m.kind) + ' ' + m.name
        if m.kind == 'FONCTION' and isinstance(m.ret, Rec):
            head += ' : ' + m.ret.name
        elif m.kind == 'FONCTION':
            en = m.ret != CARACTERE and self.form('fonction_en')
            head += (' ' + self.kw('EN') + ' ' if en else ' : ') + self.type_text(m.ret)
        consts = [v for v in m.order if v.kind == 'const']
        vars_ = [v for v in m.order if v.kind != 'const' and v.mode is None]
        lines = [head]
        lines += self.const_lines(consts)
        seen = [c for c in self.globals.values() if c.kind == 'const' and c.name.lower() not in m.locals]
        vl = self.var_lines(vars_, consts + seen)
        lines += vl
        if m.kind == 'FONCTION':
            end = self.pick({'FIN': 3, 'FIN FONCTION': 1, 'FINFONCTION': 2})
        else:
            end = self.pick({'FIN': 3, 'FIN PROCEDURE': 1, 'FINPROCEDURE': 2})
        # with no DEBUT, a first statement NOM <- valeur would read as one more constant, and
        # x prend la valeur 3 after a VAR section M-T-P.Exe takes for a declaration: left out
        first = m.body[0].lower() if m.body else ''
        if not (end.startswith('FIN') and ' ' not in end and end != 'FIN' and not consts
                and not (vl and 'prend la valeur' in first) and not (vl and '.' in first.split('<')[0].split(':=')[0].split('←')[0])
                and self.form('sans_debut')):
            lines.append(self.kw('DEBUT'))
        lines += m.body
        lines.append(self.kw(end))
        return lines

    # ---------------------------------------------------------------- errors

    def err_division(self, ctx):
        z = self.zero(ctx)
        a = self.e_num(ctx.sub(allow=0), 1)
        k = self.pick({'DIV': 2, 'MOD': 1, '/': 2, 'real': 1})
        zs = self.ref(z.name)
        if k == '/':
            s = paren(a, P_MUL).s + ' / ' + zs
        elif k == 'real':
            s = paren(a, P_MUL).s + ' / (' + zs + ' * 2.5)'
        else:
            a = self.e_int(ctx.sub(allow=0), 1)
            s = paren(a, P_MUL).s + ' ' + self.kw(k) + ' ' + zs
        return [self.kw('ECRIRE') + '(' + s + ')']

    def zero(self, ctx):
        for v in self.globals.values():
            if v.kind == 'ro' and v.value == 0:
                return v
        v = self.declare(None, self.new_name(['zero', 'z0', 'nul', 'z']), ENTIER, (0, 0), 'ro', True)
        v.value = 0
        return v

    def err_overflow(self, ctx):
        k = self.pick({'add': 2, 'mul': 2, 'pow': 1, 'neg': 1, 'loop': 1})
        if k == 'add':
            return [self.kw('ECRIRE') + '(9223372036854775807 + 1 + ' + self.kw('ABS') + '(' + self.e_int(ctx.sub(allow=0), 1).s + '))']
        if k == 'mul':
            return [self.kw('ECRIRE') + '(3037000500 * (3037000500 + ' + self.kw('ABS') + '(' + self.e_int(ctx.sub(allow=0), 1).s + ')))']
        if k == 'pow':
            return [self.kw('ECRIRE') + '(' + self.pick(['2 ^ 63', '3 ** 40', '(-2) ^ 63', '10 ^ 19']) + ')']
        if k == 'neg':
            return [self.kw('ECRIRE') + '(-9223372036854775807 - ' + str(self.r.randint(1, 5)) + ')']
        v = self.new_var(ctx, ENTIER, 'ro', (0, 0))
        c = self.counter(ctx)
        return [self.assign_line(self.ref(v.name), E('1', ENTIER))] + self.closed(
            self.pour_header(c, '1', '70', 1),
            [self.ind + self.assign_line(self.ref(v.name), E(self.ref(v.name) + ' * 2', ENTIER))],
            self.pour_end(c))

    def err_real_range(self, ctx):
        s = self.pick(['10.0 ^ 200 * 10.0 ^ 200', '1.5 ^ 2000', '-(10.0 ^ 308) * 10',
                       '(0.0 - 8.0) ^ 0.5', '1000000000000000.0 ** 21'])
        return [self.kw('ECRIRE') + '(' + s + ')']

    def err_unset(self, ctx):
        t = self.pick({ENTIER: 3, REEL: 1, CHAINE: 1, BOOLEEN: 1, CARACTERE: 1})
        v = self.declare(None, self.new_name(), t, self.cap_for(t), 'unset', True)
        return [self.kw('ECRIRE') + '(' + self.ref(v.name) + ')']

    def err_unset_cell(self, ctx):
        t = self.pick({ENTIER: 3, REEL: 1, CHAINE: 1})
        v = self.new_array(ctx, t, glob=True)
        v.kind = 'unset'
        lo, hi = v.typ.dims[0]
        idx = [self.e_int_lit(lo)] + ([self.e_int_lit(v.typ.dims[1][0])] if len(v.typ.dims) > 1 else [])
        return [self.kw('ECRIRE') + '(' + self.cell_text(v, idx) + ')']

    def err_index(self, ctx):
        arrays = [v for v in self.globals.values() if v.is_array and v.kind == 'plain' and not v.sizeless]
        if not arrays:
            arrays = [self.new_array(ctx, ENTIER, glob=True)]
        v = self.r.choice(arrays)
        dims = v.typ.dims
        idx = [self.e_int_lit(lo) for lo, _ in dims]
        d = self.r.randrange(len(dims))
        lo, hi = dims[d]
        idx[d] = self.e_int_lit(self.pick([hi + 1, lo - 1, hi + self.r.randint(2, 50)]))
        if self.chance(0.5):
            return [self.kw('ECRIRE') + '(' + self.cell_text(v, idx) + ')']
        e = self.e_fitted(ctx.sub(allow=0), v.typ.elem, v.cap, 0)
        return [self.assign_line(self.cell_text(v, idx), e)]

    def err_string_index(self, ctx):
        vs = [v for v in self.globals.values() if v.typ == CHAINE and v.kind == 'plain']
        v = self.r.choice(vs) if vs else self.new_var(ctx, CHAINE)
        i = self.pick(['0', self.kw('LONGUEUR') + '(' + self.ref(v.name) + ') + 1', '-1', '100'])
        return [self.kw('ECRIRE') + '(' + self.ref(v.name) + '[' + i + '])']

    def err_negative_root(self, ctx):
        if 'racine' in self.hidden_builtins:
            return self.err_division(ctx)
        e = self.e_int(ctx.sub(allow=0), 1)
        return [self.kw('ECRIRE') + '(' + self.kw('RACINE') + '(-1 - ' + self.kw('ABS') + '(' + e.s + ')))']

    def err_conversion(self, ctx):
        if 'ent' in self.hidden_builtins or 'arrondi' in self.hidden_builtins:
            return self.err_division(ctx)
        s = self.pick(['ENT(10.0 ^ 19)', 'ARRONDI(-(10.0 ^ 19) * 2)', 'ENT(-9300000000000000000.0)',
                       'ARRONDI(1.0 / 0.0000000000000000001)'])
        s = s.replace('ENT(', self.kw('ENT') + '(').replace('ARRONDI(', self.kw('ARRONDI') + '(')
        return [self.kw('ECRIRE') + '(' + s + ')']

    def err_char_code(self, ctx):
        if 'chr' in self.hidden_builtins:
            return self.err_division(ctx)
        e = self.e_int(ctx.sub(allow=0), 0)
        s = self.pick(['-1 - ' + self.kw('ABS') + '(' + e.s + ')', '1114112 + ' + self.kw('ABS') + '(' + e.s + ')',
                       '55296 + ' + self.kw('ABS') + '(' + e.s + ') ' + self.kw('MOD') + ' 2048'])
        return [self.kw('ECRIRE') + '(' + self.kw('CHR') + '(' + s + '))']

    def err_no_result(self, ctx):
        r = self.r
        name = r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['SansFin'])
        self.used_names.add(name.lower())
        p = self.new_name()
        t = self.pick({ENTIER: 2, CHAINE: 1, BOOLEEN: 1})
        lit = self.literal(t)
        body = [self.kw('FONCTION') + ' ' + name + '(' + p + ' : ' + self.kw('ENTIER') + ') : ' + self.type_text(t),
                self.kw('DEBUT')] + [self.ind + l for l in self.si_lines(
                    p + ' > 100', [self.ind + self.kw('RETOURNER') + ' ' + lit.s])] + [
                self.kw('FIN')]
        self.extra_modules.append((self.pick(['before', 'inside', 'after']), body))
        return [self.kw('ECRIRE') + '(' + name + '(' + str(r.randint(-5, 50)) + '))']

    def err_text_position(self, ctx):
        """SOUSCHAINE, GAUCHE, DROITE with a position before 1 or a negative length."""
        r = self.r
        t = self.e_str(ctx.sub(allow=0), 1)
        z = self.zero(ctx)
        bad = self.pick(['0', '-1', self.ref(z.name), self.ref(z.name) + ' - ' + str(r.randint(1, 3))])
        k = self.pick({'pos': 2, 'len': 1, 'side': 2})
        f = self.fn('SOUSCHAINE', 'EXTRAIRE', 'MILIEU')
        if k == 'pos':
            s = f + '(' + t.s + ', ' + bad + ', ' + str(r.randint(0, 3)) + ')'
        elif k == 'len':
            s = f + '(' + t.s + ', ' + str(r.randint(1, 3)) + ', ' + self.ref(z.name) + ' - ' + str(r.randint(1, 3)) + ')'
        else:
            s = self.kw(self.pick(['GAUCHE', 'DROITE'])) + '(' + t.s + ', ' + self.pick(['-1', self.ref(z.name) + ' - 2']) + ')'
        return [self.kw('ECRIRE') + '(' + s + ')']

    def err_ord_two(self, ctx):
        if 'ord' in self.hidden_builtins:
            return self.err_division(ctx)
        s = self.pick(['"ab"', "'xy'", '"é!"', '"1" + "2"', '"' + self.char_val().replace('"', 'q') + 'z"'])
        return [self.kw('ECRIRE') + '(' + self.fn('ORD', 'ASC') + '(' + s + '))']

    def err_conv_text(self, ctx):
        s = self.pick(['"12a"', '"1 2"', '"abc"', '""', '"--3"', '"4.5.6"'])
        if self.chance(0.7):
            f = self.fn('ENTIER', 'CONVENTIER')
        else:
            f = self.fn('REEL', 'CNUM', 'CONVNUM')
        return [self.kw('ECRIRE') + '(' + f + '(' + s + '))']

    def err_hasard_bounds(self, ctx):
        z = self.zero(ctx)
        if self.chance(0.5):
            return [self.kw('ECRIRE') + '(' + self.kw('HASARD') + '(' + self.pick(['0', self.ref(z.name), '-3']) + '))']
        a = self.r.randint(2, 9)
        return [self.kw('ECRIRE') + '(' + self.kw('ALEATOIRE') + '(' + str(a) + ', ' +
                self.pick([str(a - self.r.randint(1, 4)), self.ref(z.name)]) + '))']

    def err_zero_step(self, ctx):
        """POUR with a PAS worked out at run time that is 0."""
        z = self.zero(ctx)
        c = self.counter(ctx)
        step = E(self.pick([self.ref(z.name), self.ref(z.name) + ' * 2', '(' + self.ref(z.name) + ' - 0)']), ENTIER, 0, 0)
        return self.closed(self.pour_header(c, '1', str(self.r.randint(1, 4)), step),
                           [self.ind + self.kw('ECRIRE') + '("tour")'], self.pour_end(c))

    def err_real_index(self, ctx):
        # a program of its own: one with no ENTIER (see numeric_program)
        return []

    def numeric_program(self):
        """An algorithm that declares no ENTIER: its REEL serve as indices, and one that is
        not a whole number, 1.5, stops the run."""
        r = self.r
        n = r.randint(2, 7)
        num = lambda: self.kw(self.pick({'NUMERIQUE': 2, 'REEL': 2}))
        t, k, x = 'note', 'k', 'x'
        lines = [self.kw('ALGORITHME') + ' ' + r.choice(ALGO_NAMES)] if self.chance(0.7) else []
        lines.append(self.kw('VARIABLES') + ' ' + k + ', ' + x + ' ' + self.kw('EN') + ' ' + num())
        paren_ = self.chance(0.6)
        if paren_:
            lines.append(self.kw('TABLEAU') + ' ' + t + '(' + str(n) + ') ' + self.kw('EN') + ' ' + num())
        else:
            lines.append(self.kw('TABLEAU') + ' ' + t + '[0..' + str(n) + '] : ' + num())
        lines.append(self.kw('DEBUT'))
        kv = Var(k, REEL)
        body = [self.ind + t + '(' + k + ') ' + self.arrow_op() + ' ' + k + ' * ' + str(r.randint(2, 10)) if paren_
                else self.ind + t + '[' + k + '] ' + self.arrow_op() + ' ' + k + ' * ' + str(r.randint(2, 10))]
        lines += self.closed(self.pour_header(kv, '0', str(n), 1), body, self.pour_end(kv))
        good = r.randint(0, n)
        lines.append(self.assign_line(x, E(str(good) + self.pick(['', '.0', ' / 1']), REEL)))
        lines.append(self.kw('ECRIRE') + '("case ", ' + x + ', " : ", ' + t + '[' + x + '], " ", ' + x + ' ' + self.kw('MOD') + ' 2)')
        bad = self.pick(['1.5', x + ' / 2 + 0.5' if good % 2 == 0 else x + ' / 2', '0.5', (x + ' + 0.25' if good < n else x + ' - 0.25')])
        lines.append(self.kw('ECRIRE') + '(' + t + '[' + bad + '])')
        lines.append(self.kw('FIN'))
        if self.blocs and not self.opens_block(lines):
            # Pascal's blocks, told by PROGRAMME when no DEBUT follows FAIRE
            lines = [self.kw('PROGRAMME') + ' ' + r.choice(ALGO_NAMES) + ';'] + lines[lines[0].upper().startswith('ALGO'):]
        return '\n'.join(lines) + '\n', []

    def err_end_of_input(self, ctx):
        self.truncate = True
        return None

    def err_negative_exponent(self, ctx):
        z = self.zero(ctx)
        e = self.e_int(ctx.sub(allow=0), 0)
        return [self.kw('ECRIRE') + '(' + str(self.r.randint(2, 5)) + ' ^ (' + self.ref(z.name) + ' - 1 - ' +
                self.kw('ABS') + '(' + e.s + ') ' + self.kw('MOD') + ' 3))']

    def sizeless_for_error(self):
        vs = [v for v in self.globals.values() if v.sizeless and v.kind == 'plain']
        return self.r.choice(vs) if vs else self.new_sizeless(None)

    def err_redim_size(self, ctx):
        v = self.sizeless_for_error()
        z = self.zero(ctx)
        return [self.kw('REDIM') + ' ' + self.ref(v.name) + '(' + self.ref(z.name) + ' - ' + str(self.r.randint(1, 3)) + ')']

    def err_redim_referenced(self, ctx):
        v = self.sizeless_for_error()
        name = self.r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['Agrandir'])
        self.used_names.add(name.lower())
        p = self.new_name()
        mode = self.pick({'VAR': 2, 'E/S': 1, 'S': 1})
        body = [self.kw('PROCEDURE') + ' ' + name + '(' + mode + ' ' + p + ' : ' + self.type_text(v.typ.elem) + ')',
                self.kw('DEBUT'),
                self.ind + self.kw('REDIM') + ' ' + self.ref(v.name) + '(' + str(self.r.randint(0, 6)) + ')',
                self.kw('FIN')]
        self.extra_modules.append((self.pick(['before', 'inside', 'after']), body))
        return [name + '(' + self.ref(v.name) + '(' + str(self.r.randint(0, v.sizeless[0])) + '))']

    def err_array_bounds(self, ctx):
        r = self.r
        t = ENTIER
        a = self.new_array(ctx, t, [(1, r.randint(2, 5))], glob=True)
        q = r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['Fixe'])
        self.used_names.add(q.lower())
        p = r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['Ouvert'])
        self.used_names.add(p.lower())
        lo, hi = a.typ.dims[0]
        mode = self.pick({'': 1, 'VAR ': 1})
        self.extra_modules.append((self.pick(['before', 'inside', 'after']), [
            self.kw('PROCEDURE') + ' ' + q + '(' + mode + 't : ' + self.kw('TABLEAU') + '[' + str(lo) + '..' + str(hi + 1) + '] ' + self.elem_text(t) + ')',
            self.kw('DEBUT'), self.ind + self.kw('ECRIRE') + '("appel")', self.kw('FIN')]))
        self.extra_modules.append((self.pick(['before', 'inside', 'after']), [
            self.kw('PROCEDURE') + ' ' + p + '(' + mode + 't : ' + self.kw('TABLEAU') + ' ' + self.elem_text(t) + ')',
            self.kw('DEBUT'), self.ind + q + '(t)', self.kw('FIN')]))
        return [p + '(' + self.ref(a.name) + ')']

    def err_recursion(self, ctx):
        name = self.r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['Boucle'])
        self.used_names.add(name.lower())
        self.extra_modules.append((self.pick(['before', 'inside', 'after']), [
            self.kw('FONCTION') + ' ' + name + '(n : ' + self.kw('ENTIER') + ') : ' + self.kw('ENTIER'),
            self.kw('DEBUT'), self.ind + self.kw('RETOURNER') + ' ' + name + '(n + 1)', self.kw('FIN')]))
        return [self.kw('ECRIRE') + '(' + name + '(0))']

    # ---------------------------------------------------------------- input

    def input_value(self, t, cap):
        r = self.r
        if t == ENTIER:
            lo, hi = cap
            v = self.int_lit(max(lo, -1000), min(hi, 1000)) if r.random() < 0.9 else r.randint(lo, hi)
            return str(v)
        if t == REEL:
            lo, hi = cap
            k = r.random()
            if k < 0.3:
                s = str(r.randint(-50, 200))
            else:
                s, v = self.real_lit()
                if abs(v) > hi:
                    s = '2.5'
                if r.random() < 0.2:
                    s = '-' + s
            if r.random() < 0.5:
                s = s.replace('.', ',')
            return s
        if t == BOOLEEN:
            return r.choice(['VRAI', 'FAUX'])
        if t == CARACTERE:
            c = r.choice(CHARS.replace(' ', ''))
            return c
        lo, hi = cap
        for _ in range(20):
            s = self.str_val(max(lo, 1), min(hi, 20))
            if s.strip() == s and s:
                return s
        return 'mot'

    def bad_value(self, t):
        r = self.r
        if t == ENTIER:
            return r.choice(['douze', '3 8', '1,5', '2.5', '', 'x1', '--3'])
        if t == REEL:
            return r.choice(['abc', '1.2.3', '3 8', '', 'deux', '1,,5'])
        if t == BOOLEEN:
            return r.choice(['peut-être', '2', 'VRAIS', ''])
        if t == CARACTERE:
            return r.choice(['ab', 'xyz', ''])
        return None

    def expand(self, plan, out):
        for item in plan:
            if item[0] == 'r':
                out.append(item[1:])
            else:
                for _ in range(item[1]):
                    self.expand(item[2], out)
        return out

    def make_input(self, plan):
        r = self.r
        reads = self.expand(plan, [])
        lines = []
        bad_rate = self.pick([0.0, 0.0, 0.05, 0.15])
        for t, cap in reads:
            if r.random() < bad_rate:
                b = self.bad_value(t)
                if b is not None:
                    lines.append(b)
            lines.append(self.input_value(t, cap))
        if self.truncate:
            if lines:
                del lines[r.randrange(len(lines)):]
        return lines

    # ---------------------------------------------------------------- the program

    def program(self):
        r = self.r
        self.truncate = False
        for _ in range(self.pick({0: 3, 1: 3, 2: 2, 3: 1, 4: 1})):
            self.new_const(None)
        ctx0 = Ctx(None)
        # a few variables that the modules may use
        for _ in range(self.pick({0: 2, 1: 2, 2: 3, 4: 2, 6: 1})):
            t = self.pick({ENTIER: 5, REEL: 2, BOOLEEN: 1, CARACTERE: 1, CHAINE: 2})
            self.new_var(ctx0, t)
        for _ in range(self.pick({0: 4, 1: 3, 2: 1})):
            self.new_array(ctx0, self.pick({ENTIER: 4, REEL: 2, CHAINE: 1, CARACTERE: 1, BOOLEEN: 1}), glob=True)
        if r.random() < 0.12:
            self.new_sizeless(ctx0)
        self.starting = False
        if self.form('enregistrements'):
            self.make_records(ctx0)
        for _ in range(self.pick({0: 5, 1: 4, 2: 3, 3: 2, 4: 1, 5: 1})):
            self.make_module(r.choice([20, 40, 80, 200]))
        # the body of the algorithm
        ctx = Ctx(None)
        ctx.budget = r.choice([100, 300, 1000, 3000])
        ctx.reads = []
        ctx.level = 0
        nstat = self.pick({1: 1, 2: 2, 4: 3, 7: 3, 10: 2, 15: 2, 22: 1})
        starts = []
        body, cost = self.block(ctx, nstat, starts=starts)
        plan = ctx.reads
        if r.random() < ERROR_RATE:
            self.error = self.pick(ERRORS)
            if self.error == 'real_index':
                return self.numeric_program()
            ins = getattr(self, 'err_' + self.error)(ctx.sub(allow=0))
            if self.error == 'end_of_input':
                # a last LIRE, and the input cut before it
                v = self.new_var(ctx0, self.pick({ENTIER: 3, CHAINE: 1, REEL: 1}))
                body.append(self.ind + self.kw('LIRE') + '(' + self.ref(v.name) + ')')
                plan.append(('r', v.typ, v.cap))
            else:
                k = r.random()
                if k < 0.15:
                    ins = self.si_lines(self.kw('VRAI'), [self.ind + l for l in ins])
                elif k < 0.3:
                    c = self.new_var(ctx0, ENTIER, 'counter')
                    ins = self.closed(self.pour_header(c, '1', '2', 1), [self.ind + l for l in ins], self.pour_end(c))
                elif k < 0.45:
                    name = r.choice([n for n in MODULE_NAMES if n.lower() not in self.used_names] or ['Risque'])
                    self.used_names.add(name.lower())
                    self.extra_modules.append((self.pick(['before', 'inside', 'after']),
                                               [self.kw('PROCEDURE') + ' ' + name + '()', self.kw('DEBUT')] +
                                               [self.ind + l for l in ins] + [self.kw('FIN')]))
                    ins = [name + self.pick(['', '()'])]
                pos = r.choice(starts + [len(body)])
                body[pos:pos] = [self.ind + l for l in ins]
                starts = sorted(set([p if p < pos else p + len(ins) for p in starts] + [pos]))
        self.inputs_prologue = []
        init, icost = self.init_lines(ctx.sub(only=set()), [v for v in self.gorder], True)
        data = self.make_input(self.inputs_prologue + plan)
        self.sections = [len(init) + p for p in starts if len(init) + p > 0]
        return self.assemble([self.ind + l for l in init] + body), data

    def section(self):
        """A heading of the lycée's algorithms: Entrée, Initialisation, Traitement, Sortie."""
        words = {'Entrée': 2, 'Entree': 1, 'Initialisation': 2, 'Traitement': 3, 'Sortie': 2,
                 'Traitement et sortie': 1}
        if self.form('parties_pluriel'):
            words = {'Entrées': 1, 'Initialisations': 1, 'Traitements': 1, 'Sorties': 1,
                     'Traitements et sorties': 1, 'Entrée et initialisation': 1}
        w = self.pick(words)
        w = self.pick({w: 4, w.upper(): 1, w.lower(): 1})
        return w + self.pick({' :': 3, '': 2, ':': 1})

    def assemble(self, body):
        r = self.r
        lines = []
        has_algo = r.random() < 0.85
        # Pascal's blocks: an algorithm that opens no DEBUT after ALORS, SINON or FAIRE is
        # told by its first line, PROGRAMME
        opened = self.blocs and self.opens_block(body + sum((m.body for m in self.modules), []) +
                                                 sum((ml for _, ml in self.extra_modules), []))
        programme = self.blocs and (not opened or self.chance(0.5))
        if programme:
            has_algo = True
        if has_algo and r.random() < 0.3 and self.comment_rate and not programme:
            lines += self.comment_lines()
        mods = list(self.modules)
        r.shuffle(mods)
        mods.sort(key=lambda m: m.name != self.proc_word)
        for m in mods:
            if self.lycee and m.place == 'after':
                m.place = 'inside'      # no FIN may end the algorithm
        if self.lycee:
            self.extra_modules = [('inside' if p == 'after' else p, ml) for p, ml in self.extra_modules]
        before = [m for m in mods if m.place == 'before' and has_algo and not programme]
        after = [m for m in mods if m.place == 'after']
        inside = [m for m in mods if m not in before and m not in after]
        extra = {'before': [], 'inside': [], 'after': []}
        for place, ml in self.extra_modules:
            extra['inside' if place == 'before' and (not has_algo or programme) else place].append(ml)
        for m in before:
            lines += self.module_lines(m) + ['']
        for ml in extra['before']:
            lines += ml + ['']
        if has_algo:
            name = self.r.choice(ALGO_NAMES)
            if self.pascal or programme or self.form('programme'):
                lines.append(self.kw('PROGRAMME') + ' ' + name + self.pick({';': 2, '': 1}))
            elif self.form('titre'):
                lines.append(self.kw('ALGORITHME') + ' : ' + name + ' ' + self.r.choice(
                    ['de la moyenne', 'des notes', 'sur les tableaux', 'numéro 2', 'et fonctions', 'du cours']))
            else:
                lines.append(self.kw('ALGORITHME') + ' ' + name)
        consts = [v for v in self.gorder if v.kind == 'const']
        vl = self.var_lines([v for v in self.gorder if v.kind != 'const'], consts, True)
        decls = self.const_lines(consts) + self.type_lines() + vl
        mods = []
        for m in inside:
            mods += self.module_lines(m) + ['']
        for ml in extra['inside']:
            mods += ml + ['']
        if has_algo and mods and not any(getattr(m, 'uses_rec', False) for m in inside) and \
                self.form('declarations_apres'):
            lines += mods + decls       # ALGORITHME, the modules, VAR, DEBUT
        else:
            lines += decls + mods
        if self.lycee:
            # the headings open the statements as DEBUT would, and FIN may be left out
            body = list(body)
            for p in sorted(set(self.sections), reverse=True):
                if self.chance(0.25):
                    body.insert(p, self.section())
            lines.append(self.section())
        else:
            lines.append(self.kw('DEBUT'))
        lines += body
        end = self.kw(self.pick({'FIN': 6, 'FIN ALGORITHME': 1, 'FINALGORITHME': 1}))
        if r.random() < 0.15:
            end += '.'
        if not self.lycee or self.chance(0.3):
            lines.append(end)
        self.type_params = True
        for m in after:
            lines += [''] + self.module_lines(m)
        for ml in extra['after']:
            lines += [''] + ml
        return '\n'.join(lines) + '\n'


def generate(seed):
    """The program of a seed: a Program."""
    g = Generator(seed)
    text, data = g.program()
    n = 0
    while text.count('\n') > 150:      # a smaller one of the same seed
        n += 1
        g = Generator('%s/%d' % (seed, n))
        text, data = g.program()
    encoding, crlf = 'utf-8', False
    r = random.Random(str(seed) + '/fichier')
    if r.random() < 0.06 and any(c in text for c in FRENCH) and all(c.isascii() or c in FRENCH for c in text):
        # the French letters tell Windows-1252 from CP437, and nothing else may blur them
        encoding = r.choice(['cp1252', 'cp437'])
    if r.random() < 0.1:
        crlf = True
    return Program(text, ''.join(l + '\n' for l in data), g.error, encoding, crlf)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('seed', nargs='?', default='1')
    ap.add_argument('--out', help='folder for NAME.ALG and NAME.in')
    ap.add_argument('--count', type=int, default=1)
    ap.add_argument('--weights', help='name=weight,... (see set_weights)')
    a = ap.parse_args()
    set_weights(a.weights)
    if not a.out:
        p = generate(a.seed)
        sys.stdout.write(p.text)
        sys.stdout.write('--- input%s\n' % (' (error: %s)' % p.error if p.error else ''))
        sys.stdout.write(p.input)
        return
    os.makedirs(a.out, exist_ok=True)
    for i in range(a.count):
        p = generate('%s-%d' % (a.seed, i))
        name = os.path.join(a.out, 'p%04d' % i)
        with open(name + '.ALG', 'wb') as f:
            f.write(p.source_bytes())
        with open(name + '.in', 'w', encoding='utf-8') as f:
            f.write(p.input)


if __name__ == '__main__':
    main()
