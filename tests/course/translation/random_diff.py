#!/usr/bin/env python3
"""Random algorithms of tests/differential/generate.py run by M-T-P.Exe (mode N) and
translated (mode P) then run by python3, with the same typed input on standard input:
what the two write on the terminal must agree byte for byte.

    random_diff.py MTP_EXE [--seed S] [--count N] [--jobs J] [--timeout T]
                   [--weights NAME=W,...] [--keep DIR] [--quiet]

A program where M-T-P.Exe stops on one of its resource limits (the step limit, the
length of a CHAINE, a REEL that overflows, the memory, the depth of calls) is classed
apart and counted: Python has none of these limits and runs on.  So is one that stops
on a refusal listed in KNOWN, which the translation does not follow.  A disagreement is
counted by its family (the first line that differs, in a rough form) and, with --keep,
kept as NAME.ALG, NAME.in, NAME.py and NAME.diff.
Exit 0 when every program agrees or is classed apart, 1 otherwise.
"""

import argparse
import concurrent.futures
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

from compare import run  # beside this file

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATE = os.path.join(os.path.dirname(os.path.dirname(HERE)), 'differential', 'generate.py')

# M-T-P.Exe's messages for the limits that a Python program does not have.
LIMITS = [
    ('step limit', re.compile(r"instructions exécutées : une boucle sans fin")),
    ('CHAINE cap', re.compile(r"chaîne trop longue")),
    ('REEL overflow', re.compile(r"sort des limites d'un REEL")),
    ('memory', re.compile(r"mémoire insuffisante")),
    ('call depth', re.compile(r"trop d'appels de modules imbriqués")),
]

# What M-T-P.Exe refuses that the translation does not follow, and why: counted apart.
# (kind, pattern of M-T-P.Exe's message, reason); none at present.
KNOWN = []


def shape(line):
    """A line made rough, numbers and quoted texts alike, for a family."""
    line = re.sub(r"«[^»]*»", "«…»", line)
    line = re.sub(r"-?\d+(\.\d+)?(E[+-]?\d+)?", "N", line)
    return line[:70]


ERROR = "Erreur d'exécution à la ligne "


def message(line):
    """An error line without its line number: the start of the message."""
    return shape(line.split(" : ", 1)[1] if " : " in line else line)[:45]


def family(expected, got, err):
    """The kind of a disagreement: a Python exception, the message of a refused value, a
    run-time error on one side or a different one on both, or a value written otherwise."""
    if got is None:
        return 'python: timeout'
    if err.strip():
        return 'python: ' + shape(err.decode('utf-8', 'replace').strip().splitlines()[-1])
    e = expected.decode('utf-8', 'replace').splitlines()
    g = got.decode('utf-8', 'replace').splitlines()
    n = next((i for i, (a, b) in enumerate(zip(e, g)) if a != b), min(len(e), len(g)))
    a = e[n] if n < len(e) else ''
    b = g[n] if n < len(g) else ''
    if a.startswith(ERROR) and b.startswith(ERROR):
        return 'both stop, other message: ' + message(b)[:30]
    if b.startswith(ERROR):
        return 'python stops: ' + message(b)
    if a.startswith(ERROR):
        return 'M-T-P.Exe stops: ' + message(a)
    if a.startswith('Valeur refusée') or b.startswith('Valeur refusée'):
        return 'refused value, other line'
    if a == "Fin de l'exécution" or b == "Fin de l'exécution":
        return 'one side ends earlier'
    return 'value written otherwise'


def one(mtp, work, name, timeout):
    """(outcome, detail): 'agree', 'limit', 'differ', 'refused' (does not compile) or 'untranslated'."""
    d = os.path.join(work, name)
    with open(os.path.join(d, name + '.in'), 'rb') as f:
        data = f.read()
    status, _, _ = run([mtp, name + '.ALG', 'P'], d, b'', timeout)
    if status == 1:
        return 'refused', ''
    if status != 0:
        return 'untranslated', 'status %s' % status
    status, expected, _ = run([mtp, name + '.ALG', 'N'], d, data, timeout)
    if status is None:
        return 'limit', 'M-T-P.Exe timeout'
    text = expected.decode('utf-8', 'replace')
    status, got, err = run([sys.executable, name + '.py'], d, data, timeout)
    if status is not None and got == expected:
        return 'agree', ''
    for kind, pattern in LIMITS:
        if pattern.search(text):
            return 'limit', kind
    for kind, pattern, _ in KNOWN:
        if pattern.search(text):
            return 'known', kind
    fam = family(expected, None if status is None else got, err)
    with open(os.path.join(d, name + '.diff'), 'w', encoding='utf-8') as f:
        f.write('M-T-P.Exe :\n' + text + '\npython3 :\n' + got.decode('utf-8', 'replace')
                + err.decode('utf-8', 'replace') + '\nfamily: ' + fam + '\n')
    return 'differ', fam


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('mtp')
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--count', type=int, default=150)
    ap.add_argument('--jobs', type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument('--timeout', type=float, default=30)
    ap.add_argument('--weights')
    ap.add_argument('--keep')
    ap.add_argument('--quiet', action='store_true')
    a = ap.parse_args()
    mtp = os.path.abspath(a.mtp)
    work = tempfile.mkdtemp(prefix='traduction_hasard.')
    try:
        cmd = [sys.executable, GENERATE, str(a.seed), '--out', work, '--count', str(a.count)]
        if a.weights:
            cmd += ['--weights', a.weights]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        names = sorted(n[:-4] for n in os.listdir(work) if n.endswith('.ALG'))
        for n in names:
            os.mkdir(os.path.join(work, n))
            for ext in ('.ALG', '.in'):
                os.rename(os.path.join(work, n + ext), os.path.join(work, n, n + ext))
        results = {}
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
            futures = {pool.submit(one, mtp, work, n, a.timeout): n for n in names}
            for fut in concurrent.futures.as_completed(futures):
                results[futures[fut]] = fut.result()
        counts = collections.Counter(r[0] for r in results.values())
        limits = collections.Counter(r[1] for r in results.values() if r[0] == 'limit')
        known = collections.Counter(r[1] for r in results.values() if r[0] == 'known')
        families = collections.defaultdict(list)
        for n, (outcome, detail) in sorted(results.items()):
            if outcome in ('differ', 'untranslated', 'known'):
                families[outcome + ' ' + detail].append(n)
        print(f"{len(names)} programs: {counts['agree']} agree, {counts['differ']} differ, "
              f"{counts['limit']} classed apart on a limit of M-T-P.Exe "
              f"({', '.join(f'{k} {v}' for k, v in sorted(limits.items())) or 'none'}), "
              f"{counts['known']} known differences "
              f"({', '.join(f'{k} {v}' for k, v in sorted(known.items())) or 'none'}), "
              f"{counts['untranslated']} not translated, {counts['refused']} do not compile")
        if not a.quiet:
            for fam, ns in sorted(families.items(), key=lambda x: -len(x[1])):
                print(f"{len(ns):5} {fam}: {' '.join(ns[:6])}{' ...' if len(ns) > 6 else ''}")
        if a.keep:
            os.makedirs(a.keep, exist_ok=True)
            for ns in families.values():
                for n in ns:
                    for ext in ('.ALG', '.in', '.py', '.diff'):
                        src = os.path.join(work, n, n + ext)
                        if os.path.exists(src):
                            shutil.copy(src, os.path.join(a.keep, n + ext))
    finally:
        shutil.rmtree(work)
    return 1 if counts['differ'] or counts['untranslated'] else 0


if __name__ == '__main__':
    sys.exit(main())
