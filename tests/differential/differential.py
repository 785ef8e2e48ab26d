#!/usr/bin/env python3
"""Differential test: random algorithms run by M-T-P.Exe and by the model of the language.

Each algorithm of generate.py is run by both in N mode, then in S mode with OUI and with
NON and a small LIMIT.  Resultats, Donnees and Simulation must be the same line for line,
a run-time error being compared by its line and its kind (M-T-P.Exe's French sentence is
mapped to the model's word), and both must agree on whether the algorithm compiles.  An
algorithm that M-T-P.Exe refuses is reported on its own: the generator writes only valid
algorithms, so either the generator or the compiler is wrong.

A disagreement is made small (lines and blocks are taken away while it stays, of the
same kind, and the algorithm still compiles on both sides) and kept as NAME.ALG, NAME.in,
NAME.opts (mode, ALL, LIMIT) and NAME.diff (the first difference).

    differential.py --seed 1 --count 200 --keep /tmp/kept
    differential.py --cases tests/differential/cases
    differential.py --weights extensions=0      (what an implementation lacks, left out)

The model is run as "python3 model.py FILE.ALG MODE ALL LIMIT OUTDIR < input", in a child
of the worker rather than in a new interpreter (--fresh-model for a new one).  Both sides
get the same VORTELIAN_GRAINE, so that ALEA, HASARD and ALEATOIRE draw alike.
"""

import argparse
import atexit
import builtins
import concurrent.futures
import copy
import difflib
import io
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import generate  # noqa: E402

FILES = ('Resultats', 'Donnees', 'Simulation')

# M-T-P.Exe's run-time messages and the model's word for each; the first that matches
# wins (an index outside a text before one outside an array, a cell before a variable).
MESSAGES = [
    ('division', r"division par z[ée]ro"),
    ('overflow', r"d[ée]passement de capacit[ée].*ENTIER"),
    ('real-range', r"d[ée]passement de capacit[ée].*R[ÉE]EL"),
    ('unset-cell', r"^la case .* utilis[ée]e avant d'avoir re[çc]u une valeur"),
    ('unset', r"^la variable .* utilis[ée]e avant d'avoir re[çc]u une valeur"),
    ('string-index', r"indice .* hors de la cha[îi]ne"),
    ('index', r"indice .* hors des bornes"),
    ('negative-root', r"^RACINE d'un nombre n[ée]gatif"),
    ('conversion', r"^(ENT|ARRONDI)\(.*sort des limites"),
    ('char-code', r"^CHR\(.*code de caract[èe]re"),
    ('recursion', r"appels de modules imbriqu[ée]s"),
    ('steps', r"instructions ex[ée]cut[ée]es"),
    ('no-result', r"^la fonction .* sans avoir donn[ée] de r[ée]sultat"),
    ('end-of-input', r"plus aucune donn[ée]e [àa] lire"),
    ('negative-exponent', r"exposant n[ée]gatif"),
    ('redim-size', r"^REDIM .*la derni[èe]re case"),
    ('redim-referenced', r"^REDIM .*impossible.*pass[ée]e? [àa] un param[èe]tre"),
    ('array-bounds', r"(param[èe]tre|argument).*(bornes|indices)|(bornes|indices).*(param[èe]tre|argument)"),
    # The text functions name themselves as the algorithm wrote them.
    ('text-argument', r"(?i)^\w+ : (la position .* avant le d[ée]but du texte|une longueur de .* n'a pas de sens)"),
    ('ord-length', r"(?i)^\w+ demande un seul caract[èe]re"),
    ('not-whole', r"n'est pas un nombre entier, comme le demande"),
    ('not-a-number', r"(?i)^\w+\(.*\) : ce texte n'est pas un nombre"),
    ('random-range', r"(?i)^\w+\(.*\) : (le nombre de valeurs possibles|la premi[èe]re borne d[ée]passe)"),
    ('zero-step', r"le PAS du POUR vaut 0"),
]
KINDS = {k for k, _ in MESSAGES}
ERROR_LINE = re.compile(r"^(?P<head>.*?\*\*\* |)Erreur d'ex[ée]cution [àa] la ligne (?P<line>\d+) : (?P<msg>.*)$")


def kind_of(msg):
    """The model's word for a run-time message (M-T-P.Exe's sentence or the word itself)."""
    m = msg.strip()
    if m in KINDS:
        return m
    for k, pat in MESSAGES:
        if re.search(pat, m):
            return k
    return None


def normalize(text, where):
    """Lines of a work file, its run-time error written with the model's word.  An error
    message that no word matches is kept and marked, to be reported."""
    if text is None:
        return [], []
    text = text.replace('\r', '')
    if text.endswith('\n'):
        text = text[:-1]
    lines = text.split('\n') if text else []
    unknown = []
    idx = range(len(lines)) if where == 'Simulation' else range(max(0, len(lines) - 1), len(lines))
    for i in idx:
        line = lines[i]
        m = ERROR_LINE.match(line[3:] if where == 'Simulation' else line)
        if not m:
            continue
        k = kind_of(m.group('msg'))
        if k is None:
            unknown.append(m.group('msg'))
            k = '?' + m.group('msg')
        prefix = line[:3] if where == 'Simulation' else ''
        lines[i] = prefix + m.group('head') + "Erreur d'exécution à la ligne %s : %s" % (m.group('line'), k)
    return lines, unknown


class Tools:
    def __init__(self, mtp, model, time_limit, fresh_model):
        self.mtp = mtp
        self.model = model
        self.time_limit = time_limit
        self.fresh_model = fresh_model
        env = dict(os.environ)
        env.setdefault('ASAN_OPTIONS', 'exitcode=86')
        env.setdefault('UBSAN_OPTIONS', 'exitcode=87:print_stacktrace=1')
        self.env = env
        self.code = None
        # what the standard streams of a python3 started with a pipe as input would be
        probe = subprocess.run([sys.executable, '-c', 'import sys; print(sys.stdin.encoding, sys.stdin.errors, '
                                'sys.stdout.encoding, sys.stdout.errors)'], input=b'', capture_output=True, env=env)
        self.streams = probe.stdout.decode().split() or ['utf-8', 'strict', 'utf-8', 'strict']


def run_forked(tools, cwd, argv, data, limit):
    """Runs the model as "python3 MODEL ARGS < input" would, in a child of this process
    rather than in a new interpreter, whose start costs more than most runs."""
    if tools.code is None:
        with open(tools.model, 'rb') as f:
            tools.code = compile(f.read(), tools.model, 'exec')
    inp = os.path.join(cwd, 'stdin')
    errp = os.path.join(cwd, 'stderr')
    with open(inp, 'wb') as f:
        f.write(data)
    pid = os.fork()
    if pid == 0:
        code = 1
        try:
            os.setsid()
            os.dup2(os.open(inp, os.O_RDONLY), 0)
            os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
            os.dup2(os.open(errp, os.O_WRONLY | os.O_CREAT | os.O_TRUNC), 2)
            os.chdir(cwd)
            ie, ierr, oe, oerr = tools.streams
            sys.stdin = io.TextIOWrapper(io.BufferedReader(io.FileIO(0, 'r', closefd=False)), encoding=ie, errors=ierr)
            sys.stdout = io.TextIOWrapper(io.BufferedWriter(io.FileIO(1, 'w', closefd=False)), encoding=oe, errors=oerr)
            sys.stderr = io.TextIOWrapper(io.BufferedWriter(io.FileIO(2, 'w', closefd=False)), encoding=oe,
                                          errors='backslashreplace', line_buffering=True)
            sys.argv = [tools.model] + list(argv)
            sys.path[0] = os.path.dirname(tools.model)
            signal.signal(signal.SIGINT, signal.default_int_handler)
            try:
                exec(tools.code, {'__name__': '__main__', '__file__': tools.model, '__builtins__': builtins})
                code = 0
            except SystemExit as e:
                if e.code is None:
                    code = 0
                elif isinstance(e.code, int):
                    code = e.code
                else:
                    print(e.code, file=sys.stderr)
                    code = 1
            except BaseException:
                traceback.print_exc()
                code = 1
            atexit._run_exitfuncs()
            sys.stdout.flush()
            sys.stderr.flush()
        finally:
            os._exit(code)
    deadline = time.time() + limit
    pause = 0.001
    while True:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        if time.time() > deadline:
            try:
                os.killpg(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(pid, 0)
            return None, ''
        time.sleep(pause)
        pause = min(pause * 2, 0.02)
    with open(errp, 'rb') as f:
        err = f.read().decode('utf-8', 'replace')
    return os.waitstatus_to_exitcode(status), err


def run(cmd, cwd, data, limit, env):
    """Runs cmd: (exit status or None when it had to be stopped, its error output)."""
    p = subprocess.Popen(cmd, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, start_new_session=True, env=env)
    try:
        _, err = p.communicate(data, timeout=limit)
        return p.returncode, err.decode('utf-8', 'replace')
    except subprocess.TimeoutExpired:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.communicate()
        return None, ''


def read(path, encoding):
    try:
        with open(path, 'rb') as f:
            return f.read().decode(encoding, 'replace')
    except FileNotFoundError:
        return None


class Outcome:
    """What one side did with one algorithm and one set of options."""

    def __init__(self):
        self.timeout = False
        self.crash = None       # the reason, when it did not end as it should
        self.refused = False
        self.messages = []      # M-T-P.Exe's compile messages
        self.files = {}


def run_mtp(tools, work, src, data, opts):
    d = tempfile.mkdtemp(prefix='mtp-', dir=work)
    with open(os.path.join(d, 'TEST.ALG'), 'wb') as f:
        f.write(src)
    rc, err = run([tools.mtp, 'TEST.ALG'] + list(opts), d, data, tools.time_limit, tools.env)
    o = Outcome()
    if rc is None:
        o.timeout = True
    elif rc not in (0, 1, 2) or 'Sanitizer' in err or 'runtime error:' in err:
        o.crash = 'exit status %s%s' % (rc, ('\n' + err[-3000:]) if err else '')
    elif rc == 1:
        o.refused = True
        comp = read(os.path.join(d, 'Fcompil.Vtn'), 'cp437') or ''
        o.messages = [l.strip().lstrip('*').strip() for l in comp.replace('\r', '').split('\n') if l.strip().startswith('***')]
    for name in FILES:
        o.files[name] = read(os.path.join(d, name + '.Vtn'), 'cp437')
    shutil.rmtree(d, ignore_errors=True)
    return o


def run_model(tools, work, src, data, opts):
    d = tempfile.mkdtemp(prefix='model-', dir=work)
    out = os.path.join(d, 'out')
    os.mkdir(out)
    path = os.path.join(d, 'TEST.ALG')
    with open(path, 'wb') as f:
        f.write(src)
    if tools.fresh_model:
        rc, err = run([sys.executable, tools.model, path] + list(opts) + [out], d, data, tools.time_limit, tools.env)
    else:
        rc, err = run_forked(tools, d, [path] + list(opts) + [out], data, tools.time_limit)
    o = Outcome()
    if rc is None:
        o.timeout = True
    elif rc < 0 or 'Traceback (most recent call last)' in err:
        o.crash = 'exit status %s%s' % (rc, ('\n' + err[-3000:]) if err else '')
    elif rc == 2:
        o.refused = True
        o.messages = [l for l in err.split('\n') if l.strip()][:5]
    for name in FILES:
        o.files[name] = read(os.path.join(out, name + '.txt'), 'utf-8')
    shutil.rmtree(d, ignore_errors=True)
    return o


class Finding:
    def __init__(self, kind, opts, text, sig=None):
        self.kind = kind        # refusal, compile, timeout, crash, message, error, resultats, donnees, simulation
        self.opts = opts
        self.text = text        # what the .diff file says
        self.sig = sig          # what a smaller algorithm must show too: the two errors, the message


def compare(a, b, opts):
    """The first difference between M-T-P.Exe's outcome a and the model's b, or None."""
    if a.timeout or b.timeout:
        who = ' and '.join(n for n, o in (('M-T-P.Exe', a), ('model.py', b)) if o.timeout)
        return Finding('timeout', opts, '%s did not end in the time given' % who)
    if a.crash or b.crash:
        t = ''
        if a.crash:
            t += 'M-T-P.Exe : %s\n' % a.crash
        if b.crash:
            t += 'model.py : %s\n' % b.crash
        return Finding('crash', opts, t, (bool(a.crash), bool(b.crash)))
    if a.refused:
        return Finding('refusal', opts, 'M-T-P.Exe refuses the algorithm:\n' + '\n'.join(a.messages) +
                       ('\n(model.py refuses it too)' if b.refused else ''), bool(b.refused))
    if b.refused:
        return Finding('compile', opts, 'model.py refuses the algorithm, M-T-P.Exe runs it:\n' + '\n'.join(b.messages))
    names = FILES if opts[0] == 'S' else FILES[:2]
    for name in names:
        la, unknown = normalize(a.files.get(name), name)
        lb, _ = normalize(b.files.get(name), name)
        if unknown:
            return Finding('message', opts, 'run-time message of M-T-P.Exe with no kind: %s' % unknown[0], unknown[0])
        if la == lb:
            continue
        i = 0
        while i < min(len(la), len(lb)) and la[i] == lb[i]:
            i += 1
        xa = la[i] if i < len(la) else '(end of file)'
        xb = lb[i] if i < len(lb) else '(end of file)'
        kind, sig = name.lower(), name
        ea = ERROR_LINE.match(xa[3:] if name == 'Simulation' else xa)
        eb = ERROR_LINE.match(xb[3:] if name == 'Simulation' else xb)
        if ea or eb:
            kind = 'error'
            sig = (ea.group('msg') if ea else None, eb.group('msg') if eb else None)
        text = ('%s, line %d:\n  M-T-P.Exe: %s\n  model.py:  %s\n\n' % (name, i + 1, xa, xb) +
                ''.join(list(difflib.unified_diff([l + '\n' for l in la], [l + '\n' for l in lb],
                                                  'M-T-P.Exe/' + name, 'model.py/' + name, n=3))[:60]))
        return Finding(kind, opts, text, sig)
    return None


def check(tools, src, data, opts):
    """Runs both sides once: (the finding or None, M-T-P.Exe's outcome)."""
    work = tempfile.mkdtemp(prefix='differential-')
    try:
        a = run_mtp(tools, work, src, data, opts)
        b = run_model(tools, work, src, data, opts)
        return compare(a, b, opts), a
    finally:
        shutil.rmtree(work, ignore_errors=True)


def options_of(seed):
    r = random.Random('%s/options' % seed)
    return [('N', 'OUI', '3'), ('S', 'OUI', '3'), ('S', 'NON', str(r.randint(1, 4)))]


# ---------------------------------------------------------------- reduction

def indent(line):
    return len(line) - len(line.lstrip())


END_WORD = re.compile(r"^\s*(fin|fsi|ftq|fpour)", re.I)
MODULE_WORD = re.compile(r"^\s*(proc[ée]dure|fonction)\b", re.I)


def blocks(lines):
    """Spans (i, j) of lines that may go together: a structure from its first line to
    its last (same indentation, deeper lines between), a module to its FIN."""
    out = []
    for i, l in enumerate(lines):
        if not l.strip():
            continue
        ind = indent(l)
        if MODULE_WORD.match(l):
            for j in range(i + 1, len(lines)):
                if indent(lines[j]) == ind and END_WORD.match(lines[j]) and not re.match(r'^\s*fin\w*\s+\w', lines[j], re.I) \
                        or re.match(r'^\s*fin\s*(proc[ée]dure|fonction)', lines[j], re.I):
                    out.append((i, j))
                    break
            continue
        j = i + 1
        while j < len(lines) and re.match(r'^\s*alors\s*$', lines[j], re.I):
            j += 1          # ALORS alone on the next line belongs to the first
        first = j
        while j < len(lines) and (not lines[j].strip() or indent(lines[j]) > ind):
            j += 1
        if (j > first or first > i + 1) and j < len(lines) and indent(lines[j]) == ind:
            # a structure ends with the first line back at its indentation that closes it,
            # after SINON and the cases that carry it on
            k = j
            while k < len(lines) and indent(lines[k]) == ind and not END_WORD.match(lines[k]) and \
                    re.match(r"^\s*(sinon|autrement|jusqu)", lines[k], re.I):
                k += 1
                while k < len(lines) and (not lines[k].strip() or indent(lines[k]) > ind):
                    k += 1
            if k < len(lines) and indent(lines[k]) == ind and (END_WORD.match(lines[k]) or re.match(r"^\s*(jusqu|\w+\s+suivant)", lines[k], re.I)):
                out.append((i, k))
    out.sort(key=lambda s: s[0] - s[1])
    return out


class Reducer:
    def __init__(self, tools, finding, encoding, crlf, limit_s=90, limit_n=400):
        self.tools = tools
        self.f = finding
        self.encoding = encoding
        self.crlf = crlf
        self.deadline = time.time() + limit_s
        self.left = limit_n

    def src(self, lines):
        text = '\n'.join(lines) + '\n'
        if self.crlf:
            text = text.replace('\n', '\r\n')
        return text.encode(self.encoding, 'replace')

    def same(self, lines, data):
        """The disagreement is still there, of the same kind, both sides compiling."""
        if self.left <= 0 or time.time() > self.deadline:
            return False
        self.left -= 1
        f, a = check(self.tools, self.src(lines), data, self.f.opts)
        if f is None:
            return False
        if self.f.kind == 'refusal' and f.kind == 'refusal':
            # what the model accepts is a valid algorithm; otherwise the same first message
            return f.sig == self.f.sig and (not f.sig or self.first_message() in [strip_place(m) for m in a.messages])
        return f.kind == self.f.kind and f.sig == self.f.sig

    def first_message(self):
        return key_message(self.f.text.split('\n')[1:])

    def unwrapped(self, lines):
        """The structure taken away around one of its parts: the lines of a branch of a SI,
        or of the body of a loop, in the place of the whole."""
        for i, k in blocks(lines):
            ind = indent(lines[i])
            cuts = [i] + [x for x in range(i + 1, k) if lines[x].strip() and indent(lines[x]) == ind
                          and not re.match(r'^\s*alors\s*$', lines[x], re.I)] + [k]
            for a, b in zip(cuts, cuts[1:]):
                piece = [l for l in lines[a + 1:b] if not re.match(r'^\s*alors\s*$', l, re.I)]
                if not piece:
                    continue
                deeper = min(indent(l) for l in piece if l.strip()) - ind if any(l.strip() for l in piece) else 0
                piece = [l[deeper:] if l[:deeper].strip() == '' else l for l in piece]
                yield lines[:i] + piece + lines[k + 1:]

    def reduce(self, lines, data):
        if self.f.kind == 'timeout':
            return lines, data
        changed = True
        while changed and self.left > 0 and time.time() < self.deadline:
            changed = False
            for i, j in blocks(lines):
                if j >= len(lines):
                    continue
                cand = lines[:i] + lines[j + 1:]
                if self.same(cand, data):
                    lines = cand
                    changed = True
                    break
            if changed:
                continue
            for cand in self.unwrapped(lines):
                if self.same(cand, data):
                    lines = cand
                    changed = True
                    break
            if changed:
                continue
            size = max(1, len(lines) // 2)
            while size >= 1 and self.left > 0:
                i = 0
                while i < len(lines):
                    cand = lines[:i] + lines[i + size:]
                    if cand and self.same(cand, data):
                        lines = cand
                        changed = True
                    else:
                        i += size
                size //= 2
        # the input: lines from the end, as long as it changes nothing
        rows = data.decode('utf-8').split('\n')
        while len(rows) > 1 and self.left > 0:
            cand = '\n'.join(rows[:-2] + ['']).encode('utf-8')
            if self.same(lines, cand):
                rows = rows[:-2] + ['']
                data = cand
            else:
                break
        return lines, data


def key_message(messages):
    """The message that a refusal is about: the first one that is not an undeclared name
    (which follows, most of the time, from a declaration refused before)."""
    msgs = [strip_place(m) for m in messages if m.strip() and not m.startswith('(')]
    for m in msgs:
        if "n'est pas déclaré" not in m:
            return m
    return msgs[0] if msgs else ''


def strip_place(msg):
    return re.sub(r'^\**\s*ligne \d+(, colonne \d+)?\s*:\s*', '', msg.strip())


# ---------------------------------------------------------------- one algorithm

def one(job):
    """Runs one algorithm (generated from its seed, or a kept case): a dictionary."""
    tools, name, src, data, configs, encoding, crlf, keep, reduce_it = job
    t0 = time.time()
    f, took = None, 0
    for opts in configs:
        t1 = time.time()
        f, _ = check(tools, src, data, opts)
        took = time.time() - t1
        if f is not None:
            break
    out = {'name': name, 'finding': None}
    if f is None:
        out['time'] = time.time() - t0
        return out
    out['finding'] = (f.kind, ' '.join(f.opts), f.text, '')
    if keep:
        text = src.decode(encoding, 'replace').replace('\r\n', '\n')
        lines = text.rstrip('\n').split('\n')
        if reduce_it and f.kind != 'timeout':
            # a smaller algorithm that loops for ever must not cost the whole limit each time
            rtools = copy.copy(tools)
            rtools.time_limit = min(tools.time_limit, max(2.0, 5 * took))
            red = Reducer(rtools, f, encoding, crlf)
            lines, data = red.reduce(lines, data)
            g, _ = check(tools, red.src(lines), data, f.opts)
            if g is not None:
                f = g
        base = os.path.join(keep, name if name.startswith(f.kind + '-') else '%s-%s' % (f.kind, name))
        text = '\n'.join(lines) + '\n'
        with open(base + '.ALG', 'wb') as fh:
            fh.write((text.replace('\n', '\r\n') if crlf else text).encode(encoding, 'replace'))
        with open(base + '.in', 'wb') as fh:
            fh.write(data)
        with open(base + '.opts', 'w', encoding='utf-8') as fh:
            fh.write(' '.join(f.opts) + '\n')
        with open(base + '.diff', 'w', encoding='utf-8') as fh:
            fh.write('%s, M-T-P.Exe and model.py run with %s\n\n%s\n' % (f.kind, ' '.join(f.opts), f.text))
        out['kept'] = base
    out['finding'] = (f.kind, ' '.join(f.opts), f.text,
                      key_message(f.text.split('\n')[1:]) if f.kind == 'refusal' else '')
    out['time'] = time.time() - t0
    return out


def jobs_generated(tools, args):
    for i in range(args.count):
        seed = '%s-%d' % (args.seed, i)
        p = generate.generate(seed)
        yield (tools, '%s-%04d' % (args.seed, i), p.source_bytes(), p.input.encode('utf-8'),
               options_of(seed), p.encoding, p.crlf, args.keep, True)


def jobs_cases(tools, args):
    """The kept cases NAME.ALG of a folder, with NAME.in and NAME.opts when they are there
    (without NAME.opts, the three runs of a generated algorithm)."""
    for fname in sorted(os.listdir(args.cases)):
        if not fname.upper().endswith('.ALG'):
            continue
        n = fname[:-4]
        base = os.path.join(args.cases, n)
        with open(os.path.join(args.cases, fname), 'rb') as f:
            src = f.read()
        data = b''
        if os.path.exists(base + '.in'):
            with open(base + '.in', 'rb') as f:
                data = f.read()
        configs = options_of(n)
        if os.path.exists(base + '.opts'):
            with open(base + '.opts', encoding='utf-8') as f:
                configs = [tuple(l.split()) for l in f if l.strip()]
        try:
            src.decode('utf-8')
            enc = 'utf-8'
        except UnicodeDecodeError:
            enc = 'cp437'
        yield (tools, n, src, data, configs, enc, b'\r\n' in src, args.keep, True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--mtp', default=os.path.join(ROOT, 'build-test', 'bin', 'M-T-P.Exe'))
    ap.add_argument('--model', default=os.path.join(HERE, 'model.py'))
    ap.add_argument('--seed', default='1')
    ap.add_argument('--count', type=int, default=200)
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    ap.add_argument('--keep', help='folder where disagreements are written')
    ap.add_argument('--cases', help='run the kept cases of this folder instead of generating')
    ap.add_argument('--time-limit', type=float, default=10.0,
                    help='seconds that one side may take to run one algorithm in one mode')
    ap.add_argument('--weights', help='name=weight,...: statements, errors, productions, forms or groups of '
                                      'generate.py drawn more, less or not at all (extensions=0: without the '
                                      'functions of course books and the other ways of writing them)')
    ap.add_argument('--fresh-model', action='store_true',
                    help='start a new python3 for every run of the model (slower; the model is run in a '
                         'child of the worker otherwise)')
    args = ap.parse_args()
    for path, what in ((args.mtp, 'M-T-P.Exe'), (args.model, 'the model')):
        if not os.path.exists(path):
            sys.exit('%s not found: %s' % (what, path))
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    generate.set_weights(args.weights)
    # the same draws of ALEA, HASARD and ALEATOIRE on both sides
    os.environ.setdefault('VORTELIAN_GRAINE', '20261225')
    tools = Tools(os.path.abspath(args.mtp), os.path.abspath(args.model), args.time_limit, args.fresh_model)
    jobs = jobs_cases(tools, args) if args.cases else jobs_generated(tools, args)
    total = len([n for n in os.listdir(args.cases) if n.upper().endswith('.ALG')]) if args.cases else args.count
    t0 = time.time()
    results = []
    tty = sys.stderr.isatty()
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as ex:
        futures = [ex.submit(one, j) for j in jobs]
        try:
            for fu in concurrent.futures.as_completed(futures):
                results.append(fu.result())
                if tty:
                    bad = sum(1 for r in results if r['finding'])
                    sys.stderr.write('\r%d/%d algorithms, %d to look at ' % (len(results), total, bad))
                    sys.stderr.flush()
        except KeyboardInterrupt:
            for fu in futures:
                fu.cancel()
            raise
    if tty:
        sys.stderr.write('\n')
    results.sort(key=lambda r: r['name'])
    found = [r for r in results if r['finding']]
    if args.cases:
        # A kept case may be an algorithm both must refuse: that is agreement.
        found = [r for r in found
                 if not (r['finding'][0] == 'refusal' and 'model.py refuses it too' in r['finding'][2])]
    refusals = [r for r in found if r['finding'][0] == 'refusal']
    disagreements = [r for r in found if r['finding'][0] != 'refusal']
    by_kind = {}
    for r in disagreements:
        by_kind[r['finding'][0]] = by_kind.get(r['finding'][0], 0) + 1
    for r in disagreements:
        kind, opts, text, _ = r['finding']
        print('== %s: %s (%s)%s' % (r['name'], kind, opts, ('  -> ' + r['kept']) if r.get('kept') else ''))
        print('   ' + '\n   '.join(text.rstrip('\n').split('\n')[:4]))
    groups = {}
    for r in refusals:
        both = ' (model.py refuses it too)' if 'model.py refuses it too' in r['finding'][2] else ''
        groups.setdefault(r['finding'][3] + both, []).append(r)
    for msg, rs in sorted(groups.items(), key=lambda kv: -len(kv[1])):
        print('== refused %d times: %s' % (len(rs), msg))
        print('   ' + ', '.join((r.get('kept') or r['name']) for r in rs[:3]) + (', ...' if len(rs) > 3 else ''))
    print('%s: %d algorithms, %d agreed, %d disagreements%s, %d refused by M-T-P.Exe, %.1f s'
          % ('seed ' + args.seed if not args.cases else args.cases, len(results), len(results) - len(found),
             len(disagreements), (' (' + ', '.join('%s %d' % kv for kv in sorted(by_kind.items())) + ')') if by_kind else '',
             len(refusals), time.time() - t0))
    sys.exit(0 if not found else 1)


if __name__ == '__main__':
    main()
