#!/usr/bin/env python3
"""Independent model of the meaning of the VORTELIAN algorithmic language.

Written from demo/Langage.txt (the language reference) and from the course page
on the work files, for the differential test against M-T-P.Exe.

    python3 model.py FILE.ALG N|S OUI|NON LIMIT OUTDIR < input

Writes OUTDIR/Resultats.txt, OUTDIR/Donnees.txt and, in S mode,
OUTDIR/Simulation.txt (UTF-8, "\\n" line ends), with the line content that
M-T-P.Exe leaves in its CP437 work files.  A program the model rejects: exit
status 2 and one line on stderr.  Run-time errors name their kind with a fixed
token (see KINDS below) instead of the French text.  ALEA, HASARD and ALEATOIRE
draw from SplitMix64 seeded by the environment variable VORTELIAN_GRAINE, as
M-T-P.Exe does.
"""

# ---------------------------------------------------------------------------
# The kinds of run-time error.  The line "Erreur d'exécution à la ligne N : X"
# of Resultats (and "NNN*** ..." of Simulation) carries one of these tokens as
# X.  Beside each, what M-T-P.Exe's message for it says, so that the driver
# can map the French sentence onto the token.
KINDS = {
    'division': "division par zéro",
    'overflow': "dépassement de capacité : le résultat sort des limites d'un "
                "ENTIER (...)",
    'real-range': "dépassement de capacité : le résultat sort des limites "
                  "d'un REEL",
    'unset-cell': "la case t[1] est utilisée avant d'avoir reçu une valeur",
    'unset': "la variable m est utilisée avant d'avoir reçu une valeur",
    'string-index': "l'indice 3 est hors de la chaîne s (1..2)",
    'index': "l'indice 5 est hors des bornes du tableau t (1..3)",
    'negative-root': "RACINE d'un nombre négatif (-1)",
    'conversion': "ENT(1E300) / ARRONDI(1E300) sort des limites d'un ENTIER",
    'char-code': "CHR(-1) : ce n'est pas un code de caractère (0 à 1114111)",
    'recursion': "trop d'appels de modules imbriqués (plus de 100 000) ...",
    'steps': "plus de 100 000 000 instructions exécutées : une boucle sans "
             "fin ?",
    'no-result': "la fonction F se termine sans avoir donné de résultat",
    'end-of-input': "plus aucune donnée à lire pour n (fin de l'entrée)",
    'negative-exponent': "puissance d'exposant négatif (-1) entre ENTIER ...",
    'redim-size': "REDIM U(-1) : la dernière case d'un tableau a un indice de "
                  "0 au moins",
    'redim-referenced': "REDIM U impossible : une case de U est passée à un "
                        "paramètre VAR, S ou E/S d'un appel en cours ...",
    'array-bounds': "le paramètre 1 de Q attend un tableau d'indices 1..2, et "
                    "non 0..1 (tableau U)",
    # The messages below name the function as the algorithm wrote it
    # (Extraire, Milieu, Asc, ConvEntier, HASARD...).
    # SOUSCHAINE / EXTRAIRE / MILIEU / GAUCHE / DROITE: a position before 1 or
    # a negative length (the position is looked at first):
    #   « Extraire : la position 0 est avant le début du texte (le premier
    #     caractère est en position 1) »
    #   « Gauche : une longueur de -1 caractères n'a pas de sens »
    'text-argument': "F : la position P est avant le début du texte / "
                     "F : une longueur de -N caractères n'a pas de sens",
    # ORD / ASC of a text that is not one character:
    #   « Ord demande un seul caractère, « ab » en a 2 »
    'ord-length': "F demande un seul caractère, « ... » en a N",
    # ENTIER(s) / CONVENTIER(s), REEL(s) / CNUM / CONVNUM / VALEUR of a text
    # that is no number:
    #   « Entier(« 12a ») : ce texte n'est pas un nombre entier »
    #   « Réel(« abc ») : ce texte n'est pas un nombre »
    'not-a-number': "F(« ... ») : ce texte n'est pas un nombre [entier]",
    # HASARD(n) with n < 1, ALEATOIRE(a, b) with a > b:
    #   « Hasard(0) : le nombre de valeurs possibles est 1 au moins »
    #   « Aléatoire(5, 2) : la première borne dépasse la seconde »
    'random-range': "F(n) : le nombre de valeurs possibles est 1 au moins / "
                    "F(a, b) : la première borne dépasse la seconde",
    # in an algorithm that declares no ENTIER, a REEL used as an index, a POUR
    # start or PAS, a REDIM size, a DIV or MOD operand or an integer argument
    # (CHR, SOUSCHAINE...) that is no whole number of the ENTIER range (the
    # message says « comme le demande », unlike the one of ENTIER(s)):
    #   « la valeur 1.5 n'est pas un nombre entier, comme le demande un indice,
    #     un POUR, DIV ou MOD »
    'not-whole': "la valeur V n'est pas un nombre entier, comme le demande un "
                 "indice, un POUR, DIV ou MOD",
    # a PAS computed at run time that is 0 (a constant 0 is refused before):
    #   « le PAS du POUR vaut 0 : la boucle ne finirait pas »
    'zero-step': "le PAS du POUR vaut 0 : la boucle ne finirait pas",
}

import sys
import math
import os

MAXI = (1 << 63) - 1
STEP_LIMIT = 100000000
DEPTH_LIMIT = 100000
TRACE_MAX = 200000
RESULT_MAX = 100000
LINE_MAX = 250
SIM_MAX_LINES = 999


class CompileError(Exception):
    def __init__(self, line, msg):
        Exception.__init__(self, msg)
        self.line = line
        self.msg = msg


class RunError(Exception):
    def __init__(self, kind, line):
        Exception.__init__(self, kind)
        self.kind = kind
        self.line = line


# ---------------------------------------------------------------------------
# Source text

_FRENCH = 'éèêëàâçôûùîïÉÈÀÇ'


def decode_source(raw):
    if raw.startswith(b'\xef\xbb\xbf'):
        raw = raw[3:]
    try:
        text = raw.decode('utf-8')
    except UnicodeDecodeError:
        w = d = 0
        for ch in _FRENCH:
            try:
                w += raw.count(ch.encode('cp1252'))
            except UnicodeEncodeError:
                pass
            try:
                d += raw.count(ch.encode('cp437'))
            except UnicodeEncodeError:
                pass
        if w:
            # the byte 80, the euro sign of Windows-1252 and a rare Ç of CP437,
            # does not count for CP437 beside Windows-1252 letters
            d -= raw.count(b'\x80')
        text = raw.decode('cp1252' if w > d else 'cp437', errors='replace')
    return text.replace('\r\n', '\n').replace('\r', '\n')


_ACC = str.maketrans('àâäáãåéèêëîïíìôöóòõùûüúçÿÀÂÄÁÃÅÉÈÊËÎÏÍÌÔÖÓÒÕÙÛÜÚÇŸ',
                     'aaaaaaeeeeiiiiooooouuuucyAAAAAAEEEEIIIIOOOOOUUUUCY')


def kwkey(word):
    return word.translate(_ACC).upper()


# ---------------------------------------------------------------------------
# Lexer

class Tok:
    __slots__ = ('k', 'v', 'line', 'col', 'key')

    def __init__(self, k, v, line, col, key=None):
        self.k = k          # id int real str chr op nl eof
        self.v = v
        self.line = line
        self.col = col
        self.key = key

    def __repr__(self):
        return 'Tok(%s,%r,%d)' % (self.k, self.v, self.line)


_OPS2 = ('<-', ':=', '<>', '<=', '>=', '==', '!=', '**', '..')
_OPS1 = {'←': '<-', '≠': '<>', '≤': '<=', '≥': '>=', '<': '<', '>': '>',
         '=': '=', '+': '+', '-': '-', '*': '*', '/': '/', '^': '^',
         '&': '&', '(': '(', ')': ')', '[': '[', ']': ']', ',': ',',
         ';': ';', ':': ':', '.': '.', '!': '!', '%': 'MOD'}
_APOS = "'’"


def lex(text):
    toks = []
    i = 0
    n = len(text)
    line = 1
    lstart = 0

    def add(k, v, key=None, at=None):
        p = i if at is None else at
        toks.append(Tok(k, v, line, p - lstart + 1, key))

    while i < n:
        c = text[i]
        if c == '\n':
            add('nl', 'fin de ligne')
            i += 1
            line += 1
            lstart = i
            continue
        if c in ' \t\f\v\u00a0\ufeff':
            i += 1
            continue
        if c == '{' or text.startswith('/*', i) or text.startswith('(*', i):
            close = '}' if c == '{' else ('*/' if c == '/' else '*)')
            j = text.find(close, i + 1 if c == '{' else i + 2)
            if j < 0:
                raise CompileError(line, 'commentaire non fermé')
            seg = text[i:j]
            nls = seg.count('\n')
            if nls:
                add('nl', 'fin de ligne')
                line += nls
                lstart = i + seg.rfind('\n') + 1
            i = j + len(close)
            continue
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
            continue
        if c.isalpha():
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] == '_'):
                j += 1
            word = text[i:j]
            key = kwkey(word)
            if key in ('D', 'JUSQU') and j + 1 < n and text[j] in _APOS \
                    and text[j + 1].isalpha():
                add('id', word + "'", key + "'")
                i = j + 1
                continue
            add('id', word, key)
            i = j
            continue
        if '0' <= c <= '9':
            j = i
            while j < n and text[j] in '0123456789':
                j += 1
            if j + 1 < n and text[j] == '.' and text[j + 1] in '0123456789':
                j += 1
                while j < n and text[j] in '0123456789':
                    j += 1
                add('real', float(text[i:j]))
            else:
                add('int', int(text[i:j]))
            i = j
            continue
        if c in '"“”':
            j = i + 1
            buf = []
            while True:
                if j >= n or text[j] == '\n':
                    raise CompileError(line, 'chaîne non fermée')
                ch = text[j]
                if ch == '"':
                    if j + 1 < n and text[j + 1] == '"':
                        buf.append('"')
                        j += 2
                        continue
                    j += 1
                    break
                if ch == '”':
                    j += 1
                    break
                buf.append(ch)
                j += 1
            add('str', ''.join(buf))
            i = j
            continue
        if c == "'":
            j = i + 1
            buf = []
            while True:
                if j >= n or text[j] == '\n':
                    raise CompileError(line, 'caractère non fermé')
                ch = text[j]
                if ch == "'":
                    if j + 1 < n and text[j + 1] == "'":
                        buf.append("'")
                        j += 2
                        continue
                    j += 1
                    break
                buf.append(ch)
                j += 1
            s = ''.join(buf)
            add('chr' if len(s) == 1 else 'str', s)     # '' is the empty text
            i = j
            continue
        two = text[i:i + 2]
        if two in _OPS2:
            add('op', two)
            i += 2
            continue
        if c in _OPS1:
            add('op', _OPS1[c])
            i += 1
            continue
        raise CompileError(line, 'caractère inattendu « %s »' % c)
    toks.append(Tok('eof', 'fin du fichier', line, i - lstart + 1))
    return toks


# ---------------------------------------------------------------------------
# Syntax tree

class N:
    """A node of the syntax tree: kind, line, and named fields."""

    def __init__(self, kind, line, **kw):
        self.kind = kind
        self.line = line
        self.__dict__.update(kw)


RESERVED = {
    'ALGORITHME', 'FINALGORITHME', 'DEBUT', 'FIN', 'CONST', 'CONSTANTE',
    'CONSTANTES', 'VAR', 'VARIABLE', 'VARIABLES', 'TABLEAU', 'ENTIER', 'REEL',
    'BOOLEEN', 'CARACTERE', 'CHAINE', 'PROCEDURE', 'FONCTION',
    'FINPROCEDURE', 'FINFONCTION', 'RETOURNER', 'RETOURNE', 'RENVOYER',
    'RENVOIE', 'SI', 'ALORS', 'SINONSI', 'SINON', 'AUTREMENT', 'FINSI', 'FSI',
    'POUR', 'FINPOUR', 'FPOUR', 'TANTQUE', 'FINTANTQUE', 'FTANTQUE', 'FINTQ',
    'FTQ', 'FAIRE', 'REPETER', 'JUSQUA', "JUSQU'", 'SELON', 'FINSELON',
    'LIRE', 'SAISIR', 'ECRIRE', 'ECRIRELN', 'AFFICHER', 'ET', 'OU', 'NON',
    'DIV', 'MOD', 'VRAI', 'FAUX'}

CONST_WORDS = ('CONST', 'CONSTANTE', 'CONSTANTES')
VAR_WORDS = ('VAR', 'VARIABLE', 'VARIABLES')
RETURN_WORDS = ('RETOURNER', 'RETOURNE', 'RENVOYER', 'RENVOIE')
WRITE_WORDS = ('ECRIRE', 'ECRIRELN', 'AFFICHER')
READ_WORDS = ('LIRE', 'SAISIR')
END_WORDS = {'SINON', 'SINONSI', 'AUTREMENT', 'FINSI', 'FSI', 'FIN', 'FINPOUR',
             'FPOUR', 'FINTANTQUE', 'FTANTQUE', 'FINTQ', 'FTQ', 'JUSQUA',
             "JUSQU'", 'FINSELON', 'FINFONCTION', 'FINPROCEDURE',
             'FINALGORITHME'}
# the headings of a lycée algorithm, each alone on its line
SECTION_WORDS = ('ENTREE', 'INITIALISATION', 'TRAITEMENT', 'SORTIE')
# the words that close a SI, a POUR or a TANTQUE (FIN SI... are FIN + word)
CLOSE_WORDS = {'FINSI', 'FSI', 'FINPOUR', 'FPOUR', 'FINTANTQUE', 'FTANTQUE',
               'FINTQ', 'FTQ'}

SCALAR_WORDS = {
    'ENTIER': 'INT', 'ENTIERS': 'INT',
    'REEL': 'REAL', 'REELS': 'REAL', 'NUMERIQUE': 'REAL', 'NUMERIQUES': 'REAL',
    'BOOLEEN': 'BOOL', 'BOOLEENS': 'BOOL', 'LOGIQUE': 'BOOL', 'LOGIQUES': 'BOOL',
    'CARACTERE': 'CHAR', 'CARACTERES': 'CHAR',
    'CHAINE': 'STR', 'CHAINES': 'STR'}

TYPE_NAMES = {'INT': 'ENTIER', 'REAL': 'REEL', 'BOOL': 'BOOLEEN',
              'CHAR': 'CARACTERE', 'STR': 'CHAINE'}


class TypeSyn:
    """A type as written: a scalar, an array with its written bounds, or the
    name of a type of a TYPE section."""

    def __init__(self, scalar=None, elem=None, dims=None, paren=False,
                 sizeless=False, named=None, fields=None):
        self.fields = fields      # a record: [(name Tok, TypeSyn)], in their order
        self.scalar = scalar      # 'INT' ... for a scalar
        self.elem = elem          # element: a scalar, or a TypeSyn (named)
        self.dims = dims          # list of (lo, hi) bound syntaxes, or None
        self.paren = paren
        self.sizeless = sizeless
        self.named = named        # the Tok of a type name


class Parser:
    def __init__(self, toks):
        self.toks = toks
        self.p = 0
        self.t = toks[0]
        self.reserved = set(RESERVED)
        self.ecrireln = False
        closes = opens = False
        prev = None
        for i, t in enumerate(toks):
            if t.k == 'nl':
                continue
            if t.k == 'id':
                k = t.key
                nx = toks[i + 1] if i + 1 < len(toks) else t
                if k == 'PROCEDURE' and nx.k == 'id' and nx.key in ('AFFICHER',
                                                                    'SAISIR'):
                    # a procedure named so: its calls are calls
                    self.reserved.discard(nx.key)
                if k == 'ECRIRELN':
                    self.ecrireln = True
                if k in CLOSE_WORDS:
                    closes = True
                elif k == 'FIN' and nx.k == 'id' and nx.key in ('SI', 'POUR',
                                                                'TANTQUE', 'TQ',
                                                                'TANT'):
                    closes = True
                elif k == 'SUIVANT' and prev is not None and prev.k == 'id' and \
                        prev.line == t.line and (nx.k in ('nl', 'eof') or
                                                 (nx.k == 'op' and nx.v == ';')):
                    closes = True
                elif k == 'DEBUT' and prev is not None and prev.k == 'id' and \
                        prev.key in ('ALORS', 'SINON', 'FAIRE'):
                    opens = True
            prev = t
        first = next((t for t in toks if t.k != 'nl'), toks[-1])
        if first.k == 'id' and first.key == 'PROGRAMME':
            opens = True
        # Pascal's blocks: each SI, POUR, TANTQUE takes one statement or a
        # DEBUT ... FIN block
        self.pascal = opens and not closes

    # -- token helpers
    def adv(self):
        t = self.t
        self.p += 1
        self.t = self.toks[self.p] if self.p < len(self.toks) else self.toks[-1]
        return t

    def seek(self, p):
        self.p = p
        self.t = self.toks[p] if p < len(self.toks) else self.toks[-1]

    def peek(self, k=1):
        q = self.p + k
        return self.toks[q] if q < len(self.toks) else self.toks[-1]

    def err(self, msg, tok=None):
        tok = tok or self.t
        raise CompileError(tok.line, msg)

    def is_kw(self, *keys, tok=None):
        tok = tok or self.t
        return tok.k == 'id' and tok.key in keys

    def is_op(self, *ops, tok=None):
        tok = tok or self.t
        return tok.k == 'op' and tok.v in ops

    def expect_op(self, op, what=None):
        if not self.is_op(op):
            self.err('« %s » attendu%s, trouvé « %s »'
                     % (op, (' ' + what) if what else '', self.t.v))
        return self.adv()

    def expect_kw(self, *keys):
        if not self.is_kw(*keys):
            self.err('%s attendu, trouvé « %s »' % (keys[0], self.t.v))
        return self.adv()

    def is_name(self, tok=None):
        tok = tok or self.t
        return tok.k == 'id' and tok.key not in self.reserved and tok.key != "D'"

    def expect_name(self, what='nom'):
        if not self.is_name():
            self.err('%s attendu, trouvé « %s »' % (what, self.t.v))
        return self.adv()

    def at_eos(self):
        return self.t.k in ('nl', 'eof') or self.is_op(';')

    def skip_seps(self):
        while self.t.k == 'nl' or self.is_op(';'):
            self.adv()

    def skip_nl(self):
        while self.t.k == 'nl':
            self.adv()

    def end_line(self):
        """A declaration or header ends with its line."""
        if self.is_op(';'):
            self.adv()
        if self.t.k not in ('nl', 'eof'):
            self.err('fin de la ligne attendue, trouvé « %s »' % self.t.v)

    def section_len(self):
        """The number of tokens of a heading (Entrée, Traitement et
        sortie...) alone on its line here, or 0."""
        t = self.t

        def word(tok):
            # singular or plural (Entrée, Entrées)
            return tok.k == 'id' and (tok.key in SECTION_WORDS or
                                      (tok.key.endswith('S') and tok.key[:-1] in SECTION_WORDS))
        if not word(t):
            return 0
        if self.p > 0 and self.toks[self.p - 1].k != 'nl':
            return 0
        n = 1
        # joined by ET: Traitement et sortie, Entrée et initialisation
        while self.is_kw('ET', tok=self.peek(n)) and word(self.peek(n + 1)):
            n += 2
        if self.is_op(':', tok=self.peek(n)):
            n += 1
        return n if self.peek(n).k in ('nl', 'eof') else 0

    # -- program
    def parse_program(self):
        prog = N('program', 1, name='', name_given=False, start_line=None,
                 consts=[], vars=[], types=[], modules=[], body=None,
                 ecrireln=self.ecrireln)
        state = 0       # 0 before the body, 1 after its end
        var_seen = [False]
        while True:
            self.skip_seps()
            t = self.t
            if t.k == 'eof':
                break
            if self.is_kw('PROCEDURE', 'FONCTION'):
                prog.modules.append(self.parse_module())
                var_seen[0] = False
                continue
            if state == 1:
                self.err('fonction ou procédure attendue après la fin de '
                         "l'algorithme, trouvé « %s »" % t.v)
            if self.is_kw('ALGORITHME') or (self.is_kw('PROGRAMME') and
                                             self.is_name(self.peek())):
                if prog.name_given or prog.start_line is not None:
                    self.err('%s inattendu ici' % t.key)
                self.adv()
                if t.key == 'ALGORITHME' and self.is_op(':'):
                    # a title in words: its first word names the algorithm
                    self.adv()
                    if self.t.k == 'id':
                        prog.name = self.t.v
                    while self.t.k not in ('nl', 'eof'):
                        self.adv()
                else:
                    # any word names the algorithm after ALGORITHME
                    if t.key == 'ALGORITHME' and self.t.k == 'id':
                        name = self.adv()
                    else:
                        name = self.expect_name("nom de l'algorithme")
                    prog.name = name.v
                    self.end_line()
                prog.name_given = True
                prog.start_line = t.line
                continue
            if self.at_decl():
                if prog.start_line is None:
                    prog.start_line = t.line
                self.parse_decls(prog.consts, prog.vars, prog.types,
                                     var_seen)
                continue
            if self.is_kw('DEBUT'):
                if prog.start_line is None:
                    prog.start_line = t.line
                self.adv()
                prog.body = self.parse_block(main=True)
                self.parse_main_end()
                state = 1
                continue
            if self.section_len():
                if prog.start_line is None:
                    prog.start_line = t.line
                prog.body = self.parse_block(main=True)
                if self.t.k != 'eof':
                    self.parse_main_end()
                state = 1
                continue
            self.err("DEBUT attendu pour commencer les instructions de "
                     "l'algorithme, trouvé « %s »" % t.v)
        if prog.body is None:
            self.err("DEBUT de l'algorithme attendu")
        return prog

    def parse_main_end(self):
        t = self.t
        if self.is_kw('FINALGORITHME'):
            self.adv()
        elif self.is_kw('FIN'):
            self.adv()
            if self.is_kw('ALGORITHME'):
                self.adv()
            elif self.is_kw('PROCEDURE', 'FONCTION', 'SI', 'POUR', 'TANTQUE',
                            'TQ', 'SELON', 'TANT'):
                self.err("FIN de l'algorithme attendu, trouvé FIN %s" % self.t.v)
        else:
            self.err("FIN attendu pour fermer le DEBUT de l'algorithme, "
                     "trouvé « %s »" % t.v)
        if self.is_op('.'):
            self.adv()
        self.end_line()

    # -- declarations
    def at_type_section(self):
        if not self.is_kw('TYPE', 'TYPES'):
            return False
        nx = self.peek()
        return nx.k in ('nl', 'eof') or self.is_op(':', tok=nx) or \
            (self.is_name(nx) and self.is_op('=', tok=self.peek(2)))

    def at_record_alone(self):
        return self.is_kw('STRUCTURE', 'ENREGISTREMENT') and self.is_name(self.peek()) and \
            self.peek(2).k in ('nl', 'eof')

    def at_decl(self):
        return self.is_kw(*(CONST_WORDS + VAR_WORDS)) or self.at_record_alone() or \
            (self.is_kw('TABLEAU') and self.is_name(self.peek())) or \
            self.at_type_section()

    def parse_decls(self, consts, vars_, types, var_seen):
        """CONST, VAR, TYPE and TABLEAU sections, as long as they come."""
        while True:
            self.skip_seps()
            if self.is_kw(*CONST_WORDS):
                if var_seen[0]:
                    self.err('la partie CONST se place avant la partie VAR')
                self.adv()
                if self.is_op(':'):
                    self.adv()
                self.skip_seps()
                while self.at_const_def():
                    consts.append(self.parse_const_def())
                    self.end_line()
                    self.skip_seps()
                continue
            if self.is_kw(*VAR_WORDS):
                var_seen[0] = True
                self.adv()
                if self.is_op(':'):
                    self.adv()
                self.skip_seps()
                while True:
                    if self.is_kw('TABLEAU') and self.is_name(self.peek()):
                        self.parse_tableau_decl(vars_)
                    elif self.at_var_decl():
                        self.parse_var_decl(vars_)
                    else:
                        break
                    self.end_line()
                    self.skip_seps()
                continue
            if self.is_kw('TABLEAU') and self.is_name(self.peek()):
                var_seen[0] = True
                self.parse_tableau_decl(vars_)
                self.end_line()
                continue
            if self.at_record_alone():
                self.adv()
                name = self.adv()
                types.append((name, self.parse_record_body(name)))
                self.end_line()
                continue
            if self.at_type_section():
                self.adv()
                if self.is_op(':'):
                    self.adv()
                self.skip_seps()
                while self.is_name() and self.is_op('=', tok=self.peek()):
                    name = self.adv()
                    self.adv()
                    if self.is_kw('ENREGISTREMENT', 'STRUCTURE'):
                        self.adv()
                        typ = self.parse_record_body(name)
                    else:
                        typ = self.parse_type(False, False)
                    types.append((name, typ))
                    self.end_line()
                    self.skip_seps()
                continue
            break

    def at_record_end(self):
        return self.is_kw('FINENREGISTREMENT', 'FINSTRUCTURE', 'FIN')

    def parse_record_body(self, name):
        """The fields of a record, up to FINENREGISTREMENT, FINSTRUCTURE,
        FIN ENREGISTREMENT or FIN; one field a line or several joined by « ; »,
        also all on the line of the record."""
        fields = []
        while True:
            self.skip_seps()
            if self.at_record_end():
                t = self.adv()
                if t.key == 'FIN' and self.is_kw('ENREGISTREMENT', 'STRUCTURE'):
                    self.adv()
                break
            if self.t.k != 'id' or self.t.key == "D'":
                self.err("FINENREGISTREMENT attendu pour fermer l'enregistrement %s, "
                         "trouvé « %s »" % (name.v, self.t.v))
            names = [self.adv()]
            while self.is_op(','):
                self.adv()
                if self.t.k != 'id':
                    self.err('nom de champ attendu, trouvé « %s »' % self.t.v)
                names.append(self.adv())
            if self.is_op(':'):
                self.adv()
                typ = self.parse_type(False, False)
            elif self.is_kw('EN'):
                self.adv()
                typ = self.parse_type(True, False)
            else:
                self.err('« : » attendu après le nom du champ, trouvé « %s »' % self.t.v)
            for nm in names:
                fields.append((nm, typ))
        if not fields:
            self.err("l'enregistrement %s n'a aucun champ" % name.v)
        ts = TypeSyn(fields=fields)
        ts.rname = name.v
        return ts

    def at_const_def(self):
        if not self.is_name():
            return False
        nx = self.peek()
        return nx.k == 'op' and nx.v in ('=', '<-', ':')

    def parse_const_def(self):
        name = self.adv()
        typ = None
        if self.is_op(':') and (self.is_kw(*SCALAR_WORDS, tok=self.peek()) or
                                (self.is_name(self.peek()) and
                                 self.is_op('=', '<-', tok=self.peek(2)))):
            self.adv()
            typ = self.parse_type(False, False)
            if typ.scalar is None and typ.named is None:
                self.err('une constante a un type simple')
            if not self.is_op('=', '<-'):
                self.err('« = » attendu après le type de la constante')
            self.adv()
        else:
            # NOM = valeur, NOM <- valeur, and NOM : valeur
            self.adv()
        val = self.parse_const_value()
        return N('const', name.line, name=name, typ=typ, val=val)

    def parse_const_value(self):
        t = self.t
        sign = 1
        if self.is_op('-', '+'):
            sign = -1 if t.v == '-' else 1
            self.adv()
            t = self.t
            if t.k == 'int':
                self.adv()
                return ('lit', 'INT', sign * t.v)
            if t.k == 'real':
                self.adv()
                return ('lit', 'REAL', sign * t.v)
            if self.is_name():
                self.adv()
                return ('cname', t, sign)
            self.err('nombre attendu après le signe')
        if t.k == 'int':
            self.adv()
            return ('lit', 'INT', t.v)
        if t.k == 'real':
            self.adv()
            return ('lit', 'REAL', t.v)
        if t.k == 'str':
            self.adv()
            return ('lit', 'STR', t.v)
        if t.k == 'chr':
            self.adv()
            return ('lit', 'CHAR', t.v)
        if self.is_kw('VRAI', 'FAUX'):
            self.adv()
            return ('lit', 'BOOL', t.key == 'VRAI')
        if self.is_name():
            self.adv()
            return ('cname', t, 0)
        self.err('valeur constante attendue, trouvé « %s »' % t.v)

    def at_var_decl(self):
        if not self.is_name() or self.section_len():
            return False
        nx = self.peek()
        return (nx.k == 'op' and nx.v in (',', ':', '=')) or \
            (nx.k == 'id' and nx.key in ('EN', 'EST', 'SONT', 'ET'))

    def parse_var_decl(self, vars_):
        names = [self.expect_name('nom de variable')]
        et = False
        while self.is_op(',') or self.is_kw('ET'):
            et = et or self.t.k == 'id'
            self.adv()
            names.append(self.expect_name('nom de variable'))
        if self.is_kw('EST', 'SONT'):
            self.adv()
            typ = self.parse_words_type()
        elif et:
            self.err('« est un » ou « sont des » attendu après les noms, trouvé '
                     '« %s »' % self.t.v)
        elif self.is_op(':', '='):
            # « a, b = entier » is taken for « a, b : entier »
            self.adv()
            typ = self.parse_type(False, False)
        elif self.is_kw('EN'):
            self.adv()
            typ = self.parse_type(True, False)
        else:
            self.err('« : » attendu après les noms, trouvé « %s »' % self.t.v)
        for nm in names:
            vars_.append(N('var', nm.line, name=nm, typ=typ))

    def parse_words_type(self):
        """The type of « n est un entier », « u, v sont des nombres réels »."""
        if not self.is_kw('UN', 'UNE', 'DES'):
            self.err('« un », « une » ou « des » attendu, trouvé « %s »' % self.t.v)
        self.adv()
        t = self.t
        if self.is_kw('NOMBRE', 'NOMBRES'):
            self.adv()
            s = 'REAL'
            if self.is_kw('REEL', 'REELS'):
                self.adv()
            elif self.is_kw('ENTIER', 'ENTIERS'):
                self.adv()
                s = 'INT'
                if self.is_kw('NATUREL', 'NATURELS', 'RELATIF', 'RELATIFS'):
                    self.adv()
            return TypeSyn(scalar=s)
        if self.is_kw('ENTIER', 'ENTIERS'):
            self.adv()
            if self.is_kw('NATUREL', 'NATURELS', 'RELATIF', 'RELATIFS'):
                self.adv()
            return TypeSyn(scalar='INT')
        if t.k == 'id' and t.key in SCALAR_WORDS:
            return self.parse_type(False, False)
        self.err('type attendu après « est un » ou « sont des » (entier, réel, '
                 'booléen, caractère, chaîne), trouvé « %s »' % t.v)

    def parse_tableau_decl(self, vars_):
        self.adv()   # TABLEAU
        items = []
        while True:
            nm = self.expect_name('nom du tableau')
            if self.is_op('['):
                self.adv()
                dims = self.parse_dims(']', False)
                while dims and self.is_op('['):
                    self.adv()
                    more = self.parse_dims(']', False)
                    if not more:
                        self.err('bornes du tableau attendues')
                    dims += more
                items.append((nm, dims, False))
            elif self.is_op('('):
                self.adv()
                dims = self.parse_dims(')', True)
                items.append((nm, dims, True))
            else:
                self.err('bornes du tableau attendues après %s' % nm.v)
            if self.is_op(','):
                self.adv()
                continue
            break
        en = False
        if self.is_op(':'):
            self.adv()
        elif self.is_kw('EN'):
            self.adv()
            en = True
        elif self.is_kw('DE', "D'"):
            self.adv()
        else:
            self.err('type des cases attendu, trouvé « %s »' % self.t.v)
        elem = self.parse_type(en, False)
        if elem.scalar is None and elem.named is None:
            self.err('les cases d\'un tableau ont un type simple')
        el = elem.scalar if elem.named is None else elem
        for nm, dims, paren in items:
            if dims == []:
                typ = TypeSyn(elem=el, dims=None, paren=paren, sizeless=True)
            else:
                typ = TypeSyn(elem=el, dims=dims, paren=paren)
            vars_.append(N('var', nm.line, name=nm, typ=typ))

    def parse_bound(self):
        t = self.t
        sign = 1
        if self.is_op('-', '+'):
            sign = -1 if t.v == '-' else 1
            self.adv()
            t = self.t
        if t.k == 'int':
            self.adv()
            return ('int', sign * t.v, t)
        if self.is_name():
            self.adv()
            return ('name', t, sign)
        self.err('borne du tableau attendue, trouvé « %s »' % t.v)

    def parse_dims(self, close, paren):
        dims = []
        if self.is_op(close):
            self.adv()
            return dims
        while True:
            a = self.parse_bound()
            if self.is_op('..'):
                self.adv()
                b = self.parse_bound()
                dims.append((a, b))
            else:
                dims.append((('int', 0 if paren else 1, None), a))
            if self.is_op(','):
                self.adv()
                continue
            break
        self.expect_op(close)
        return dims

    def parse_type(self, en, param):
        t = self.t
        if t.k != 'id':
            self.err('type attendu, trouvé « %s »' % t.v)
        k = t.key
        if k in SCALAR_WORDS:
            self.adv()
            s = SCALAR_WORDS[k]
            if s == 'CHAR' and en:
                s = 'STR'
            if s == 'STR':
                if self.is_kw('DE') and self.is_kw('CARACTERE', 'CARACTERES',
                                                   tok=self.peek()):
                    self.adv()
                    self.adv()
                if self.is_op('['):
                    self.adv()
                    if self.t.k != 'int':
                        self.err('longueur de la chaîne attendue')
                    self.adv()
                    self.expect_op(']')
            return TypeSyn(scalar=s)
        if k == 'TABLEAU':
            self.adv()
            dims = None
            if self.is_op('['):
                self.adv()
                dims = self.parse_dims(']', False)
                while dims and self.is_op('['):
                    self.adv()
                    more = self.parse_dims(']', False)
                    if not more:
                        self.err('bornes du tableau attendues')
                    dims += more
                if dims == []:
                    dims = None
            if self.is_kw('DE', "D'"):
                self.adv()
            else:
                self.err('DE attendu avant le type des cases, trouvé « %s »'
                         % self.t.v)
            elem = self.parse_type(en, False)
            if elem.scalar is None and elem.named is None:
                self.err("les cases d'un tableau ont un type simple")
            if dims is None and not param:
                self.err('un tableau se déclare avec ses bornes')
            return TypeSyn(elem=elem.scalar if elem.named is None else elem,
                           dims=dims)
        if self.is_name():
            # the name of a type of a TYPE section
            self.adv()
            return TypeSyn(named=t)
        self.err('type attendu, trouvé « %s »' % t.v)

    # -- modules
    def parse_module(self):
        head = self.adv()
        is_func = head.key == 'FONCTION'
        what = 'fonction' if is_func else 'procédure'
        name = self.expect_name('nom de la %s' % what)
        params = []
        if self.is_op('('):
            self.adv()
            params = self.parse_params()
        rtype = None
        if is_func:
            if self.is_op(':'):
                self.adv()
                rtype = self.parse_type(False, False)
            elif self.is_kw('EN'):
                self.adv()
                rtype = self.parse_type(True, False)
            else:
                self.err('« : » et le type du résultat attendus, trouvé « %s »'
                         % self.t.v)
            if rtype.scalar is None and rtype.named is None:
                self.err("une fonction rend une valeur de type simple")
        self.end_line()
        consts, vars_, types = [], [], []
        self.parse_decls(consts, vars_, types, [False])
        self.skip_seps()
        has_debut = self.is_kw('DEBUT')
        if has_debut:
            self.adv()
        body = self.parse_block()
        t = self.t
        closed = False      # by FINFONCTION, FIN FONCTION...
        if self.is_kw('FIN'):
            self.adv()
            if self.is_kw('FONCTION', 'PROCEDURE'):
                if (self.t.key == 'FONCTION') != is_func:
                    self.err('FIN %s attendu' % ('FONCTION' if is_func else
                                                 'PROCEDURE'))
                self.adv()
                closed = True
            elif self.is_kw('ALGORITHME', 'SI', 'POUR', 'TANTQUE', 'TQ',
                            'SELON', 'TANT'):
                self.err('FIN de la %s attendu' % what)
        elif self.is_kw('FINFONCTION', 'FINPROCEDURE'):
            if (t.key == 'FINFONCTION') != is_func:
                self.err('%s attendu, trouvé %s'
                         % ('FIN ou FINFONCTION' if is_func else
                            'FIN ou FINPROCEDURE', t.v))
            self.adv()
            closed = True
        else:
            self.err('FIN attendu pour fermer la %s, trouvé « %s »' % (what, t.v))
        if not has_debut and not closed:
            self.err('DEBUT attendu pour commencer les instructions de la %s '
                     '(ou %s pour la fermer)'
                     % (what, 'FINFONCTION' if is_func else 'FINPROCEDURE'), t)
        if self.is_op('.'):
            self.adv()
        self.end_line()
        return N('module', head.line, name=name, is_func=is_func,
                 params=params, rtype=rtype, consts=consts, vars=vars_,
                 types=types, body=body)

    def parse_params(self):
        params = []
        if self.is_op(')'):
            self.adv()
            return params
        while True:
            self.skip_nl()
            byref = False
            t = self.t
            if self.is_kw('VAR'):
                byref = True
                self.adv()
            elif t.k == 'id' and t.key == 'E' and self.is_op('/', tok=self.peek()) \
                    and self.is_kw('S', tok=self.peek(2)):
                byref = True
                self.adv()
                self.adv()
                self.adv()
            elif t.k == 'id' and t.key in ('E', 'S') and self.is_name(self.peek()):
                byref = t.key == 'S'
                self.adv()
            names = [self.expect_name('nom de paramètre')]
            while self.is_op(','):
                self.adv()
                names.append(self.expect_name('nom de paramètre'))
            if self.is_op(':'):
                self.adv()
                typ = self.parse_type(False, True)
            elif self.is_kw('EN'):
                self.adv()
                typ = self.parse_type(True, True)
            else:
                self.err('« : » et le type du paramètre attendus, trouvé « %s »'
                         % self.t.v)
            for nm in names:
                params.append(N('param', nm.line, name=nm, typ=typ, byref=byref))
            self.skip_nl()
            if self.is_op(';', ','):
                self.adv()
                continue
            self.expect_op(')')
            return params

    # -- statements
    def at_block_end(self):
        t = self.t
        if t.k == 'eof':
            return True
        if t.k == 'id':
            if t.key in END_WORDS:
                return True
            if t.key in ('DEBUT', 'PROCEDURE', 'FONCTION', 'ALGORITHME'):
                return True
            nx = self.peek()
            if nx.k == 'id' and nx.key == 'SUIVANT' and self.is_name():
                return True
            if t.key == 'CAS' and not (nx.k == 'op' and nx.v in ('<-', ':=', '[', '(', '=')):
                return True
            if self.is_name() and nx.k == 'op' and nx.v in (':', ','):
                return True
            if t.key in ('VRAI', 'FAUX'):
                return True
            return False
        if t.k in ('int', 'real', 'str', 'chr'):
            return True
        if t.k == 'op' and t.v in ('-', '+') and self.peek().k in ('int', 'real'):
            return True
        return False

    def at_end_word(self):
        t = self.t
        return t.k == 'id' and (t.key in END_WORDS or
                                self.is_kw('SUIVANT', tok=self.peek()))

    def parse_block(self, main=False):
        stmts = []
        while True:
            self.skip_seps()
            if main:
                n = self.section_len()
                if n:
                    for _ in range(n):
                        self.adv()
                    continue
            if self.at_block_end():
                return stmts
            stmts.append(self.parse_stmt())
            if self.at_eos():
                continue
            if self.at_block_end():
                continue
            self.err("fin de l'instruction attendue, trouvé « %s »" % self.t.v)

    def parse_body(self):
        """In Pascal's blocks, what an ALORS, a SINON or a FAIRE takes: one
        statement, or DEBUT ... FIN."""
        self.skip_nl()
        if self.is_kw('DEBUT'):
            d = self.adv()
            body = self.parse_block()
            if not self.is_kw('FIN'):
                self.err('FIN attendu pour fermer le DEBUT de la ligne %d, trouvé '
                         '« %s »' % (d.line, self.t.v))
            self.adv()
            return body
        if self.at_block_end() or self.t.k != 'id':
            self.err('instruction attendue, trouvé « %s »' % self.t.v)
        return [self.parse_stmt()]

    def at_prend(self):
        return self.is_kw('PREND') and self.is_kw('LA', tok=self.peek()) and \
            self.is_kw('VALEUR', tok=self.peek(2))

    def is_assign(self):
        """At « <- », « := » or « prend la valeur », which it passes."""
        if self.is_op('<-', ':='):
            self.adv()
            return True
        if self.at_prend():
            self.adv()
            self.adv()
            self.adv()
            return True
        return False

    def parse_stmt(self):
        t = self.t
        if t.k != 'id':
            self.err('instruction attendue, trouvé « %s »' % t.v)
        k = t.key
        nx = self.peek()
        if k == 'SI':
            return self.parse_si()
        if k == 'POUR':
            return self.parse_pour()
        if k == 'TANTQUE' or (k == 'TANT' and self.is_kw('QUE', tok=nx)):
            return self.parse_tantque()
        if k == 'REPETER':
            return self.parse_repeter()
        if k == 'SELON':
            return self.parse_selon()
        if k in READ_WORDS and k in self.reserved:
            return self.parse_lire()
        if k in WRITE_WORDS and k in self.reserved:
            return self.parse_ecrire()
        if k in RETURN_WORDS:
            self.adv()
            e = None
            if not self.at_eos() and not self.at_end_word():
                e = self.parse_expr()
            return N('return', t.line, expr=e)
        if k == 'APPELER' and self.is_name(nx):
            self.adv()
            nm = self.adv()
            args = []
            if self.is_op('('):
                self.adv()
                args = self.parse_args(')')
            return N('call', t.line, name=nm, args=args)
        if k == 'REDIM' and self.is_name(nx):
            self.adv()
            nm = self.adv()
            if self.is_op('('):
                self.adv()
                e = self.parse_expr()
                self.expect_op(')')
            elif self.is_op('['):
                self.adv()
                e = self.parse_expr()
                self.expect_op(']')
            else:
                self.err('« ( » attendu après REDIM %s' % nm.v)
            return N('redim', t.line, name=nm, expr=e)
        if not self.is_name():
            self.err('instruction attendue, trouvé %s' % t.v)
        # assignment or procedure call
        nm = self.adv()
        if self.is_assign():
            e = self.parse_expr()
            return N('assign', t.line, target=('name', nm), expr=e)
        if self.is_op('='):
            self.err('« <- » attendu pour donner une valeur (« = » compare '
                     'deux valeurs)')
        if self.is_op('.') and self.peek().k == 'id':
            target = self.parse_postfix(('name', nm))
            if self.is_assign():
                e = self.parse_expr()
                return N('assign', t.line, target=target, expr=e)
            self.err('« <- » attendu, trouvé « %s »' % self.t.v)
        if self.is_op('['):
            target = self.parse_index_suffix(('name', nm))
            if self.is_assign():
                e = self.parse_expr()
                return N('assign', t.line, target=target, expr=e)
            if self.is_op('='):
                self.err('« <- » attendu pour donner une valeur')
            self.err('« <- » attendu, trouvé « %s »' % self.t.v)
        if self.is_op('('):
            self.adv()
            args = self.parse_args(')')
            if self.is_op('[') or (self.is_op('.') and self.peek().k == 'id'):
                target = self.parse_index_suffix(('call', nm, args)) if self.is_op('[') \
                    else self.parse_postfix(('call', nm, args))
                if self.is_assign():
                    e = self.parse_expr()
                    return N('assign', t.line, target=target, expr=e)
                self.err('« <- » attendu, trouvé « %s »' % self.t.v)
            if self.is_assign():
                e = self.parse_expr()
                return N('assign', t.line, target=('call', nm, args), expr=e)
            if self.is_op('='):
                self.err('« <- » attendu pour donner une valeur')
            return N('call', t.line, name=nm, args=args)
        return N('call', t.line, name=nm, args=[])

    def parse_args(self, close):
        args = []
        if self.is_op(close):
            self.adv()
            return args
        while True:
            args.append(self.parse_expr())
            if self.is_op(','):
                self.adv()
                continue
            self.expect_op(close)
            return args

    def at_sinonsi(self):
        e = self.t
        return self.is_kw('SINONSI') or (self.is_kw('SINON') and
                                         self.is_kw('SI', tok=self.peek()) and
                                         self.peek().line == e.line)

    def parse_si(self):
        t = self.adv()
        branches = []
        cond = self.parse_expr()
        self.skip_nl()
        self.expect_kw('ALORS')
        if self.pascal:
            return self.parse_si_pascal(t, cond)
        body = self.parse_block()
        branches.append((cond, t.line, 'SI', body))
        else_body = None
        while True:
            e = self.t
            if self.at_sinonsi():
                self.adv()
                if e.key != 'SINONSI':
                    self.adv()
                cond = self.parse_expr()
                self.skip_nl()
                self.expect_kw('ALORS')
                body = self.parse_block()
                branches.append((cond, e.line, 'SINONSI', body))
                continue
            if self.is_kw('SINON', 'AUTREMENT'):
                if else_body is not None:
                    self.err('un seul SINON par SI')
                self.adv()
                else_body = self.parse_block()
                continue
            if self.is_kw('FINSI', 'FSI'):
                self.adv()
                break
            if self.is_kw('FIN') and self.is_kw('SI', tok=self.peek()):
                self.adv()
                self.adv()
                break
            self.err('FINSI attendu pour fermer le SI de la ligne %d, trouvé « %s »'
                     % (t.line, e.v))
        return N('si', t.line, branches=branches, else_body=else_body)

    def parse_si_pascal(self, t, cond):
        branches = [(cond, t.line, 'SI', self.parse_body())]
        else_body = None
        while True:
            back = self.p
            self.skip_seps()        # SINON may follow a « ; »
            e = self.t
            if self.at_sinonsi():
                self.adv()
                if e.key != 'SINONSI':
                    self.adv()
                cond = self.parse_expr()
                self.skip_nl()
                self.expect_kw('ALORS')
                branches.append((cond, e.line, 'SINONSI', self.parse_body()))
                continue
            if self.is_kw('SINON', 'AUTREMENT'):
                self.adv()
                else_body = self.parse_body()
                break
            self.seek(back)
            break
        return N('si', t.line, branches=branches, else_body=else_body)

    def parse_pour(self):
        t = self.adv()
        var = self.expect_name('variable de la boucle')
        if self.is_op('<-', '=', ':='):
            self.adv()
        elif self.is_kw('DE'):
            self.adv()
        elif self.is_kw('ALLANT') and self.is_kw('DE', tok=self.peek()):
            self.adv()
            self.adv()
        else:
            self.err('« <- » attendu après la variable du POUR')
        start = self.parse_expr()
        if self.is_kw('A'):
            self.adv()
        elif self.is_kw("JUSQU'") and self.is_kw('A', tok=self.peek()):
            self.adv()
            self.adv()
        elif self.is_kw('JUSQUA'):
            self.adv()
        else:
            self.err('A attendu avant la valeur de fin du POUR, trouvé « %s »'
                     % self.t.v)
        end = self.parse_expr()
        step = None
        if self.is_kw('PAS'):
            self.adv()
            nx = self.peek()
            if self.is_kw('DE') and nx.k not in ('nl', 'eof') and \
                    not self.is_kw('FAIRE', tok=nx) and not self.is_op(';', tok=nx):
                self.adv()
            step = self.parse_expr()
        if self.is_kw('FAIRE'):
            self.adv()
        if self.pascal:
            body = self.parse_body()
            return N('pour', t.line, var=var, start=start, end=end, step=step,
                     body=body)
        body = self.parse_block()
        if self.is_kw('FINPOUR', 'FPOUR'):
            self.adv()
        elif self.is_kw('FIN') and self.is_kw('POUR', tok=self.peek()):
            self.adv()
            self.adv()
        elif self.t.k == 'id' and self.is_kw('SUIVANT', tok=self.peek()):
            if self.t.v.lower() != var.v.lower():
                self.err('%s SUIVANT attendu pour fermer le POUR de %s'
                         % (var.v, var.v))
            self.adv()
            self.adv()
        else:
            self.err('FINPOUR attendu pour fermer le POUR de la ligne %d, '
                     'trouvé « %s »' % (t.line, self.t.v))
        return N('pour', t.line, var=var, start=start, end=end, step=step,
                 body=body)

    def parse_tantque(self):
        t = self.adv()
        if t.key == 'TANT':
            self.adv()
        cond = self.parse_expr()
        if self.is_kw('FAIRE'):
            self.adv()
        if self.pascal:
            return N('tantque', t.line, cond=cond, body=self.parse_body())
        body = self.parse_block()
        if self.is_kw('FINTANTQUE', 'FTANTQUE', 'FINTQ', 'FTQ'):
            self.adv()
        elif self.is_kw('FIN') and self.is_kw('TANTQUE', 'TQ', tok=self.peek()):
            self.adv()
            self.adv()
        elif self.is_kw('FIN') and self.is_kw('TANT', tok=self.peek()) and \
                self.is_kw('QUE', tok=self.peek(2)):
            self.adv()
            self.adv()
            self.adv()
        else:
            self.err('FINTANTQUE attendu pour fermer le TANTQUE de la ligne %d, '
                     'trouvé « %s »' % (t.line, self.t.v))
        return N('tantque', t.line, cond=cond, body=body)

    def parse_repeter(self):
        t = self.adv()
        body = self.parse_block()
        u = self.t
        if self.is_kw('JUSQUA'):
            self.adv()
        elif self.is_kw("JUSQU'") and self.is_kw('A', tok=self.peek()):
            self.adv()
            self.adv()
        else:
            self.err('JUSQUA attendu pour fermer le REPETER de la ligne %d, '
                     'trouvé « %s »' % (t.line, u.v))
        if self.is_kw('CE') and self.is_kw('QUE', tok=self.peek()):
            self.adv()
            self.adv()
        cond = self.parse_expr()
        return N('repeter', t.line, body=body, cond=cond, until_line=u.line)

    def parse_selon(self):
        t = self.adv()
        sel = self.parse_expr()
        if self.is_kw('FAIRE'):
            self.adv()
        if self.t.k not in ('nl', 'eof'):
            self.err('fin de ligne attendue après la valeur du SELON, trouvé « %s »'
                     % self.t.v)
        cases = []
        default = None
        while True:
            self.skip_seps()
            c = self.t
            if self.is_kw('FINSELON'):
                self.adv()
                break
            if self.is_kw('FIN') and self.is_kw('SELON', tok=self.peek()):
                self.adv()
                self.adv()
                break
            if self.is_kw('SINON', 'AUTREMENT'):
                if default is not None:
                    self.err('un seul SINON par SELON')
                self.adv()
                if self.is_op(':'):
                    self.adv()
                default = self.parse_block()
                continue
            if default is not None:
                self.err('FINSELON attendu après le SINON du SELON')
            if self.is_kw('CAS'):
                self.adv()
            if self.t.k == 'eof' or (self.t.k == 'id' and self.t.key in END_WORDS):
                self.err('FINSELON attendu pour fermer le SELON de la ligne %d, '
                         'trouvé « %s »' % (t.line, self.t.v))
            vals = [self.parse_const_value()]
            while self.is_op(','):
                self.adv()
                vals.append(self.parse_const_value())
            if not self.is_op(':'):
                self.err('cas du SELON attendu (une valeur suivie de « : »), '
                         'trouvé « %s »' % self.t.v)
            self.adv()
            body = self.parse_block()
            cases.append((vals, c.line, body))
        return N('selon', t.line, sel=sel, cases=cases, default=default)

    def parse_lire(self):
        t = self.adv()
        targets = []
        if self.is_op('('):
            self.adv()
            while True:
                targets.append(self.parse_lvalue())
                if self.is_op(','):
                    self.adv()
                    continue
                self.expect_op(')')
                break
        else:
            while True:
                targets.append(self.parse_lvalue())
                if self.is_op(','):
                    self.adv()
                    continue
                break
        return N('lire', t.line, targets=targets)

    def parse_lvalue(self):
        if not self.is_name():
            self.err('LIRE range la valeur lue dans une variable ou une case '
                     'de tableau, trouvé « %s »' % self.t.v)
        nm = self.adv()
        if self.is_op('['):
            return self.parse_index_suffix(('name', nm))
        if self.is_op('('):
            self.adv()
            args = self.parse_args(')')
            return self.parse_postfix(('call', nm, args))
        return self.parse_postfix(('name', nm))

    def parse_ecrire(self):
        t = self.adv()
        args = []
        if self.is_op('('):
            self.adv()
            args = self.parse_args(')')
        elif not self.at_eos() and not self.at_end_word():
            while True:
                args.append(self.parse_expr())
                if self.is_op(','):
                    self.adv()
                    continue
                break
        return N('ecrire', t.line, args=args, word=t.key)

    # -- expressions
    def parse_expr(self):
        return self.parse_or()

    def parse_or(self):
        a = self.parse_and()
        while self.is_kw('OU'):
            t = self.adv()
            b = self.parse_and()
            a = ('bin', 'OU', a, b, t)
        return a

    def parse_and(self):
        a = self.parse_not()
        while self.is_kw('ET'):
            t = self.adv()
            b = self.parse_not()
            a = ('bin', 'ET', a, b, t)
        return a

    def parse_not(self):
        if self.is_kw('NON'):
            t = self.adv()
            return ('un', 'NON', self.parse_not(), t)
        return self.parse_cmp()

    def parse_cmp(self):
        a = self.parse_add()
        if self.is_op('==', '!='):
            self.err("l'égalité s'écrit « = »" if self.t.v == '==' else
                     "« différent de » s'écrit « <> »")
        if self.is_op('=', '<>', '<', '<=', '>', '>='):
            t = self.adv()
            b = self.parse_add()
            a = ('bin', t.v, a, b, t)
            if self.is_op('=', '<>', '<', '<=', '>', '>='):
                self.err("les comparaisons ne s'enchaînent pas : écrivez "
                         "a < b ET b < c")
            if self.is_op('==', '!='):
                self.err("l'égalité s'écrit « = »")
        return a

    def parse_add(self):
        a = self.parse_mul()
        while self.is_op('+', '-', '&'):
            t = self.adv()
            b = self.parse_mul()
            a = ('bin', t.v, a, b, t)
        return a

    def parse_mul(self):
        a = self.parse_unary()
        while self.is_op('*', '/', 'MOD') or self.is_kw('DIV', 'MOD'):
            t = self.adv()
            b = self.parse_unary()
            a = ('bin', t.v if t.k == 'op' else t.key, a, b, t)
        return a

    def parse_unary(self):
        if self.is_op('-', '+'):
            t = self.adv()
            e = self.parse_unary()
            return ('un', t.v, e, t)
        return self.parse_pow()

    def parse_pow(self):
        a = self.parse_primary()
        if self.is_op('^', '**'):
            t = self.adv()
            b = self.parse_pow_rhs()
            return ('bin', '^', a, b, t)
        return a

    def parse_pow_rhs(self):
        if self.is_op('-', '+'):
            t = self.adv()
            return ('un', t.v, self.parse_pow_rhs(), t)
        return self.parse_pow()

    def parse_primary(self):
        t = self.t
        if t.k == 'int':
            self.adv()
            if t.v > MAXI:
                self.err("ce nombre sort des limites d'un ENTIER")
            return ('lit', 'INT', t.v)
        if t.k == 'real':
            self.adv()
            return ('lit', 'REAL', t.v)
        if t.k == 'str':
            self.adv()
            e = ('lit', 'STR', t.v)
            if self.is_op('['):
                # a character of a text written as is: "aeiouy"[i]
                e = self.parse_index_suffix(e)
            return e
        if t.k == 'chr':
            self.adv()
            return ('lit', 'CHAR', t.v)
        if self.is_op('('):
            self.adv()
            e = self.parse_expr()
            self.expect_op(')')
            return e
        if self.is_op('['):
            # the values of a whole array: t <- [3, 8, 1, 9]
            self.adv()
            return ('list', self.parse_args(']'), t)
        if self.is_kw('VRAI', 'FAUX'):
            self.adv()
            return ('lit', 'BOOL', t.key == 'VRAI')
        if self.is_kw('ENTIER', 'REEL', 'CHAINE') and self.is_op('(', tok=self.peek()):
            # the conversions ENTIER(s), REEL(s), CHAINE(x)
            self.adv()
            self.adv()
            e = ('call', t, self.parse_args(')'))
            if self.is_op('['):
                e = self.parse_index_suffix(e)
            return e
        if self.is_name():
            self.adv()
            if self.is_op('('):
                self.adv()
                args = self.parse_args(')')
                e = ('call', t, args)
            else:
                e = ('name', t)
            if self.is_op('['):
                e = self.parse_index_suffix(e)
            return self.parse_postfix(e)
        self.err('expression attendue, trouvé « %s »' % t.v)

    def parse_postfix(self, e):
        """The fields and cells after a name, a cell or a call: e.nom,
        promo[i].note, d.debut.jour, promo[i].notes[j], Milieu(a, b).x."""
        while True:
            if self.is_op('.') and self.peek().k == 'id':
                self.adv()
                e = ('field', e, self.adv())
            elif self.is_op('[') and e[0] == 'field':
                e = self.parse_index_suffix(e, False)
            else:
                return e

    def parse_index_suffix(self, base, more=True):
        if more:
            return self.parse_postfix(self.parse_index_suffix(base, False))
        groups = []
        while self.is_op('['):
            self.adv()
            g = [self.parse_expr()]
            while self.is_op(','):
                self.adv()
                g.append(self.parse_expr())
            self.expect_op(']')
            groups.append(g)
        return ('idx', base, groups)


# ---------------------------------------------------------------------------
# Values as the algorithm writes them

def fmt_real(x):
    if x == 0:
        return '0'
    a = -x if x < 0 else x
    if a >= 1e15 or a < 1e-6:
        m, e = ('%.6E' % x).split('E')
        if '.' in m:
            m = m.rstrip('0').rstrip('.')
        return '%sE%d' % (m, int(e))
    if a < 1e-4:
        e = int(('%.2e' % a).split('e')[1])
        s = '%.*f' % (2 - e, x)
    else:
        s = '%.6f' % x
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    if s == '-0':
        s = '0'
    return s


def text_of(typ):
    """The function that turns a value of typ into the text ECRIRE writes."""
    if typ == 'INT':
        return str
    if typ == 'REAL':
        return fmt_real
    if typ == 'BOOL':
        return lambda v: 'VRAI' if v else 'FAUX'
    return None     # CHAR, STR: the value itself


def shown(v, typ):
    """A value as the trace and the data file show it."""
    if v is None:
        return '?'
    if typ == 'INT':
        return str(v)
    if typ == 'REAL':
        return fmt_real(v)
    if typ == 'BOOL':
        return 'VRAI' if v else 'FAUX'
    if typ == 'CHAR':
        return "'" + v + "'"
    if typ == 'STR':
        return '"' + v + '"'
    return '?'


def shown_arr(a, elem):
    if a.nd == 2:
        return '[tableau %d x %d]' % (a.hi - a.lo + 1, a.hi2 - a.lo2 + 1)
    d = a.data
    if not d:
        return '[]'
    pieces = [shown(v, elem) for v in d[:8]]
    if len(d) > 8:
        pieces.append('...')
    return '[' + ', '.join(pieces) + ']'


# ---------------------------------------------------------------------------
# Types and symbols

class ArrT:
    """An array type: element type, bounds (None: taken from the argument),
    number of dimensions; sizeless arrays get their cells from REDIM."""

    def __init__(self, elem, dims, nd, sizeless=False, paren=False):
        self.elem = elem
        self.dims = dims
        self.nd = nd
        self.sizeless = sizeless
        self.paren = paren

    def fixed(self):
        return self.dims is not None and not self.sizeless

    def __str__(self):
        if self.dims is None:
            return 'TABLEAU DE %s' % TYPE_NAMES[self.elem]
        return 'TABLEAU[%s] DE %s' % (', '.join('%d..%d' % d for d in self.dims),
                                      tname(self.elem))


class RecT:
    """A record type: its name and its fields (spelling, type) in their order;
    a field is a scalar, an array of fixed size or another record."""

    def __init__(self, name, fields):
        self.name = name
        self.fields = fields
        self.index = {f.lower(): i for i, (f, _) in enumerate(fields)}
        self._leaves = None

    def leaves(self):
        """The simple fields and the array fields, nested records opened, in
        the order of the fields: (path of field numbers, « .dep.jour », type)."""
        if self._leaves is None:
            out = []
            for i, (f, t) in enumerate(self.fields):
                if isinstance(t, RecT):
                    for path, suf, lt in t.leaves():
                        out.append(((i,) + path, '.' + f + suf, lt))
                else:
                    out.append(((i,), '.' + f, t))
            self._leaves = out
        return self._leaves

    def has_array(self):
        return any(isinstance(lt, ArrT) for _, _, lt in self.leaves())

    def __str__(self):
        return self.name


def new_rec(rt):
    return [new_arr(t) if isinstance(t, ArrT) else new_rec(t) if isinstance(t, RecT)
            else None for _, t in rt.fields]


def deep(v):
    """A copy of a record's value (its arrays and records copied too)."""
    if isinstance(v, list):
        return [deep(x) for x in v]
    if isinstance(v, Arr):
        return v.copy()
    return v


def leaf_of(rec, path):
    for i in path:
        rec = rec[i]
    return rec


def new_val(t):
    return new_rec(t) if isinstance(t, RecT) else new_arr(t)


def tname(t):
    if isinstance(t, (ArrT, RecT)):
        return str(t)
    return TYPE_NAMES.get(t, str(t))


def numeric(t):
    return t == 'INT' or t == 'REAL'


def texty(t):
    return t == 'STR' or t == 'CHAR'


class Sym:
    def __init__(self, kind, name, typ, slot=None, glob=False, byref=False,
                 value=None):
        self.kind = kind        # var const param result
        self.name = name        # the spelling of its declaration
        self.typ = typ
        self.slot = slot
        self.glob = glob
        self.byref = byref
        self.value = value
        self.typed = False


class Arr:
    __slots__ = ('nd', 'lo', 'hi', 'lo2', 'hi2', 'w', 'data', 'pins')

    def __init__(self, nd, lo, hi, lo2=1, hi2=0, data=None):
        self.nd = nd
        self.lo = lo
        self.hi = hi
        self.lo2 = lo2
        self.hi2 = hi2
        self.w = hi2 - lo2 + 1
        self.data = data
        self.pins = 0

    def copy(self):
        d = self.data
        if d and isinstance(d[0], list):
            d = [deep(x) for x in d]
        return Arr(self.nd, self.lo, self.hi, self.lo2, self.hi2,
                   None if d is None else list(d))

    def names(self, name):
        """The cell names, in row-major order."""
        if self.nd == 1:
            return ['%s[%d]' % (name, i) for i in range(self.lo, self.hi + 1)]
        return ['%s[%d, %d]' % (name, i, j) for i in range(self.lo, self.hi + 1)
                for j in range(self.lo2, self.hi2 + 1)]


def new_cells(elem, n):
    if isinstance(elem, RecT):
        return [new_rec(elem) for _ in range(n)]
    return [None] * n


def new_arr(t):
    if t.sizeless:
        return Arr(1, 0, -1)
    if t.nd == 1:
        (lo, hi), = t.dims
        return Arr(1, lo, hi, data=new_cells(t.elem, max(0, hi - lo + 1)))
    (lo, hi), (lo2, hi2) = t.dims
    return Arr(2, lo, hi, lo2, hi2,
               data=new_cells(t.elem, max(0, (hi - lo + 1) * (hi2 - lo2 + 1))))


def cell_names(a, name):
    """The names of the cells of a, « t[2] », « t[1, 3] », in row-major order."""
    return a.names(name)


def rec_arr_shown(a, path, lt):
    """A field of every cell of an array of records, as the entry line of a
    module shows it."""
    if a.nd == 2:
        return '[tableau %d x %d]' % (a.hi - a.lo + 1, a.hi2 - a.lo2 + 1)
    if isinstance(lt, ArrT):
        (lo, hi), = lt.dims
        return '[tableau %d x %d]' % (a.hi - a.lo + 1, hi - lo + 1)
    d = a.data
    if not d:
        return '[]'
    pieces = [shown(leaf_of(c, path), lt) for c in d[:8]]
    if len(d) > 8:
        pieces.append('...')
    return '[' + ', '.join(pieces) + ']'


class Module:
    def __init__(self, node):
        self.node = node
        self.name = node.name.v
        self.line = node.line
        self.is_func = node.is_func
        self.params = []        # Syms
        self.rtype = None
        self.nslots = 1
        self.local_arrays = []  # (slot, ArrT)
        self.body = None
        self.scope = {}
        self.has_result = False


# the names of each built-in function (accents left out), and its arguments:
# how many, or at least how many (negative)
BUILTINS = {
    'ABS': 'ABS', 'RACINE': 'RACINE', 'RACINECARREE': 'RACINE',
    'ENT': 'ENT', 'PARTIEENTIERE': 'ENT', 'ARRONDI': 'ARRONDI',
    'MIN': 'MIN', 'MAX': 'MAX',
    'LONGUEUR': 'LONGUEUR', 'NBCAR': 'LONGUEUR', 'LONG': 'LONGUEUR',
    'MAJUSCULE': 'MAJUSCULE', 'MINUSCULE': 'MINUSCULE',
    'SOUSCHAINE': 'SOUSCHAINE', 'EXTRAIRE': 'SOUSCHAINE', 'MILIEU': 'SOUSCHAINE',
    'GAUCHE': 'GAUCHE', 'DROITE': 'DROITE',
    'CONCAT': 'CONCAT', 'CONCATENER': 'CONCAT',
    'POSITION': 'POSITION', 'CHERCHER': 'POSITION', 'TROUVE': 'POSITION',
    'POS': 'POS',
    'ORD': 'ORD', 'ASC': 'ORD', 'CHR': 'CHR', 'CAR': 'CHR',
    'ENTIER': 'ENTIER', 'CONVENTIER': 'ENTIER',
    'REEL': 'REEL', 'CNUM': 'REEL', 'CONVNUM': 'REEL', 'VALEUR': 'REEL',
    'CHAINE': 'CHAINE', 'CCAR': 'CHAINE', 'CONVCHAINE': 'CHAINE',
    'ALEA': 'ALEA', 'HASARD': 'HASARD', 'ALEATOIRE': 'ALEATOIRE'}
BUILTIN_ARITY = {
    'ABS': 1, 'RACINE': 1, 'ENT': 1, 'ARRONDI': 1, 'MIN': -2, 'MAX': -2,
    'LONGUEUR': 1, 'MAJUSCULE': 1, 'MINUSCULE': 1, 'SOUSCHAINE': 3,
    'GAUCHE': 2, 'DROITE': 2, 'CONCAT': -2, 'POSITION': 2, 'POS': 2,
    'ORD': 1, 'CHR': 1, 'ENTIER': 1, 'REEL': 1, 'CHAINE': 1,
    'ALEA': 0, 'HASARD': 1, 'ALEATOIRE': 2}


def _latin(c):
    return ord(c) < 0x100 or c in '\u0152\u0153\u0178'


def _case(c, low):
    # The Latin letters, those of Latin-1 with their accents, and Œ œ Ÿ ÿ:
    # any other character stays as it is.
    d = c.lower() if low else c.upper()
    if len(d) != 1 or not _latin(c) or not _latin(d):
        return c
    back = d.upper() if low else d.lower()
    return d if back == c else c


def to_upper(s):
    """Capitals, accents included (é becomes É); a letter whose capital is
    not one letter that comes back to it stays as it is."""
    return ''.join([_case(c, False) for c in s])


def to_lower(s):
    return ''.join([_case(c, True) for c in s])


# ---------------------------------------------------------------------------
# Run-time state

class Tracer:
    def __init__(self, every, limit):
        self.lines = []
        self.sup = 0
        self.live = True
        self.cut = False
        self.every = every
        self.limit = limit
        self.more = "... Les itérations suivantes (après la %de) ne sont pas " \
                    "tracées." % limit

    def emit(self, line, text):
        if len(self.lines) >= TRACE_MAX:
            self.lines.append("%03d... Trace arrêtée ici : plus de 200 000 lignes. "
                              "L'exécution continue sans trace." % line)
            self.cut = True
            self.live = False
            return
        text = to_cp437(text)
        if len(text) > LINE_MAX:
            text = text[:LINE_MAX - 3] + '...'
        self.lines.append('%03d%s' % (line, text))

    def hush(self):
        self.sup += 1
        self.live = False

    def unhush(self):
        self.sup -= 1
        self.live = self.sup == 0 and not self.cut


M64 = (1 << 64) - 1


def seed_of(text):
    """The seed that VORTELIAN_GRAINE gives: a whole number (with its sign),
    taken modulo 2^64; anything else, or no variable, draws other values at
    each run."""
    if text is not None:
        body = text[1:] if text[:1] in ('+', '-') else text
        if body and all(c in '0123456789' for c in body) and int(body) <= M64:
            v = int(body)
            return (-v if text[0] == '-' else v) & M64
    return int.from_bytes(os.urandom(8), 'little')


class Runtime:
    def __init__(self, inp, tracer):
        self.G = []
        self.tr = tracer
        self.out = []
        self.line = None        # the line ECRIRE leaves open, if any
        self.data = []
        self.inp = inp
        self.pos = 0
        self.steps = 0
        self.depth = 0
        self.rand = seed_of(os.environ.get('VORTELIAN_GRAINE'))

    def draw(self):
        """The next 64 bits of SplitMix64."""
        self.rand = z = (self.rand + 0x9E3779B97F4A7C15) & M64
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & M64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & M64
        return z ^ (z >> 31)


def parse_input(raw, typ):
    """The value typed on a line, or None when it does not fit typ."""
    if typ == 'STR':
        return raw
    if typ == 'CHAR':
        if len(raw) == 1:
            return raw
        s = raw.strip()
        return s if len(s) == 1 else None
    s = raw.strip()
    if typ == 'BOOL':
        u = s.upper()
        if u == 'VRAI':
            return True
        if u == 'FAUX':
            return False
        return None
    if typ == 'INT':
        body = s[1:] if s[:1] in ('+', '-') else s
        if not body or any(c not in '0123456789' for c in body):
            return None
        v = int(s)
        return v if -MAXI <= v <= MAXI else None
    # REAL
    body = s[1:] if s[:1] in ('+', '-') else s
    mant, e, ex = body, '', ''
    for sep in ('e', 'E'):
        if sep in body:
            mant, ex = body.split(sep, 1)
            e = sep
            break
    mant = mant.replace(',', '.', 1)
    if mant.count('.') > 1 or not mant or mant == '.' or \
            any(c not in '0123456789.' for c in mant):
        return None
    if e:
        eb = ex[1:] if ex[:1] in ('+', '-') else ex
        if not eb or any(c not in '0123456789' for c in eb):
            return None
    try:
        v = float((s[0] if s[:1] in ('+', '-') else '') + mant + e + ex)
    except (ValueError, OverflowError):
        return None
    if v - v != 0:
        return None
    return v


def idiv(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def ipow(a, b, line):
    if b < 0:
        raise RunError('negative-exponent', line)
    if b == 0:
        return 1
    if a == 0 or a == 1:
        return a
    if a == -1:
        return -1 if b & 1 else 1
    if b > 64:
        raise RunError('overflow', line)
    v = a ** b
    if -MAXI <= v <= MAXI:
        return v
    raise RunError('overflow', line)


def rpow(a, b, line):
    try:
        v = math.pow(a, b)
    except (ValueError, OverflowError):
        raise RunError('real-range', line)
    if v - v != 0:
        raise RunError('real-range', line)
    return v


# ---------------------------------------------------------------------------
# Checking and compiling into closures

def reach(a, i, j, line):
    """The place in a.data of the cell [i] (j None) or [i, j] of a."""
    if j is None:
        if a.data is None or i < a.lo or i > a.hi:
            raise RunError('index', line)
        return i - a.lo
    if a.data is None or i < a.lo or i > a.hi or j < a.lo2 or j > a.hi2:
        raise RunError('index', line)
    return (i - a.lo) * a.w + (j - a.lo2)


class Ctx:
    def __init__(self, module=None):
        self.module = module
        self.locked = []        # POUR variables of the enclosing loops


class Compiler:
    def __init__(self, prog, rt, trace):
        self.prog = prog
        self.rt = rt
        self.trace = trace
        self.gscope = {}
        self.modules = {}
        self.gslots = 0
        self.garrays = []
        self.gtypes = {}
        self.mtypes = {}
        # an algorithm that declares no ENTIER counts with its REEL: they serve
        # as indices, counters... and must then be whole (checked at run time)
        self.numeric_only = False

    def err(self, line, msg):
        raise CompileError(line, msg)

    # -- declarations
    def const_value(self, val, scope, line):
        if val[0] == 'lit':
            return val[1], val[2]
        tok, sign = val[1], val[2]
        sym = self.lookup(tok.v, scope)
        if sym is None or sym.kind != 'const':
            self.err(tok.line, 'constante attendue, « %s » n\'en est pas une'
                     % tok.v)
        t, v = sym.typ, sym.value
        if sign:
            if not numeric(t):
                self.err(tok.line, 'un signe ne va que devant un nombre')
            v = -v if sign < 0 else v
        return t, v

    def declare_consts(self, consts, scope):
        for c in consts:
            t, v = self.const_value(c.val, scope, c.line)
            if c.typ is not None:
                want = self.make_type(c.typ, scope, c.line)
                if want == t or (want == 'REAL' and t == 'INT') or \
                        (want == 'STR' and t == 'CHAR'):
                    if want == 'REAL':
                        v = float(v)
                    t = want
                else:
                    self.err(c.line, 'la constante %s est un %s, trouvé un %s'
                             % (c.name.v, tname(want), tname(t)))
            sym = Sym('const', c.name.v, t, value=v)
            sym.typed = c.typ is not None
            self.add(scope, c.name, sym)

    def add(self, scope, tok, sym):
        key = tok.v.lower()
        if key in scope:
            self.err(tok.line, '« %s » est déjà déclaré' % tok.v)
        m = self.modules.get(key)
        if m is not None:
            self.err(tok.line, '« %s » est déjà le nom d\'une %s (ligne %d)'
                     % (tok.v, 'fonction' if m.is_func else 'procédure', m.line))
        scope[key] = sym

    def lookup(self, name, scope):
        key = name.lower()
        sym = scope.get(key)
        if sym is None and scope is not self.gscope:
            sym = self.gscope.get(key)
        return sym

    def bound(self, b, scope, allow_open):
        if b[0] == 'int':
            return b[1]
        tok, sign = b[1], b[2]
        sym = self.lookup(tok.v, scope)
        if sym is not None and sym.kind == 'const':
            if sym.typ != 'INT':
                self.err(tok.line, 'une borne de tableau est un ENTIER')
            return sym.value * (-1 if sign < 0 else 1)
        if allow_open:
            return None
        self.err(tok.line, 'les bornes d\'un tableau sont des entiers constants, '
                 '« %s » n\'est pas une constante' % tok.v)

    def named_type(self, tok, scope, line, param, seen=()):
        """The type that a name of a TYPE section stands for."""
        key = tok.v.lower()
        types = self.mtypes if scope is not self.gscope else {}
        where = scope
        d = types.get(key)
        if d is None:
            d = self.gtypes.get(key)
            where = self.gscope
        if d is None and key.endswith('s'):
            # TABLEAU[1..30] D'Etudiants: a type's plural
            key = key[:-1]
            d = types.get(key)
            where = scope
            if d is None:
                d = self.gtypes.get(key)
                where = self.gscope
        if d is None or key in seen:
            self.err(tok.line, 'type attendu, « %s » n\'est pas un type' % tok.v)
        return self.make_type(d, where, line, param, seen + (key,))

    def make_type(self, ts, scope, line, param=False, seen=()):
        if ts.named is not None:
            return self.named_type(ts.named, scope, line, param, seen)
        if ts.scalar is not None:
            return ts.scalar
        if ts.fields is not None:
            rec = getattr(ts, 'made', None)
            if rec is None:
                fields = []
                for tok, fts in ts.fields:
                    ft = self.make_type(fts, scope, tok.line, False, seen)
                    if isinstance(ft, ArrT) and (not ft.fixed() or isinstance(ft.elem, RecT)):
                        self.err(tok.line, "un champ tableau a des bornes constantes et "
                                 "des cases de type simple")
                    if tok.v.lower() in [f.lower() for f, _ in fields]:
                        self.err(tok.line, 'le champ « %s » est déjà déclaré' % tok.v)
                    fields.append((tok.v, ft))
                rec = ts.made = RecT(ts.rname, fields)
            return rec
        elem = ts.elem
        if isinstance(elem, TypeSyn):
            elem = self.make_type(elem, scope, line, False, seen)
            if isinstance(elem, ArrT):
                self.err(line, "les cases d'un tableau ont un type simple")
            if isinstance(elem, RecT) and ts.dims is not None and \
                    any(isinstance(lt, ArrT) and len(ts.dims) + lt.nd > 2
                        for _, _, lt in elem.leaves()):
                self.err(line, "un enregistrement n'a pas plus de deux dimensions "
                         "d'indices en tout")
        if ts.sizeless:
            return ArrT(elem, None, 1, sizeless=True, paren=ts.paren)
        if ts.dims is None:
            return ArrT(elem, None, 1)
        if len(ts.dims) > 2:
            self.err(line, 'un tableau a une ou deux dimensions')
        dims = []
        open_ = False
        for lo, hi in ts.dims:
            a = self.bound(lo, scope, param)
            b = self.bound(hi, scope, param)
            if a is None or b is None:
                open_ = True
            dims.append((a, b))
        if open_:
            return ArrT(elem, None, len(dims), paren=ts.paren)
        for a, b in dims:
            if b < a:
                self.err(line, 'bornes de tableau vides (%d..%d)' % (a, b))
        return ArrT(elem, dims, len(dims), paren=ts.paren)

    def declare_types(self, types, table):
        for name, ts in types:
            key = name.v.lower()
            if key in table:
                self.err(name.line, 'le type « %s » est déjà déclaré' % name.v)
            table[key] = ts

    def build(self):
        prog = self.prog
        for m in prog.modules:
            key = m.name.v.lower()
            if key in self.modules:
                self.err(m.line, 'le module « %s » est déjà déclaré' % m.name.v)
            self.modules[key] = Module(m)
        self.declare_types(prog.types, self.gtypes)
        self.declare_consts(prog.consts, self.gscope)
        for v in prog.vars:
            t = self.make_type(v.typ, self.gscope, v.line)
            sym = Sym('var', v.name.v, t, slot=self.gslots, glob=True)
            self.gslots += 1
            self.add(self.gscope, v.name, sym)
            if isinstance(t, (ArrT, RecT)):
                self.garrays.append((sym.slot, t))
        declared = [s.typ for s in self.gscope.values()
                    if s.kind == 'var' or (s.kind == 'const' and s.typed)]
        for mod in self.modules.values():
            m = mod.node
            scope = mod.scope
            self.mtypes = mod.types = {}
            self.declare_types(m.types, mod.types)
            slot = 1
            for p in m.params:
                t = self.make_type(p.typ, scope, p.line, param=True)
                sym = Sym('param', p.name.v, t, slot=slot, byref=p.byref)
                slot += 1
                self.add(scope, p.name, sym)
                mod.params.append(sym)
            if m.is_func:
                mod.rtype = self.make_type(m.rtype, scope, m.line)
                if isinstance(mod.rtype, ArrT):
                    self.err(m.line, 'une fonction rend une valeur de type simple')
                declared.append(mod.rtype)
            self.declare_consts(m.consts, scope)
            for v in m.vars:
                t = self.make_type(v.typ, scope, v.line)
                sym = Sym('var', v.name.v, t, slot=slot)
                slot += 1
                self.add(scope, v.name, sym)
                if isinstance(t, (ArrT, RecT)):
                    mod.local_arrays.append((sym.slot, t))
            mod.nslots = slot
            declared.extend(s.typ for s in scope.values()
                            if s.kind != 'const' or s.typed)
        def has_int(t):
            if isinstance(t, ArrT):
                return has_int(t.elem)
            if isinstance(t, RecT):
                return any(has_int(lt) for _, _, lt in t.leaves())
            return t == 'INT'
        self.numeric_only = not any(has_int(t) for t in declared)
        for mod in self.modules.values():
            ctx = Ctx(mod)
            self.mtypes = mod.types
            mod.body = self.cblock(mod.node.body, ctx)
            if mod.is_func and not mod.has_result:
                self.err(mod.line, 'la fonction %s ne rend jamais de valeur : '
                         'écrivez RETOURNER valeur (ou %s <- valeur)'
                         % (mod.name, mod.name))
        self.mtypes = {}
        main = self.cblock(prog.body, Ctx(None))
        return main

    def scope_of(self, ctx):
        return ctx.module.scope if ctx.module else self.gscope

    def resolve(self, tok, ctx):
        return self.lookup(tok.v, self.scope_of(ctx))

    # -- access to variables
    def reader(self, sym, line):
        """Reader of a scalar variable or parameter."""
        s = sym.slot
        if sym.kind == 'const':
            v = sym.value
            return lambda L: v
        if sym.glob:
            G = self.rt.G

            def f(L):
                v = G[s]
                if v is None:
                    raise RunError('unset', line)
                return v
            return f
        if sym.byref:
            def f(L):
                c, k = L[s]
                v = c[k]
                if v is None:
                    raise RunError('unset', line)
                return v
            return f

        def f(L):
            v = L[s]
            if v is None:
                raise RunError('unset', line)
            return v
        return f

    def arr_getter(self, sym):
        s = sym.slot
        if sym.glob:
            G = self.rt.G
            return lambda L: G[s]
        return lambda L: L[s]

    def place(self, sym):
        """A function giving (container, key) of a scalar variable."""
        s = sym.slot
        if sym.glob:
            G = self.rt.G
            return lambda L: (G, s)
        if sym.byref:
            return lambda L: L[s]
        return lambda L: (L, s)

    def cell_locator(self, geta, idx, line):
        """A function giving (array, flat index, i, j) of a cell."""
        if len(idx) == 1:
            fi = idx[0]

            def loc(L):
                a = geta(L)
                i = fi(L)
                if a.data is None or i < a.lo or i > a.hi:
                    raise RunError('index', line)
                return a, i - a.lo, i, None
            return loc
        fi, fj = idx

        def loc(L):
            a = geta(L)
            i = fi(L)
            j = fj(L)
            if a.data is None or i < a.lo or i > a.hi or j < a.lo2 or j > a.hi2:
                raise RunError('index', line)
            return a, (i - a.lo) * a.w + (j - a.lo2), i, j
        return loc

    # -- records: fields, cells of arrays of records, records given by functions
    def chain_of(self, e, ctx):
        """The root of e (a name or a call) and its steps: ('field', Tok) and
        ('idx', index groups)."""
        steps = []
        while True:
            if e[0] == 'field':
                steps.append(('field', e[2]))
                e = e[1]
            elif e[0] == 'idx':
                base, groups = self.index_split(e, ctx, None)
                steps.append(('idx', groups))
                e = base
            else:
                break
        if e[0] == 'call' and self.is_paren_array(e[1], ctx):
            steps.append(('idx', [e[2]]))
            e = ('name', e[1])
        steps.reverse()
        return e, steps

    def rec_root_type(self, root, ctx):
        if root[0] != 'name':
            if root[0] == 'call':
                m = self.modules.get(root[1].v.lower())
                return m.rtype if m is not None else None
            return None
        sym = self.resolve(root[1], ctx)
        mod = ctx.module
        if sym is None and mod is not None and mod.is_func and \
                root[1].v.lower() == mod.name.lower():
            return mod.rtype
        return sym.typ if sym is not None else None

    def is_rec_chain(self, e, ctx):
        """Whether e goes through a record: a field, a cell of an array of
        records, a record variable or a function's record."""
        if e[0] not in ('field', 'idx', 'name', 'call'):
            return False
        root, steps = self.chain_of(e, ctx)
        if any(k == 'field' for k, _ in steps):
            return True
        t = self.rec_root_type(root, ctx)
        if isinstance(t, RecT):
            return root[0] == 'name'
        return isinstance(t, ArrT) and isinstance(t.elem, RecT) and bool(steps)

    def cdesig(self, e, ctx, line, use='read'):
        """A place that goes through records: its type, a function pre(L)
        computing the root and the indices in their order, and at(L, vals)
        reaching it, (container, key, value, name as the trace writes it)."""
        root, steps = self.chain_of(e, ctx)
        mod = ctx.module
        if root[0] == 'name':
            tok = root[1]
            sym = self.resolve(tok, ctx)
            if sym is None and mod is not None and mod.is_func and \
                    tok.v.lower() == mod.name.lower():
                t = mod.rtype
                if use == 'set':
                    mod.has_result = True
                getr = lambda L: L[0]
                rname = mod.name
            elif sym is None:
                self.err(line, 'la variable « %s » n\'est pas déclarée' % tok.v)
            else:
                if sym.kind == 'const':
                    self.err(line, '« %s » est une constante' % sym.name)
                if sym in ctx.locked and use != 'read':
                    self.err(line, 'la variable « %s » compte les tours du POUR'
                             % sym.name)
                t = sym.typ
                if not isinstance(t, (ArrT, RecT)):
                    self.err(line, '« %s » n\'est pas un enregistrement' % sym.name)
                getr = self.arr_getter(sym)
                rname = sym.name
        else:
            if use != 'read':
                self.err(line, '« <- » attendu : on ne donne pas de valeur à un appel')
            tok = root[1]
            m = self.modules.get(tok.v.lower())
            if m is None or not isinstance(m.rtype, RecT):
                self.err(line, '« %s » ne rend pas un enregistrement' % tok.v)
            getr = self.ccall(m, root[2], ctx, line)
            t = m.rtype
            rname = m.name
        plan = []
        fns = []
        char = None
        cellish = False
        for n, (k, x) in enumerate(steps):
            if char is not None:
                self.err(line, "les crochets ne s'emploient qu'avec un tableau ou une CHAINE")
            if k == 'field':
                if not isinstance(t, RecT):
                    self.err(line, '« %s » n\'est pas un enregistrement : il n\'a pas de '
                             'champ « %s »' % (rname, x.v))
                fi = t.index.get(x.v.lower())
                if fi is None:
                    self.err(line, "l'enregistrement %s n'a pas de champ « %s »"
                             % (t.name, x.v))
                plan.append(('f', fi, '.' + t.fields[fi][0]))
                t = t.fields[fi][1]
                continue
            if isinstance(t, ArrT):
                idx, rest = self.take_indices(t, x, ctx, line, rname)
                plan.append(('c', len(idx), None))
                fns.extend(idx)
                cellish = True
                t = t.elem
            else:
                rest = x
            for g in rest:
                if t != 'STR' or len(g) != 1 or n != len(steps) - 1 or char is not None:
                    self.err(line, "les crochets ne s'emploient qu'avec un tableau ou "
                             "une CHAINE")
                char = self.cint(g[0], ctx, line, 'un indice')
                t = 'CHAR'
        if plan and plan[0][0] == 'c' and not isinstance(self.rec_root_type(root, ctx), ArrT):
            self.err(line, "les crochets ne s'emploient qu'avec un tableau")
        plan = tuple(plan)

        def pre(L):
            return [getr(L)] + [f(L) for f in fns]

        def at(L, vals):
            obj = vals[0]
            p = 1
            cont = key = None
            name = rname
            for k, a, b in plan:
                if k == 'f':
                    cont, key = obj, a
                    obj = obj[a]
                    name += b
                elif a == 1:
                    i = vals[p]
                    p += 1
                    key = reach(obj, i, None, line)
                    cont = obj.data
                    obj = cont[key]
                    name += '[%d]' % i
                else:
                    i, j = vals[p], vals[p + 1]
                    p += 2
                    key = reach(obj, i, j, line)
                    cont = obj.data
                    obj = cont[key]
                    name += '[%d, %d]' % (i, j)
            return cont, key, obj, name

        d = LV('field', t, rname, None)
        d.pre, d.at = pre, at
        d.cellish = cellish
        d.char = char
        d.kind_unset = 'unset-cell' if cellish else 'unset'
        d.root = root
        d.steps = steps
        d.static = not fns
        # the name of a place without index, fields as their record spells them
        d.static_name = rname + ''.join(b for k, a, b in plan if k == 'f')
        return d

    def rec_read(self, e, ctx, line):
        """The value of a place through records, and its type (a record or an
        array: the object itself)."""
        d = self.cdesig(e, ctx, line)
        pre, at = d.pre, d.at
        if d.char is not None:
            fi = d.char
            kind = d.kind_unset

            def fs(L):
                v = at(L, pre(L))[2]
                if v is None:
                    raise RunError(kind, line)
                return v
            return self.char_of(fs, fi, line), 'CHAR'
        if isinstance(d.typ, (RecT, ArrT)):
            return (lambda L: at(L, pre(L))[2]), d.typ
        kind = d.kind_unset

        def f(L):
            v = at(L, pre(L))[2]
            if v is None:
                raise RunError(kind, line)
            return v
        return f, d.typ

    def rec_source(self, e, ctx, line, rt):
        """A whole record given: (function giving its value, the kind of error
        of a field without value)."""
        if e[0] == 'call' and not self.is_paren_array(e[1], ctx):
            m = self.modules.get(e[1].v.lower())
            if m is None or m.rtype is not rt:
                self.err(line, 'un enregistrement %s est attendu' % rt.name)
            return self.ccall(m, e[2], ctx, line), 'unset', None
        if e[0] == 'name' and self.resolve(e[1], ctx) is None:
            m = self.modules.get(e[1].v.lower())
            mod = ctx.module
            if m is not None and not (mod is m) and m.is_func and not m.params \
                    and m.rtype is rt:
                return self.ccall(m, [], ctx, line), 'unset', None
        if not self.is_rec_chain(e, ctx):
            self.err(line, 'un enregistrement %s est attendu' % rt.name)
        d = self.cdesig(e, ctx, line)
        if d.typ is not rt:
            self.err(line, 'un enregistrement %s est attendu, trouvé un %s'
                     % (rt.name, tname(d.typ)))
        self.whole_cell_check(d, rt, line)
        pre, at = d.pre, d.at
        return (lambda L: at(L, pre(L))[2]), d.kind_unset, d

    def whole_cell_check(self, d, rt, line):
        if d.cellish and rt.has_array():
            self.err(line, "une case d'un tableau d'enregistrements dont un champ est un "
                     "tableau ne se copie pas en entier : copiez ses champs")
        if d.cellish:
            def calls(x):
                if isinstance(x, tuple):
                    if x and x[0] == 'call':
                        return True
                    return any(calls(y) for y in x)
                if isinstance(x, list):
                    return any(calls(y) for y in x)
                return False
            if any(k == 'idx' and calls(g) for k, g in d.steps):
                self.err(line, "l'indice d'une case copiée en entier n'appelle pas de "
                         "fonction : rangez-le d'abord dans une variable")

    def copy_fields(self, rt, line, tr):
        """The copy of a record into another, field by field in their order:
        copy(dst, src, kind, dname)."""
        leaves = rt.leaves()

        def copy(dst, src, kind, dname):
            for path, suf, lt in leaves:
                sc = leaf_of(src, path[:-1])
                dc = leaf_of(dst, path[:-1])
                k = path[-1]
                v = sc[k]
                if isinstance(lt, ArrT):
                    da = dc[k]
                    da.data[:] = v.data
                    if tr is not None and tr.live:
                        for nm, x in zip(da.names(dname + suf), da.data):
                            if not tr.live:
                                break
                            tr.emit(line, '%s <- %s' % (nm, shown(x, lt.elem)))
                    continue
                if v is None:
                    raise RunError(kind, line)
                dc[k] = v
                if tr is not None and tr.live:
                    tr.emit(line, '%s%s <- %s' % (dname, suf, shown(v, lt)))
        return copy

    def st_rec_assign(self, lv, expr, ctx, line, tr):
        rt = lv.typ
        self.whole_cell_check(lv, rt, line)
        src, kind, _ = self.rec_source(expr, ctx, line, rt)
        copy = self.copy_fields(rt, line, tr)
        pre, at = lv.pre, lv.at

        def f(L):
            vals = pre(L)
            v = src(L)
            _, _, dst, name = at(L, vals)
            copy(dst, v, kind, name)
        return f

    def rec_clone(self, rt, line):
        """A record given by value: its copy, each simple field with a value."""
        leaves = [(path, lt) for path, _, lt in rt.leaves() if not isinstance(lt, ArrT)]

        def clone(v, kind):
            for path, lt in leaves:
                if leaf_of(v, path) is None:
                    raise RunError(kind, line)
            return deep(v)
        return clone

    # -- expressions
    def cint(self, e, ctx, line, what):
        f, t = self.cexpr(e, ctx, line)
        return self.as_int(f, t, line, what)

    def as_int(self, f, t, line, what):
        """f, of type t, where an ENTIER is wanted: in an algorithm that
        declares no ENTIER, a REEL that must be whole when it is computed."""
        if t == 'INT':
            return f
        if t == 'REAL' and self.numeric_only:
            def g(L):
                v = f(L)
                if v != v // 1 or not -MAXI <= v <= MAXI:
                    raise RunError('not-whole', line)
                return int(v)
            return g
        self.err(line, '%s est un ENTIER, trouvé un %s' % (what, tname(t)))

    def conv(self, f, t, want, line, what):
        """f, of type t, where a want is expected."""
        if t == want:
            return f
        if want == 'REAL' and t == 'INT':
            return lambda L: float(f(L))
        if want == 'STR' and t == 'CHAR':
            # a CARACTERE is a CHAINE of one character where one is wanted
            return f
        self.err(line, '%s : un %s est attendu, trouvé un %s'
                 % (what, tname(want), tname(t)))

    def cexpr(self, e, ctx, line):
        k = e[0]
        if k == 'lit':
            v = e[2]
            return (lambda L: v), e[1]
        if k == 'field' or (k == 'idx' and self.is_rec_chain(e, ctx)):
            return self.rec_read(e, ctx, line)
        if k == 'name':
            return self.cname(e[1], ctx, line)
        if k == 'call':
            return self.ccall_expr(e[1], e[2], ctx, line)
        if k == 'idx':
            return self.cindex(e, ctx, line)
        if k == 'un':
            return self.cunary(e, ctx, line)
        if k == 'list':
            self.err(line, "une liste [...] ne sert qu'à donner ses valeurs à un "
                     "tableau entier : t <- [3, 8, 1]")
        return self.cbinary(e, ctx, line)

    def cname(self, tok, ctx, line):
        sym = self.resolve(tok, ctx)
        mod = ctx.module
        if sym is None:
            key = tok.v.lower()
            if mod is not None and mod.is_func and key == mod.name.lower():
                return self.result_reader(mod, line), mod.rtype
            m = self.modules.get(key)
            if m is not None:
                if not m.is_func:
                    self.err(line, 'la procédure « %s » ne rend pas de valeur : '
                             'elle ne peut pas servir dans une expression' % m.name)
                if m.params:
                    self.err(line, 'la fonction « %s » attend %d argument%s, aucun '
                             'donné' % (m.name, len(m.params),
                                        's' if len(m.params) > 1 else ''))
                return self.ccall(m, [], ctx, line), m.rtype
            self.err(line, 'la variable « %s » n\'est pas déclarée' % tok.v)
        if isinstance(sym.typ, (ArrT, RecT)):
            return self.arr_getter(sym), sym.typ
        return self.reader(sym, line), sym.typ

    def result_reader(self, mod, line):
        def f(L):
            v = L[0]
            if v is None:
                raise RunError('unset', line)
            return v
        return f

    def ccall_expr(self, tok, args, ctx, line):
        sym = self.resolve(tok, ctx)
        if sym is not None and isinstance(sym.typ, ArrT) and sym.typ.paren:
            return self.cindex(('idx', ('name', tok), [args]), ctx, line)
        key = tok.v.lower()
        m = self.modules.get(key)
        if m is not None:
            if not m.is_func:
                self.err(line, 'la procédure « %s » ne rend pas de valeur : elle ne '
                         'peut pas servir dans une expression' % m.name)
            return self.ccall(m, args, ctx, line), m.rtype
        if kwkey(tok.v) in BUILTINS:
            return self.cbuiltin(kwkey(tok.v), args, ctx, line)
        if sym is not None and isinstance(sym.typ, ArrT):
            self.err(line, 'les cases du tableau %s s\'écrivent entre crochets : '
                     '%s[i]' % (sym.name, sym.name))
        self.err(line, 'la fonction « %s » n\'est pas déclarée' % tok.v)

    def cbuiltin(self, name, args, ctx, line):
        """A built-in function: its value's function and type."""
        name = BUILTINS[name]
        arity = BUILTIN_ARITY[name]
        n = len(args)
        if arity < 0:
            if n < -arity:
                self.err(line, '%s demande au moins %d arguments, %s donné%s'
                         % (name, -arity, n or 'aucun', 's' if n > 1 else ''))
        elif n != arity:
            self.err(line, '%s demande %s argument%s, %s donné%s'
                     % (name, arity or 'aucun', 's' if arity > 1 else '',
                        n or 'aucun', 's' if n > 1 else ''))
        fs, ts = [], []
        for a in args:
            f, t = self.cexpr(a, ctx, line)
            if isinstance(t, ArrT):
                self.err(line, '%s demande une valeur simple, trouvé un %s'
                         % (name, t))
            fs.append(f)
            ts.append(t)

        def text(i):
            if not texty(ts[i]):
                self.err(line, '%s demande une CHAINE, trouvé un %s'
                         % (name, tname(ts[i])))
            return fs[i]

        def whole(i):
            return self.as_int(fs[i], ts[i], line, '%s demande un ENTIER' % name)

        def number(i):
            if not numeric(ts[i]):
                self.err(line, '%s demande un nombre, trouvé un %s'
                         % (name, tname(ts[i])))
            return self.conv(fs[i], ts[i], 'REAL', line, name)

        rt = self.rt
        if name == 'ABS':
            number(0)
            f = fs[0]
            return (lambda L: abs(f(L))), ts[0]
        if name == 'RACINE':
            f = number(0)

            def g(L):
                v = f(L)
                if v < 0:
                    raise RunError('negative-root', line)
                return math.sqrt(v)
            return g, 'REAL'
        if name in ('ENT', 'ARRONDI'):
            # an ENTIER given to ENT or ARRONDI becomes a REEL first
            f = number(0)
            if name == 'ENT':
                def g(L):
                    r = math.floor(f(L))
                    if -MAXI <= r <= MAXI:
                        return r
                    raise RunError('conversion', line)
            else:
                def g(L):
                    x = f(L)
                    a = -x if x < 0 else x
                    r = math.floor(a)
                    if a - r >= 0.5:
                        r += 1
                    if x < 0:
                        r = -r
                    if -MAXI <= r <= MAXI:
                        return r
                    raise RunError('conversion', line)
            return g, 'INT'
        if name in ('MIN', 'MAX'):
            for i in range(n):
                number(i)
            pick = min if name == 'MIN' else max
            if all(t == 'INT' for t in ts):
                return (lambda L: pick([f(L) for f in fs])), 'INT'
            conv = [self.conv(f, t, 'REAL', line, name) for f, t in zip(fs, ts)]
            return (lambda L: pick([f(L) for f in conv])), 'REAL'
        if name == 'LONGUEUR':
            f = text(0)
            return (lambda L: len(f(L))), 'INT'
        if name in ('MAJUSCULE', 'MINUSCULE'):
            f = text(0)
            case = to_upper if name == 'MAJUSCULE' else to_lower
            return (lambda L: case(f(L))), ts[0]
        if name == 'SOUSCHAINE':
            f, fp, fn = text(0), whole(1), whole(2)

            def g(L):
                s = f(L)
                p = fp(L)
                k = fn(L)
                if p < 1 or k < 0:
                    raise RunError('text-argument', line)
                return s[p - 1:p - 1 + k]
            return g, 'STR'
        if name in ('GAUCHE', 'DROITE'):
            f, fn = text(0), whole(1)
            left = name == 'GAUCHE'

            def g(L):
                s = f(L)
                k = fn(L)
                if k < 0:
                    raise RunError('text-argument', line)
                if left:
                    return s[:k]
                return s[len(s) - k:] if k < len(s) else s
            return g, 'STR'
        if name == 'CONCAT':
            pieces = []
            for f, t in zip(fs, ts):
                c = text_of(t)
                pieces.append(f if c is None else
                             (lambda f, c: lambda L: c(f(L)))(f, c))
            return (lambda L: ''.join([p(L) for p in pieces])), 'STR'
        if name in ('POSITION', 'POS'):
            fa, fb = text(0), text(1)
            if name == 'POS':
                fa, fb = fb, fa

            def g(L):
                s = fa(L)
                u = fb(L)
                return s.find(u) + 1 if u else 0
            return g, 'INT'
        if name == 'ORD':
            f = text(0)

            def g(L):
                s = f(L)
                if len(s) != 1:
                    raise RunError('ord-length', line)
                return ord(s)
            return g, 'INT'
        if name == 'CHR':
            f = whole(0)

            def g(L):
                v = f(L)
                if 0 <= v <= 0x10FFFF and not 0xD800 <= v <= 0xDFFF:
                    return chr(v)
                raise RunError('char-code', line)
            return g, 'CHAR'
        if name in ('ENTIER', 'REEL'):
            f = text(0)
            want = 'INT' if name == 'ENTIER' else 'REAL'

            def g(L):
                v = parse_input(f(L), want)
                if v is None:
                    raise RunError('not-a-number', line)
                return v
            return g, want
        if name == 'CHAINE':
            f = fs[0]
            c = text_of(ts[0])
            if c is None:
                return f, 'STR'
            return (lambda L: c(f(L))), 'STR'
        if name == 'ALEA':
            return (lambda L: (rt.draw() >> 11) / 9007199254740992.0), 'REAL'
        if name == 'HASARD':
            f = whole(0)

            def g(L):
                k = f(L)
                if k < 1:
                    raise RunError('random-range', line)
                return rt.draw() % k
            return g, 'INT'
        # ALEATOIRE
        fa, fb = whole(0), whole(1)

        def g(L):
            a = fa(L)
            b = fb(L)
            if a > b:
                raise RunError('random-range', line)
            return a + rt.draw() % (b - a + 1)
        return g, 'INT'

    def index_split(self, e, ctx, line):
        """Splits an indexed access into its base and its index groups."""
        base, groups = e[1], e[2]
        if base[0] == 'call' and self.is_paren_array(base[1], ctx):
            groups = [base[2]] + list(groups)
            base = ('name', base[1])
        return base, groups

    def cindex(self, e, ctx, line):
        base, groups = self.index_split(e, ctx, line)
        sym = None
        if base[0] == 'name':
            sym = self.resolve(base[1], ctx)
        if sym is not None and isinstance(sym.typ, ArrT):
            t = sym.typ
            idx, rest = self.take_indices(t, groups, ctx, line, sym.name)
            loc = self.cell_locator(self.arr_getter(sym), idx, line)

            def f(L):
                a, k, i, j = loc(L)
                v = a.data[k]
                if v is None:
                    raise RunError('unset-cell', line)
                return v
            typ = t.elem
        else:
            if base[0] == 'call':
                self.err(line, "on n'écrit des crochets qu'après une variable (un "
                         "tableau ou une CHAINE), une constante ou un texte")
            f, typ = self.cexpr(base, ctx, line)
            rest = groups
        for g in rest:
            if typ != 'STR':
                self.err(line, "les crochets ne s'emploient qu'avec un tableau ou "
                         "une CHAINE")
            if len(g) != 1:
                self.err(line, 'un seul indice dans une CHAINE')
            f = self.char_of(f, self.cint(g[0], ctx, line, 'un indice'), line)
            typ = 'CHAR'
        return f, typ

    def char_of(self, fs, fi, line):
        def f(L):
            s = fs(L)
            i = fi(L)
            if 1 <= i <= len(s):
                return s[i - 1]
            raise RunError('string-index', line)
        return f

    def take_indices(self, t, groups, ctx, line, name):
        if not groups:
            self.err(line, 'indice attendu pour le tableau %s' % name)
        g = groups[0]
        rest = groups[1:]
        if t.nd == 2:
            if len(g) == 2:
                idx = g
            elif len(g) == 1 and rest and len(rest[0]) == 1:
                idx = [g[0], rest[0][0]]
                rest = rest[1:]
            else:
                self.err(line, 'le tableau %s a deux dimensions : %s[i, j]'
                         % (name, name))
        else:
            if len(g) != 1:
                self.err(line, 'le tableau %s a une dimension' % name)
            idx = g
        fs = [self.cint(x, ctx, line, 'un indice') for x in idx]
        return fs, rest

    def cunary(self, e, ctx, line):
        op = e[1]
        f, t = self.cexpr(e[2], ctx, line)
        if isinstance(t, RecT):
            self.err(line, 'un enregistrement ne se calcule pas en entier : écrivez ses '
                     'champs')
        if op == 'NON':
            if t != 'BOOL':
                self.err(line, 'NON s\'applique à une condition (un BOOLEEN), '
                         'trouvé un %s' % tname(t))
            return (lambda L: not f(L)), 'BOOL'
        if not numeric(t):
            self.err(line, 'le signe %s s\'applique à un nombre, trouvé un %s'
                     % (op, tname(t)))
        if op == '+':
            return f, t
        return (lambda L: -f(L)), t

    def cbinary(self, e, ctx, line):
        op = e[1]
        fa, ta = self.cexpr(e[2], ctx, line)
        fb, tb = self.cexpr(e[3], ctx, line)
        if isinstance(ta, RecT) or isinstance(tb, RecT):
            self.err(line, 'un enregistrement ne se calcule ni ne se compare en entier : '
                     'écrivez ses champs (e.nom)')
        if isinstance(ta, ArrT) or isinstance(tb, ArrT):
            self.err(line, 'un tableau ne se calcule pas en entier : écrivez ses '
                     'cases une à une')
        if op in ('ET', 'OU'):
            if ta != 'BOOL' or tb != 'BOOL':
                self.err(line, '%s relie deux conditions (des BOOLEEN), trouvé un '
                         '%s et un %s' % (op, tname(ta), tname(tb)))
            if op == 'ET':
                return (lambda L: fa(L) and fb(L)), 'BOOL'
            return (lambda L: fa(L) or fb(L)), 'BOOL'
        if op == '&' or (op == '+' and (ta == 'STR' or tb == 'STR' or
                                        (ta == 'CHAR' and tb == 'CHAR'))):
            ca, cb = text_of(ta), text_of(tb)
            if ca is None and cb is None:
                return (lambda L: fa(L) + fb(L)), 'STR'
            if ca is None:
                return (lambda L: fa(L) + cb(fb(L))), 'STR'
            if cb is None:
                return (lambda L: ca(fa(L)) + fb(L)), 'STR'
            return (lambda L: ca(fa(L)) + cb(fb(L))), 'STR'
        if op in ('=', '<>', '<', '<=', '>', '>='):
            return self.ccompare(op, fa, ta, fb, tb, line), 'BOOL'
        if op in ('DIV', 'MOD'):
            if not (numeric(ta) and numeric(tb)) or \
                    ('REAL' in (ta, tb) and not self.numeric_only):
                self.err(line, "l'opérateur %s demande deux ENTIER, trouvé un %s "
                         "et un %s (/ divise des REEL)" % (op, tname(ta), tname(tb)))
            what = "l'opérande de %s" % op
            fa = self.as_int(fa, ta, line, what)
            fb = self.as_int(fb, tb, line, what)
            if op == 'DIV':
                def f(L):
                    a = fa(L)
                    b = fb(L)
                    if b == 0:
                        raise RunError('division', line)
                    return idiv(a, b)
            else:
                def f(L):
                    a = fa(L)
                    b = fb(L)
                    if b == 0:
                        raise RunError('division', line)
                    return a - b * idiv(a, b)
            return f, 'INT'
        if not numeric(ta) or not numeric(tb):
            self.err(line, "l'opérateur %s additionne deux nombres ou joint deux "
                     "chaînes, trouvé un %s et un %s" % (op, tname(ta), tname(tb))
                     if op == '+' else
                     "l'opérateur %s demande deux nombres, trouvé un %s et un %s"
                     % (op, tname(ta), tname(tb)))
        if op == '^':
            if ta == 'INT' and tb == 'INT':
                return (lambda L: ipow(fa(L), fb(L), line)), 'INT'
            fa = self.conv(fa, ta, 'REAL', line, '')
            fb = self.conv(fb, tb, 'REAL', line, '')
            return (lambda L: rpow(fa(L), fb(L), line)), 'REAL'
        if op == '/':
            fa = self.conv(fa, ta, 'REAL', line, '')
            fb = self.conv(fb, tb, 'REAL', line, '')

            def f(L):
                a = fa(L)
                b = fb(L)
                if b == 0:
                    raise RunError('division', line)
                v = a / b
                if v - v != 0:
                    raise RunError('real-range', line)
                return v
            return f, 'REAL'
        if ta == 'INT' and tb == 'INT':
            if op == '+':
                def f(L):
                    v = fa(L) + fb(L)
                    if -MAXI <= v <= MAXI:
                        return v
                    raise RunError('overflow', line)
            elif op == '-':
                def f(L):
                    v = fa(L) - fb(L)
                    if -MAXI <= v <= MAXI:
                        return v
                    raise RunError('overflow', line)
            else:
                def f(L):
                    v = fa(L) * fb(L)
                    if -MAXI <= v <= MAXI:
                        return v
                    raise RunError('overflow', line)
            return f, 'INT'
        fa = self.conv(fa, ta, 'REAL', line, '')
        fb = self.conv(fb, tb, 'REAL', line, '')
        if op == '+':
            def f(L):
                v = fa(L) + fb(L)
                if v - v != 0:
                    raise RunError('real-range', line)
                return v
        elif op == '-':
            def f(L):
                v = fa(L) - fb(L)
                if v - v != 0:
                    raise RunError('real-range', line)
                return v
        else:
            def f(L):
                v = fa(L) * fb(L)
                if v - v != 0:
                    raise RunError('real-range', line)
                return v
        return f, 'REAL'

    def ccompare(self, op, fa, ta, fb, tb, line):
        if numeric(ta) and numeric(tb):
            if ta != tb:
                fa = self.conv(fa, ta, 'REAL', line, '')
                fb = self.conv(fb, tb, 'REAL', line, '')
        elif texty(ta) and texty(tb):
            pass
        elif ta == 'BOOL' and tb == 'BOOL':
            if op not in ('=', '<>'):
                self.err(line, 'deux BOOLEEN se comparent avec = ou <> seulement, '
                         'pas avec %s' % op)
        else:
            self.err(line, 'on ne peut pas comparer un %s et un %s'
                     % (tname(ta), tname(tb)))
        if op == '=':
            return lambda L: fa(L) == fb(L)
        if op == '<>':
            return lambda L: fa(L) != fb(L)
        if op == '<':
            return lambda L: fa(L) < fb(L)
        if op == '<=':
            return lambda L: fa(L) <= fb(L)
        if op == '>':
            return lambda L: fa(L) > fb(L)
        return lambda L: fa(L) >= fb(L)

    # -- calls
    def ccall(self, mod, args, ctx, line):
        """The function that calls mod with args; it returns the body's result
        slot value for a function."""
        if len(args) != len(mod.params):
            if not mod.params:
                self.err(line, '« %s » n\'attend aucun argument' % mod.name)
            self.err(line, 'la %s « %s » attend %d argument%s, %s donné%s'
                     % ('fonction' if mod.is_func else 'procédure', mod.name,
                        len(mod.params), 's' if len(mod.params) > 1 else '',
                        len(args) or 'aucun', 's' if len(args) > 1 else ''))
        getters = []
        pins = []
        for n, (p, a) in enumerate(zip(mod.params, args), 1):
            getters.append(self.carg(mod, n, p, a, ctx, line, pins))
        rt = self.rt
        tr = rt.tr if self.trace else None
        slots = [p.slot for p in mod.params]
        nslots = mod.nslots
        arrays = mod.local_arrays
        name = mod.name
        mline = mod.line
        is_func = mod.is_func
        rtype = mod.rtype
        shows = []
        for p in mod.params:
            shows.append(self.arg_shower(p))
        pinned = [i for i, x in enumerate(pins) if x]
        rnew = isinstance(rtype, RecT)

        def call(L):
            vals = [g(L) for g in getters]
            if rt.depth >= DEPTH_LIMIT:
                raise RunError('recursion', line)
            held = None
            if pinned:
                # a cell given by reference is reached now: its array cannot
                # be given new cells (REDIM) until the call is over
                held = []
                for n in pinned:
                    a, i, j = vals[n]
                    vals[n] = (a.data, reach(a, i, j, line))
                    held.append(a)
                for a in held:
                    a.pins += 1
            F = [None] * nslots
            for s, v in zip(slots, vals):
                F[s] = v
            for s, t in arrays:
                F[s] = new_val(t)
            if rnew:
                F[0] = new_rec(rtype)
            if tr is not None and tr.live:
                tr.emit(mline, '>>> Entrée module %s(%s)' % (
                    name, ', '.join(sh(v) for sh, v in zip(shows, vals))))
            rt.depth += 1
            r = mod.body(F)
            rt.depth -= 1
            if held:
                for a in held:
                    a.pins -= 1
            if rnew:
                # the record is in its fields, traced as they received it
                if tr is not None and tr.live:
                    tr.emit(mline, '<<< Fin module %s' % name)
                return F[0]
            if is_func:
                v = F[0]
                if r is None:
                    if v is None:
                        raise RunError('no-result', mline)
                    if tr is not None and tr.live:
                        tr.emit(mline, '%s retourne %s' % (name, shown(v, rtype)))
                if tr is not None and tr.live:
                    tr.emit(mline, '<<< Fin module %s' % name)
                return v
            if tr is not None and tr.live:
                tr.emit(mline, '<<< Fin module %s' % name)
            return None
        return call

    def arg_shower(self, p):
        nm = p.name + ' = '
        t = p.typ
        if isinstance(t, RecT):
            leaves = t.leaves()

            def show_rec(v):
                out = []
                for path, suf, lt in leaves:
                    x = leaf_of(v, path)
                    out.append('%s%s = %s' % (p.name, suf, shown_arr(x, lt.elem)
                                              if isinstance(lt, ArrT) else shown(x, lt)))
                return ', '.join(out)
            return show_rec
        if isinstance(t, ArrT) and isinstance(t.elem, RecT):
            leaves = t.elem.leaves()
            return lambda v: ', '.join('%s%s = %s' % (p.name, suf, rec_arr_shown(v, path, lt))
                                       for path, suf, lt in leaves)
        if isinstance(t, ArrT):
            el = t.elem
            return lambda v: nm + shown_arr(v, el)
        if p.byref:
            return lambda v: nm + shown(v[0][v[1]], t)
        return lambda v: nm + shown(v, t)

    def carg(self, mod, n, p, a, ctx, line, pins):
        pt = p.typ
        if isinstance(pt, RecT):
            pins.append(False)
            if p.byref:
                if not self.is_rec_chain(a, ctx):
                    self.err(line, "l'argument %d de « %s », passé par référence, est un "
                             "enregistrement %s : donnez une variable" % (n, mod.name, pt))
                d = self.cdesig(a, ctx, line, 'ref')
                if d.typ is not pt:
                    self.err(line, "l'argument %d de « %s » est un %s, trouvé un %s"
                             % (n, mod.name, pt, tname(d.typ)))
                pre, at = d.pre, d.at
                return lambda L: at(L, pre(L))[2]
            src, kind, _ = self.rec_source(a, ctx, line, pt)
            clone = self.rec_clone(pt, line)
            return lambda L: clone(src(L), kind)
        if isinstance(pt, ArrT) and a[0] in ('field', 'idx') and self.is_rec_chain(a, ctx):
            # an array field: e.notes
            pins.append(False)
            d = self.cdesig(a, ctx, line, 'ref' if p.byref else 'read')
            at_ = d.typ
            if not isinstance(at_, ArrT) or at_.elem != pt.elem or at_.nd != pt.nd or \
                    (pt.dims is not None and at_.dims != pt.dims):
                self.err(line, "l'argument %d de « %s » est un %s, trouvé un %s"
                         % (n, mod.name, pt, tname(at_)))
            pre, at = d.pre, d.at
            if p.byref:
                return lambda L: at(L, pre(L))[2]
            return lambda L: at(L, pre(L))[2].copy()
        if isinstance(pt, ArrT):
            pins.append(False)
            if a[0] != 'name' and a[0] != 'call':
                self.err(line, "l'argument %d de « %s » est un %s : donnez un "
                         "tableau" % (n, mod.name, pt))
            tok = a[1]
            sym = self.resolve(tok, ctx)
            if sym is None or not isinstance(sym.typ, ArrT) or a[0] == 'call':
                self.err(line, "l'argument %d de « %s » est un %s : donnez un "
                         "tableau" % (n, mod.name, pt))
            at = sym.typ
            if at.elem != pt.elem or at.nd != pt.nd:
                self.err(line, "l'argument %d de « %s » est un %s, trouvé un %s"
                         % (n, mod.name, pt, at))
            get = self.arr_getter(sym)
            check = None
            if pt.dims is not None:
                if at.fixed():
                    if at.dims != pt.dims:
                        self.err(line, "l'argument %d de « %s » est un %s, trouvé "
                                 "un %s" % (n, mod.name, pt, at))
                else:
                    want = pt.dims

                    def check(x):
                        if x.data is None:
                            return False
                        if x.nd == 1:
                            return [(x.lo, x.hi)] == want
                        return [(x.lo, x.hi), (x.lo2, x.hi2)] == want
            if p.byref:
                if check is None:
                    return get

                def g(L):
                    x = get(L)
                    if not check(x):
                        raise RunError('array-bounds', line)
                    return x
                return g
            if check is None:
                return lambda L: get(L).copy()

            def g(L):
                x = get(L)
                if not check(x):
                    raise RunError('array-bounds', line)
                return x.copy()
            return g
        if p.byref:
            lv = self.clvalue(a, ctx, line, 'ref')
            if lv.typ != pt:
                self.err(line, "l'argument %d de « %s », passé par référence, est un "
                         "%s, trouvé un %s" % (n, mod.name, tname(pt), tname(lv.typ)))
            pins.append(lv.kind == 'cell')
            if lv.kind == 'field':
                pre, at = lv.pre, lv.at

                def field_ref(L):
                    c, k, _, _ = at(L, pre(L))
                    return (c, k)
                return field_ref
            if lv.kind == 'var':
                return lv.place
            if lv.kind != 'cell':
                self.err(line, 'donnez une variable ou une case de tableau')
            # the indices are computed in their turn; the cell is reached
            # when the call is made
            geta = lv.geta
            idx = lv.idx
            if len(idx) == 1:
                fi, = idx

                def cell_ref(L):
                    return (geta(L), fi(L), None)
            else:
                fi, fj = idx

                def cell_ref(L):
                    return (geta(L), fi(L), fj(L))
            return cell_ref
        pins.append(False)
        f, t = self.cexpr(a, ctx, line)
        if isinstance(t, (ArrT, RecT)):
            self.err(line, "l'argument %d de « %s » est un %s, trouvé un %s"
                     % (n, mod.name, tname(pt), t))
        if t == pt or (pt == 'STR' and t == 'CHAR'):
            return f
        if pt == 'REAL' and t == 'INT':
            return lambda L: float(f(L))
        self.err(line, "l'argument %d de « %s » est un %s, trouvé un %s"
                 % (n, mod.name, tname(pt), tname(t)))

    # -- places that receive a value
    def clvalue(self, target, ctx, line, use):
        """use: 'set' (assignment), 'read' (LIRE) or 'ref' (by-reference
        argument).  Gives an LV."""
        if self.is_rec_chain(target, ctx):
            d = self.cdesig(target, ctx, line, use)
            if d.char is not None:
                self.err(line, 'donnez une variable ou une case de tableau')
            if isinstance(d.typ, RecT):
                if use == 'read':
                    self.err(line, 'LIRE ne prend pas un enregistrement entier : lisez '
                             'ses champs un à un (e.nom)')
                d.kind = 'rec'
                return d
            if isinstance(d.typ, ArrT):
                if use == 'read':
                    self.err(line, 'lisez ses cases une à une, dans une boucle')
                if not d.static:
                    self.err(line, "un champ tableau d'une case d'un tableau "
                             "d'enregistrements ne se copie pas en entier")
                pre, at = d.pre, d.at
                return LV('array', d.typ, d.static_name, None, arr=lambda L: at(L, pre(L))[2])
            return d
        k = target[0]
        if k == 'name':
            tok = target[1]
            sym = self.resolve(tok, ctx)
            mod = ctx.module
            if sym is None and mod is not None and mod.is_func and \
                    tok.v.lower() == mod.name.lower():
                if use == 'set':
                    mod.has_result = True
                return LV('var', mod.rtype, mod.name, lambda L: (L, 0))
            if sym is None:
                if tok.v.lower() in self.modules:
                    self.err(line, 'seule la fonction elle-même affecte son '
                             'résultat' if self.modules[tok.v.lower()].is_func
                             else '« %s » est une procédure' % tok.v)
                self.err(line, 'la variable « %s » n\'est pas déclarée' % tok.v)
            if sym.kind == 'const':
                self.err(line, 'on ne peut pas changer la valeur de la constante '
                         '« %s »' % sym.name)
            if sym in ctx.locked and use != 'ref':
                self.err(line, 'la variable « %s » compte les tours du POUR : elle '
                         'ne se change pas dans la boucle (utilisez un TANTQUE)'
                         % sym.name)
            if isinstance(sym.typ, ArrT):
                if use == 'read':
                    self.err(line, 'lisez ses cases une à une, dans une boucle')
                return LV('array', sym.typ, sym.name, None, arr=self.arr_getter(sym))
            return LV('var', sym.typ, sym.name, self.place(sym), sym=sym)
        if k == 'call':
            tok = target[1]
            sym = self.resolve(tok, ctx)
            if sym is None or not isinstance(sym.typ, ArrT) or not sym.typ.paren:
                if use == 'ref':
                    self.err(line, 'donnez une variable ou une case de tableau')
                self.err(line, '« <- » attendu : on ne donne pas de valeur à un appel')
            target = ('idx', ('name', tok), [target[2]])
        if target[0] == 'idx':
            base, groups = target[1], target[2]
            if base[0] == 'call':
                return self.clvalue(('idx', ('name', base[1]), [base[2]] + groups),
                                    ctx, line, use) \
                    if self.is_paren_array(base[1], ctx) else \
                    self.err(line, 'donnez une variable ou une case de tableau')
            tok = base[1]
            sym = self.resolve(tok, ctx)
            if sym is None:
                self.err(line, 'la variable « %s » n\'est pas déclarée' % tok.v)
            if sym.kind == 'const':
                self.err(line, 'on ne peut pas changer la valeur de la constante '
                         '« %s »' % sym.name)
            if isinstance(sym.typ, ArrT):
                t = sym.typ
                idx, rest = self.take_indices(t, groups, ctx, line, sym.name)
                loc = self.cell_locator(self.arr_getter(sym), idx, line)
                if rest:
                    if t.elem != 'STR' or len(rest) != 1 or len(rest[0]) != 1 \
                            or use != 'set':
                        self.err(line, 'donnez une variable ou une case de tableau')
                    fi = self.cint(rest[0][0], ctx, line, 'un indice')
                    lv = LV('char', 'CHAR', sym.name, None, loc=loc, fi=fi,
                            nd=t.nd)
                    lv.geta = self.arr_getter(sym)
                    lv.idx = idx
                    return lv
                lv = LV('cell', t.elem, sym.name, None, loc=loc, nd=t.nd)
                lv.geta = self.arr_getter(sym)
                lv.idx = idx
                lv.line = line
                return lv
            if sym.typ != 'STR' or len(groups) != 1 or len(groups[0]) != 1 \
                    or use != 'set':
                if sym.typ == 'STR':
                    self.err(line, 'donnez une variable ou une case de tableau')
                self.err(line, "les crochets ne s'emploient qu'avec un tableau ou "
                         "une CHAINE")
            if sym in ctx.locked:
                self.err(line, 'la variable « %s » compte les tours du POUR'
                         % sym.name)
            fi = self.cint(groups[0][0], ctx, line, 'un indice')
            return LV('schar', 'CHAR', sym.name, self.place(sym), fi=fi)
        if use == 'ref':
            self.err(line, 'donnez une variable ou une case de tableau')
        self.err(line, 'LIRE range la valeur lue dans une variable ou une case de '
                 'tableau, pas dans une expression')

    def is_paren_array(self, tok, ctx):
        sym = self.resolve(tok, ctx)
        return sym is not None and isinstance(sym.typ, ArrT) and sym.typ.paren

    # -- statements
    def cblock(self, stmts, ctx):
        fs = [self.cstmt(s, ctx) for s in stmts]
        if not fs:
            return lambda L: None
        if len(fs) == 1:
            return fs[0]
        if len(fs) == 2:
            f1, f2 = fs

            def b2(L):
                if f1(L):
                    return True
                return f2(L)
            return b2

        def b(L):
            for f in fs:
                if f(L):
                    return True
            return None
        return b

    def cost(self, stmts):
        n = 0
        for s in stmts:
            n += 1
            if s.kind == 'si':
                for _, _, _, body in s.branches:
                    n += self.cost(body)
                if s.else_body:
                    n += self.cost(s.else_body)
            elif s.kind == 'selon':
                for _, _, body in s.cases:
                    n += self.cost(body)
                if s.default:
                    n += self.cost(s.default)
        return n

    def cstmt(self, s, ctx):
        return getattr(self, 'st_' + s.kind)(s, ctx)

    def st_assign(self, s, ctx):
        line = s.line
        lv = self.clvalue(s.target, ctx, line, 'set')
        tr = self.rt.tr if self.trace else None
        if s.expr[0] == 'list':
            return self.st_fill(lv, s.expr[1], ctx, line, tr)
        if lv.kind == 'rec' or isinstance(lv.typ, RecT):
            if lv.kind != 'rec':
                # the function's own name: its record
                lv = self.cdesig(s.target, ctx, line, 'set')
            return self.st_rec_assign(lv, s.expr, ctx, line, tr)
        fe, te = self.cexpr(s.expr, ctx, line)
        if lv.kind == 'array':
            if not isinstance(te, ArrT):
                self.err(line, 'on ne peut pas affecter un %s au tableau %s'
                         % (tname(te), lv.name))
            if not lv.typ.fixed() or not te.fixed():
                self.err(line, 'un tableau sans taille fixe ne se copie pas en '
                         'entier : copiez ses cases une à une')
            if te.elem != lv.typ.elem or te.dims != lv.typ.dims:
                self.err(line, 'on ne peut pas affecter un %s à la variable %s de '
                         'type %s : un tableau se copie dans un tableau de même type'
                         % (te, lv.name, lv.typ))
            geta = lv.arr
            name = lv.name
            elem = te.elem
            if isinstance(elem, RecT):
                return self.st_rec_array_copy(geta, fe, elem, name, line, tr)

            def f(L):
                src = fe(L)
                dst = geta(L)
                dst.data[:] = src.data
                if tr is not None and tr.live:
                    for nm, v in zip(dst.names(name), dst.data):
                        if not tr.live:
                            break
                        tr.emit(line, '%s <- %s' % (nm, shown(v, elem)))
            return f
        if isinstance(te, ArrT):
            self.err(line, 'on ne peut pas affecter un %s à la variable %s de type %s'
                     % (te, lv.name, tname(lv.typ)))
        t = lv.typ
        if te != t:
            if t == 'REAL' and te == 'INT':
                fe0 = fe
                fe = lambda L: float(fe0(L))
            elif t == 'STR' and te == 'CHAR':
                pass
            else:
                self.err(line, 'on ne peut pas affecter un %s à la variable %s de '
                         'type %s' % (tname(te), lv.name, tname(t)))
        return self.storer(lv, fe, line, tr)

    def st_rec_array_copy(self, geta, fe, rt, name, line, tr):
        """t2 <- t1 between arrays of records: field after field, each over
        all the cells."""
        leaves = rt.leaves()

        def f(L):
            src = fe(L)
            dst = geta(L)
            names = dst.names(name) if tr is not None else None
            for path, suf, lt in leaves:
                head, k = path[:-1], path[-1]
                for n, (dc, sc) in enumerate(zip(dst.data, src.data)):
                    d = leaf_of(dc, head)
                    v = leaf_of(sc, head)[k]
                    if isinstance(lt, ArrT):
                        d[k].data[:] = v.data
                        if tr is not None and tr.live:
                            for nm, x in zip(d[k].names(names[n] + suf), v.data):
                                if not tr.live:
                                    break
                                tr.emit(line, '%s <- %s' % (nm, shown(x, lt.elem)))
                        continue
                    d[k] = v
                    if tr is not None and tr.live:
                        tr.emit(line, '%s%s <- %s' % (names[n], suf, shown(v, lt)))
        return f

    def st_fill(self, lv, items, ctx, line, tr):
        """t <- [v1, v2, ...]: the values are computed in their order, then the
        array receives them all, in the order of its indices."""
        t = lv.typ
        if lv.kind != 'array' or not t.fixed() or t.nd != 1:
            self.err(line, 'une liste [...] donne ses valeurs à un tableau d\'une '
                     'dimension et de taille fixe')
        (lo, hi), = t.dims
        if len(items) != hi - lo + 1:
            self.err(line, 'le tableau « %s » a %d cases, la liste %d valeurs'
                     % (lv.name, hi - lo + 1, len(items)))
        fs = []
        for e in items:
            f, te = self.cexpr(e, ctx, line)
            if isinstance(te, ArrT):
                self.err(line, 'une case de « %s » est un %s, trouvé un %s'
                         % (lv.name, tname(t.elem), te))
            if te != t.elem:
                if t.elem == 'REAL' and te == 'INT':
                    f = (lambda f: lambda L: float(f(L)))(f)
                elif not (t.elem == 'STR' and te == 'CHAR'):
                    self.err(line, 'une case de « %s » est un %s, trouvé un %s'
                             % (lv.name, tname(t.elem), tname(te)))
            fs.append(f)
        geta = lv.arr
        name = lv.name
        elem = t.elem

        def f(L):
            vals = [g(L) for g in fs]
            dst = geta(L)
            dst.data[:] = vals
            if tr is not None and tr.live:
                for nm, v in zip(dst.names(name), vals):
                    if not tr.live:
                        break
                    tr.emit(line, '%s <- %s' % (nm, shown(v, elem)))
        return f

    def storer(self, lv, fe, line, tr):
        """Statement that stores the value of fe into lv, and traces it."""
        name = lv.name
        t = lv.typ
        if lv.kind == 'field':
            pre, at = lv.pre, lv.at

            def f(L):
                vals = pre(L)
                v = fe(L)
                c, k, _, nm = at(L, vals)
                c[k] = v
                if tr is not None and tr.live:
                    tr.emit(line, '%s <- %s' % (nm, shown(v, t)))
            return f
        if lv.kind == 'var':
            place = lv.place
            if tr is None:
                def f(L):
                    c, k = place(L)
                    c[k] = fe(L)
                return f

            def f(L):
                c, k = place(L)
                v = fe(L)
                c[k] = v
                if tr.live:
                    tr.emit(line, '%s <- %s' % (name, shown(v, t)))
            return f
        # the indices are computed first, then the value; the cell (or the
        # character) is reached last, in the array as the value left it
        if lv.kind in ('cell', 'char'):
            geta = lv.geta
            idx = lv.idx
            if len(idx) == 1:
                fi0, = idx
                fj0 = None
            else:
                fi0, fj0 = idx
        if lv.kind == 'cell':
            def f(L):
                a = geta(L)
                i = fi0(L)
                j = None if fj0 is None else fj0(L)
                v = fe(L)
                a.data[reach(a, i, j, line)] = v
                if tr is not None and tr.live:
                    if j is None:
                        tr.emit(line, '%s[%d] <- %s' % (name, i, shown(v, t)))
                    else:
                        tr.emit(line, '%s[%d, %d] <- %s' % (name, i, j, shown(v, t)))
            return f
        fi = lv.fi
        if lv.kind == 'schar':
            place = lv.place

            def f(L):
                c, k = place(L)
                if c[k] is None:
                    raise RunError('unset', line)
                i = fi(L)
                v = fe(L)
                old = c[k]
                if not 1 <= i <= len(old):
                    raise RunError('string-index', line)
                new = old[:i - 1] + v + old[i:]
                c[k] = new
                if tr is not None and tr.live:
                    tr.emit(line, '%s <- %s' % (name, shown(new, 'STR')))
            return f

        def f(L):
            a = geta(L)
            i = fi0(L)
            j = None if fj0 is None else fj0(L)
            n = fi(L)
            v = fe(L)
            k = reach(a, i, j, line)
            old = a.data[k]
            if old is None:
                raise RunError('unset-cell', line)
            if not 1 <= n <= len(old):
                raise RunError('string-index', line)
            new = old[:n - 1] + v + old[n:]
            a.data[k] = new
            if tr is not None and tr.live:
                if j is None:
                    tr.emit(line, '%s[%d] <- %s' % (name, i, shown(new, 'STR')))
                else:
                    tr.emit(line, '%s[%d, %d] <- %s' % (name, i, j, shown(new, 'STR')))
        return f

    def st_call(self, s, ctx):
        line = s.line
        key = s.name.v.lower()
        m = self.modules.get(key)
        if m is None:
            sym = self.resolve(s.name, ctx)
            if sym is not None:
                self.err(line, '« <- » attendu pour donner une valeur à %s' % s.name.v)
            self.err(line, 'la procédure « %s » n\'est pas déclarée' % s.name.v)
        if m.is_func:
            self.err(line, '« %s » est une fonction : utilisez-la dans une '
                     'expression, par exemple x <- %s(...)' % (m.name, m.name))
        c = self.ccall(m, s.args, ctx, line)

        def f(L):
            c(L)
        return f

    def st_return(self, s, ctx):
        line = s.line
        mod = ctx.module
        if mod is None:
            self.err(line, "RETOURNER s'emploie dans une fonction ou une procédure, "
                     "pas dans l'algorithme")
        if not mod.is_func:
            if s.expr is not None:
                self.err(line, 'une procédure ne rend pas de valeur')
            return lambda L: True
        if s.expr is None:
            self.err(line, 'RETOURNER valeur attendu dans une fonction')
        if isinstance(mod.rtype, RecT):
            # the record is copied into the function's own, field by field
            mod.has_result = True
            src, kind, _ = self.rec_source(s.expr, ctx, line, mod.rtype)
            copy = self.copy_fields(mod.rtype, line, self.rt.tr if self.trace else None)
            name = mod.name

            def f(L):
                copy(L[0], src(L), kind, name)
                return True
            return f
        fe, te = self.cexpr(s.expr, ctx, line)
        fe = self.conv(fe, te, mod.rtype, line, 'le résultat de %s' % mod.name)
        mod.has_result = True
        tr = self.rt.tr if self.trace else None
        name = mod.name
        rtype = mod.rtype

        def f(L):
            v = fe(L)
            L[0] = v
            if tr is not None and tr.live:
                tr.emit(line, '%s retourne %s' % (name, shown(v, rtype)))
            return True
        return f

    def st_ecrire(self, s, ctx):
        line = s.line
        pieces = []
        for a in s.args:
            f, t = self.cexpr(a, ctx, line)
            if isinstance(t, RecT):
                self.err(line, 'un enregistrement ne s\'écrit pas en entier : écrivez ses '
                         'champs un à un (e.nom)')
            if isinstance(t, ArrT):
                self.err(line, 'un tableau ne s\'écrit pas en entier : écrivez ses '
                         'cases une à une, dans une boucle')
            c = text_of(t)
            if c is None:
                pieces.append(f)
            else:
                pieces.append((lambda f, c: lambda L: c(f(L)))(f, c))
        rt = self.rt
        tr = rt.tr if self.trace else None
        out = rt.out
        if self.prog.ecrireln and s.word == 'ECRIRE':
            # in an algorithm that writes ECRIRELN, ECRIRE leaves the line open
            def f(L):
                text = ''.join([p(L) for p in pieces])
                rt.line = text if rt.line is None else rt.line + text
                if tr is not None and tr.live:
                    tr.emit(line, 'Écriture : ' + text)
            return f

        def f(L):
            text = ''.join([p(L) for p in pieces])
            if rt.line is not None:
                out.append(rt.line + text)
                rt.line = None
            else:
                out.append(text)
            if tr is not None and tr.live:
                tr.emit(line, 'Écriture : ' + text)
        return f

    def st_lire(self, s, ctx):
        line = s.line
        rt = self.rt
        tr = rt.tr if self.trace else None
        steps = []
        for tg in s.targets:
            lv = self.clvalue(tg, ctx, line, 'read')
            if lv.kind not in ('var', 'cell', 'field'):
                self.err(line, 'LIRE range la valeur lue dans une variable ou une '
                         'case de tableau')
            steps.append(self.reader_step(lv, line, rt, tr))

        def f(L):
            for st in steps:
                st(L)
        return f

    def reader_step(self, lv, line, rt, tr):
        t = lv.typ
        name = lv.name
        data = rt.data

        def value():
            while True:
                if rt.pos >= len(rt.inp):
                    raise RunError('end-of-input', line)
                raw = rt.inp[rt.pos]
                rt.pos += 1
                v = parse_input(raw, t)
                if v is not None:
                    return v

        if lv.kind == 'field':
            pre, at = lv.pre, lv.at

            def st(L):
                c, k, _, nm = at(L, pre(L))
                v = value()
                c[k] = v
                text = '%s = %s' % (nm, shown(v, t))
                data.append(text)
                if tr is not None and tr.live:
                    tr.emit(line, 'Lecture : ' + text)
            return st
        if lv.kind == 'var':
            place = lv.place

            def st(L):
                c, k = place(L)
                v = value()
                c[k] = v
                text = '%s = %s' % (name, shown(v, t))
                data.append(text)
                if tr is not None and tr.live:
                    tr.emit(line, 'Lecture : ' + text)
            return st
        loc = lv.loc

        def st(L):
            a, k, i, j = loc(L)
            v = value()
            a.data[k] = v
            if j is None:
                text = '%s[%d] = %s' % (name, i, shown(v, t))
            else:
                text = '%s[%d, %d] = %s' % (name, i, j, shown(v, t))
            data.append(text)
            if tr is not None and tr.live:
                tr.emit(line, 'Lecture : ' + text)
        return st

    def cond(self, e, ctx, line, what):
        f, t = self.cexpr(e, ctx, line)
        if isinstance(t, RecT):
            self.err(line, 'un enregistrement ne se compare pas en entier')
        if t != 'BOOL':
            self.err(line, 'la condition du %s doit être un BOOLEEN (VRAI ou FAUX), '
                     'trouvé un %s' % (what, tname(t)))
        return f

    def st_si(self, s, ctx):
        tr = self.rt.tr if self.trace else None
        branches = []
        for cond, line, kind, body in s.branches:
            branches.append((self.cond(cond, ctx, line, 'SI'), line,
                             kind + ' : condition vraie', kind + ' : condition fausse',
                             self.cblock(body, ctx)))
        else_body = self.cblock(s.else_body, ctx) if s.else_body is not None else None
        if tr is None and len(branches) == 1:
            (c, _, _, _, body), = branches
            if else_body is None:
                def f(L):
                    if c(L):
                        return body(L)
                return f

            def f(L):
                if c(L):
                    return body(L)
                return else_body(L)
            return f

        def f(L):
            for c, line, yes, no, body in branches:
                if c(L):
                    if tr is not None and tr.live:
                        tr.emit(line, yes)
                    return body(L)
                if tr is not None and tr.live:
                    tr.emit(line, no)
            if else_body is not None:
                return else_body(L)
        return f

    def st_selon(self, s, ctx):
        line = s.line
        fs, ts = self.cexpr(s.sel, ctx, line)
        if isinstance(ts, ArrT):
            self.err(line, 'SELON compare une valeur simple')
        tr = self.rt.tr if self.trace else None
        cases = []
        first = True
        scope = self.scope_of(ctx)
        for vals, cline, body in s.cases:
            vs = []
            for v in vals:
                t, x = self.const_value(v, scope, cline)
                if not ((numeric(t) and numeric(ts)) or (texty(t) and texty(ts)) or
                        (t == 'BOOL' and ts == 'BOOL')):
                    self.err(cline, 'le cas est un %s, la valeur du SELON un %s'
                             % (tname(t), tname(ts)))
                if ts == 'REAL' and t == 'INT':
                    x = float(x)
                vs.append(x)
            kind = 'SI' if first else 'SINONSI'
            first = False
            cases.append((tuple(vs), cline, kind + ' : condition vraie',
                          kind + ' : condition fausse', self.cblock(body, ctx)))
        default = self.cblock(s.default, ctx) if s.default is not None else None
        float_sel = ts == 'INT' and any(isinstance(x, float) for c in cases for x in c[0])

        def f(L):
            v = fs(L)
            if float_sel:
                v = float(v)
            for vs, cline, yes, no, body in cases:
                if v in vs:
                    if tr is not None and tr.live:
                        tr.emit(cline, yes)
                    return body(L)
                if tr is not None and tr.live:
                    tr.emit(cline, no)
            if default is not None:
                return default(L)
        return f

    def const_step(self, e, ctx):
        """The value of a PAS written as a constant (a number or a constant,
        with its sign), or None for a PAS computed at run time."""
        sign = 1
        while e[0] == 'un' and e[1] in ('-', '+'):
            sign = -sign if e[1] == '-' else sign
            e = e[2]
        if e[0] == 'lit' and numeric(e[1]):
            return e[1], sign * e[2]
        if e[0] == 'name':
            sym = self.resolve(e[1], ctx)
            if sym is not None and sym.kind == 'const' and numeric(sym.typ):
                return sym.typ, sign * sym.value
        return None

    def st_pour(self, s, ctx):
        line = s.line
        sym = self.resolve(s.var, ctx)
        if sym is None:
            self.err(line, 'la variable « %s » n\'est pas déclarée' % s.var.v)
        if sym.kind == 'const':
            self.err(line, 'on ne peut pas changer la valeur de la constante « %s »'
                     % sym.name)
        vt = sym.typ
        if vt != 'INT' and not (vt == 'REAL' and self.numeric_only):
            self.err(line, "la variable d'un POUR est un ENTIER, « %s » est un %s"
                     % (sym.name, tname(sym.typ)))
        if sym in ctx.locked:
            self.err(line, 'la variable « %s » compte déjà les tours d\'un POUR'
                     % sym.name)
        fa = self.cint(s.start, ctx, line, 'la valeur de départ du POUR')
        fb, tb = self.cexpr(s.end, ctx, line)
        if not numeric(tb):
            self.err(line, 'la valeur de fin du POUR est un nombre, trouvé un %s'
                     % tname(tb))
        step = 1
        fstep = None
        if s.step is not None:
            c = self.const_step(s.step, ctx)
            if c is not None and (c[0] == 'INT' or self.numeric_only):
                t, step = c
                if step == 0:
                    self.err(line, "le PAS d'un POUR vaut 0 : la boucle ne finirait "
                             "pas (PAS 2, PAS -1)")
            if c is None or c[0] != 'INT':
                fstep = self.cint(s.step, ctx, line, 'le PAS du POUR')
        ctx.locked.append(sym)
        body = self.cblock(s.body, ctx)
        ctx.locked.pop()
        cost = 1 + self.cost(s.body)
        place = self.place(sym)
        rt = self.rt
        tr = rt.tr if self.trace else None
        name = sym.name
        exit_text = '+++ Sortie boucle "POUR"'
        real = vt == 'REAL'

        def bounds(L):
            a = fa(L)
            b = fb(L)
            st = step
            if fstep is not None:
                st = fstep(L)
                if st == 0:
                    raise RunError('zero-step', line)
            return a, b, st

        if tr is None:
            def f(L):
                a, b, st = bounds(L)
                c, k = place(L)
                if (st > 0 and a > b) or (st < 0 and a < b):
                    c[k] = float(a) if real else a
                    return None
                v = a
                while True:
                    if rt.steps > STEP_LIMIT:
                        raise RunError('steps', line)
                    rt.steps += cost
                    c[k] = float(v) if real else v
                    if body(L):
                        return True
                    v = c[k] + st
                    if (v > b) if st > 0 else (v < b):
                        return None
            return f

        limit = None if tr.every else tr.limit
        more = tr.more

        def f(L):
            a, b, st = bounds(L)
            c, k = place(L)
            if (st > 0 and a > b) or (st < 0 and a < b):
                c[k] = float(a) if real else a
                if tr.live:
                    tr.emit(line, '%s <- %s' % (name, shown(c[k], vt)))
                    tr.emit(line, exit_text)
                return None
            v = a
            n = 0
            hushed = False
            ret = None
            while True:
                if rt.steps > STEP_LIMIT:
                    raise RunError('steps', line)
                rt.steps += cost
                n += 1
                if limit is not None and n == limit + 1:
                    if tr.live:
                        tr.emit(line, more)
                    tr.hush()
                    hushed = True
                c[k] = float(v) if real else v
                if tr.live:
                    tr.emit(line, '%s <- %s' % (name, shown(c[k], vt)))
                if body(L):
                    ret = True
                    break
                v = c[k] + st
                if (v > b) if st > 0 else (v < b):
                    break
            if hushed:
                tr.unhush()
            if tr.live:
                tr.emit(line, exit_text)
            return ret
        return f

    def st_tantque(self, s, ctx):
        line = s.line
        cond = self.cond(s.cond, ctx, line, 'TANTQUE')
        body = self.cblock(s.body, ctx)
        cost = 1 + self.cost(s.body)
        rt = self.rt
        tr = rt.tr if self.trace else None
        if tr is None:
            def f(L):
                while cond(L):
                    if rt.steps > STEP_LIMIT:
                        raise RunError('steps', line)
                    rt.steps += cost
                    if body(L):
                        return True
                return None
            return f
        limit = None if tr.every else tr.limit
        more = tr.more
        exit_text = '+++ Sortie boucle "TANTQUE"'

        def f(L):
            n = 0
            hushed = False
            ret = None
            while True:
                c = cond(L)
                n += 1
                if c and limit is not None and n == limit + 1:
                    if tr.live:
                        tr.emit(line, more)
                    tr.hush()
                    hushed = True
                elif tr.live:
                    tr.emit(line, 'TANTQUE : condition vraie' if c else
                            'TANTQUE : condition fausse')
                if not c:
                    break
                if rt.steps > STEP_LIMIT:
                    raise RunError('steps', line)
                rt.steps += cost
                if body(L):
                    ret = True
                    break
            if hushed:
                tr.unhush()
            if tr.live:
                tr.emit(line, exit_text)
            return ret
        return f

    def st_repeter(self, s, ctx):
        line = s.line
        uline = s.until_line
        body = self.cblock(s.body, ctx)
        cond = self.cond(s.cond, ctx, uline, 'JUSQUA')
        cost = 1 + self.cost(s.body)
        rt = self.rt
        tr = rt.tr if self.trace else None
        if tr is None:
            def f(L):
                while True:
                    if body(L):
                        return True
                    if rt.steps > STEP_LIMIT:
                        raise RunError('steps', uline)
                    rt.steps += cost
                    if cond(L):
                        return None
            return f
        limit = None if tr.every else tr.limit
        more = tr.more
        exit_text = '+++ Sortie boucle "REPETER"'

        def f(L):
            n = 0
            hushed = False
            ret = None
            while True:
                n += 1
                if limit is not None and n == limit + 1:
                    if tr.live:
                        tr.emit(line, more)
                    tr.hush()
                    hushed = True
                if body(L):
                    ret = True
                    break
                if rt.steps > STEP_LIMIT:
                    raise RunError('steps', uline)
                rt.steps += cost
                c = cond(L)
                if tr.live:
                    tr.emit(uline, 'JUSQUA : condition vraie' if c else
                            'JUSQUA : condition fausse')
                if c:
                    break
            if hushed:
                tr.unhush()
            if tr.live:
                tr.emit(line, exit_text)
            return ret
        return f

    def st_redim(self, s, ctx):
        line = s.line
        sym = self.resolve(s.name, ctx)
        if sym is None:
            self.err(line, 'le tableau « %s » n\'est pas déclaré' % s.name.v)
        if not isinstance(sym.typ, ArrT):
            self.err(line, 'REDIM ne s\'emploie qu\'avec un tableau')
        if not sym.typ.sizeless:
            self.err(line, 'REDIM d\'un tableau qui a sa taille : déclarez-le sans '
                     'taille (TABLEAU %s() EN ...)' % sym.name)
        fn = self.cint(s.expr, ctx, line, 'la dernière case')
        geta = self.arr_getter(sym)
        tr = self.rt.tr if self.trace else None
        name = sym.name
        elem = sym.typ.elem
        leaves = elem.leaves() if isinstance(elem, RecT) else None

        def f(L):
            n = fn(L)
            a = geta(L)
            if n < 0:
                raise RunError('redim-size', line)
            if a.pins:
                raise RunError('redim-referenced', line)
            a.lo = 0
            a.hi = n
            a.data = new_cells(elem, n + 1)
            if tr is not None:
                if leaves:
                    for path, suf, lt in leaves:
                        for i in range(n + 1):
                            if isinstance(lt, ArrT):
                                for nm in new_arr(lt).names('%s[%d]%s' % (name, i, suf)):
                                    if tr.live:
                                        tr.emit(line, '%s <- ?' % nm)
                            elif tr.live:
                                tr.emit(line, '%s[%d]%s <- ?' % (name, i, suf))
                    return
                for i in range(n + 1):
                    if not tr.live:
                        break
                    tr.emit(line, '%s[%d] <- ?' % (name, i))
        return f


class LV:
    """A place that receives a value: a variable, a cell, a character of a
    string, or a whole array."""

    def __init__(self, kind, typ, name, place, sym=None, arr=None, loc=None,
                 fi=None, nd=1):
        self.kind = kind
        self.typ = typ
        self.name = name
        self.place = place
        self.sym = sym
        self.arr = arr
        self.loc = loc
        self.fi = fi
        self.nd = nd


# ---------------------------------------------------------------------------
# The work files hold CP437: what that code cannot write takes its nearest
# form, or "?".

_NEAR = {
    0x00: '?', 0x0A: '?', 0x0D: '?', 0x1A: '?', 0x7F: '?',
    0xA7: '\x15', 0xB6: '\x14',
    0xC0: 'A', 0xC1: 'A', 0xC2: 'A', 0xC3: 'A', 0xC8: 'E', 0xCA: 'E',
    0xCB: 'E', 0xCC: 'I', 0xCD: 'I', 0xCE: 'I', 0xCF: 'I', 0xD2: 'O',
    0xD3: 'O', 0xD4: 'O', 0xD5: 'O', 0xD9: 'U', 0xDA: 'U', 0xDB: 'U',
    0xDD: 'Y', 0xE3: 'a', 0xF5: 'o', 0x152: 'OE', 0x153: 'oe', 0x178: 'Y',
    0x2013: '-', 0x2014: '-', 0x2212: '-', 0x2018: "'", 0x2019: "'",
    0x201A: "'", 0x2032: "'", 0x201C: '"', 0x201D: '"', 0x201E: '"',
    0x2033: '"', 0x2026: '...', 0x20AC: 'EUR',
    # the pictures CP437 shows for its first codes
    0x263A: '\x01', 0x263B: '\x02', 0x2665: '\x03', 0x2666: '\x04',
    0x2663: '\x05', 0x2660: '\x06', 0x2022: '\x07', 0x25D8: '\x08',
    0x25CB: '\t', 0x25D9: '\n', 0x2642: '\x0b', 0x2640: '\x0c',
    0x266A: '\r', 0x266B: '\x0e', 0x263C: '\x0f', 0x25BA: '\x10',
    0x25C4: '\x11', 0x2195: '\x12', 0x203C: '\x13', 0x25AC: '\x16',
    0x21A8: '\x17', 0x2191: '\x18', 0x2193: '\x19', 0x2192: '\x1a',
    0x2190: '\x1b', 0x221F: '\x1c', 0x2194: '\x1d', 0x25B2: '\x1e',
    0x25BC: '\x1f', 0x2302: '\x7f',
}
for _c in range(0x80, 0xA0):
    _NEAR[_c] = '?'
_SEEN = {}


def to_cp437(s):
    if s.isascii() and s.isprintable():
        return s
    out = []
    for ch in s:
        r = _SEEN.get(ch)
        if r is None:
            o = ord(ch)
            if o in _NEAR:
                r = _NEAR[o]
            else:
                try:
                    ch.encode('cp437')
                    r = ch
                except UnicodeEncodeError:
                    r = '?'
            _SEEN[ch] = r
        out.append(r)
    return ''.join(out)


def write_lines(path, lines, mapped=False):
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        for ln in lines:
            f.write(ln if mapped else to_cp437(ln))
            f.write('\n')


# ---------------------------------------------------------------------------

def run(argv):
    if len(argv) != 6 or argv[2] not in ('N', 'S') or argv[3] not in ('OUI', 'NON'):
        sys.stderr.write('usage : model.py FICHIER.ALG N|S OUI|NON LIMITE DOSSIER\n')
        return 3
    path, mode, every, limit, outdir = argv[1:6]
    try:
        limit = int(limit)
    except ValueError:
        limit = 0
    if limit < 1:
        sys.stderr.write('la limite « %s » n\'est pas un nombre d\'itérations\n'
                         % argv[4])
        return 3
    with open(path, 'rb') as f:
        text = decode_source(f.read())
    nlines = text.count('\n') + (0 if text.endswith('\n') or not text else 1)
    simulate = mode == 'S' and nlines <= SIM_MAX_LINES
    raw_in = sys.stdin.buffer.read()
    try:
        inp_text = raw_in.decode('utf-8')
    except UnicodeDecodeError:
        inp_text = raw_in.decode('cp1252', errors='replace')
    inp = inp_text.split('\n')
    if inp and inp[-1] == '':
        inp.pop()
    inp = [ln[:-1] if ln.endswith('\r') else ln for ln in inp]
    tr = Tracer(every == 'OUI', limit) if simulate else None
    rt = Runtime(inp, tr)
    try:
        prog = Parser(lex(text)).parse_program()
        comp = Compiler(prog, rt, simulate)
        main_fn = comp.build()
    except CompileError as e:
        sys.stderr.write('ligne %d : %s\n' % (e.line, ' '.join(e.msg.split())))
        return 2
    G = rt.G
    G.extend([None] * comp.gslots)
    for slot, t in comp.garrays:
        G[slot] = new_val(t)
    start = prog.start_line or 1
    name = prog.name
    if tr is not None:
        tr.emit(start, "Début de l'algorithme" + (' ' + name if name else ''))
    error = None
    try:
        main_fn(G)
    except RunError as e:
        error = e
    except RecursionError:
        error = RunError('recursion', 0)
    out = rt.out
    if rt.line:
        out.append(rt.line)
    if len(out) > RESULT_MAX:
        del out[RESULT_MAX:]
        out.append('... les lignes écrites après la 100 000e ne sont pas gardées '
                   'dans ce fichier')
    if error is not None:
        msg = "Erreur d'exécution à la ligne %d : %s" % (error.line, error.kind)
        out.append(msg)
    if tr is not None:
        if error is not None:
            tr.lines.append(to_cp437('%03d*** %s' % (error.line, msg)))
            tr.lines.append('%03dFin de la simulation : l\'exécution a été arrêtée.'
                            % start)
        else:
            tr.lines.append(to_cp437("%03dFin de l'algorithme %s" % (start, name)))
    import os
    write_lines(os.path.join(outdir, 'Resultats.txt'), out)
    write_lines(os.path.join(outdir, 'Donnees.txt'), rt.data)
    if mode == 'S':
        if tr is not None:
            lines = tr.lines
        else:
            lines = ["000Pas de trace : l'algorithme a %d lignes ; une simulation "
                     "en suit 999 au plus." % nlines,
                     "000L'algorithme a été exécuté sans trace : voir les fenêtres "
                     "Données et Résultats."]
        write_lines(os.path.join(outdir, 'Simulation.txt'), lines, mapped=True)
    return 0


# Values whose writing the reference spells out (section 4) and lines typed
# at LIRE; "python3 model.py --check" goes through them.
_CHECKS = [
    (fmt_real, 2.5, '2.5'), (fmt_real, 3.0, '3'), (fmt_real, 1 / 3, '0.333333'),
    (fmt_real, 0.0000015, '0.0000015'), (fmt_real, 0.0000123, '0.0000123'),
    (fmt_real, 0.000001, '0.000001'), (fmt_real, 1.5e20, '1.5E20'),
    (fmt_real, 1.234e-10, '1.234E-10'), (fmt_real, -0.0, '0'),
    (fmt_real, 1e12, '1000000000000'),
    (lambda v: parse_input(v, 'REAL'), '2,5', 2.5),
    (lambda v: parse_input(v, 'INT'), '3 8', None),
    (lambda v: parse_input(v, 'BOOL'), ' faux', False),
    (lambda v: parse_input(v, 'CHAR'), ' ', ' '),
    # the first draw of SplitMix64 from the seed 0, the seed -1 as 2^64 - 1
    (lambda v: _first_draw(seed_of(v)), '0', 0xE220A8397B1DCDAF),
    (seed_of, '-1', M64),
    (to_upper, 'é', 'É'), (to_lower, 'É', 'é'),
]


def _first_draw(seed):
    rt = Runtime([], None)
    rt.rand = seed
    return rt.draw()


def self_check():
    bad = [(arg, want, f(arg)) for f, arg, want in _CHECKS if f(arg) != want]
    for arg, want, got in bad:
        print('%r : attendu %r, obtenu %r' % (arg, want, got))
    print('ok' if not bad else '%d écart(s)' % len(bad))
    return 1 if bad else 0


def main():
    if sys.argv[1:] == ['--check']:
        return self_check()
    import threading
    import gc
    gc.disable()
    sys.setrecursionlimit(4000000)
    try:
        threading.stack_size(1 << 29)
    except (ValueError, RuntimeError):
        pass
    box = [3]

    def target():
        box[0] = run(sys.argv)
    t = threading.Thread(target=target)
    t.start()
    t.join()
    sys.stdout.flush()
    return box[0]


if __name__ == '__main__':
    sys.exit(main())
