#!/usr/bin/env python3
"""Every golden program and every example of the reference, run by M-T-P.Exe
(mode N) and translated (mode P) then run by python3, with the same standard
input: what the two write on the terminal must agree byte for byte.

compare.py MTP_EXE CORPUS_DIR LANGAGE_TXT [FOLDER...] [--show NAME]

Each FOLDER holds more algorithms (NAME.alg or NAME.ALG, with NAME.in for
their input), in folders of their own or not: the cases of this folder, the
exercise sheets of tests/course/sheets.
Exit 0 when all agree (the known differences listed in KNOWN excepted),
1 otherwise.
"""
import os
import shutil
import subprocess
import sys
import tempfile

# Programs whose run the translation cannot follow, and why.
KNOWN = {
    "err_boucle_sans_fin": "M-T-P.Exe stops an endless loop after 100 000 000 steps; Python runs on",
    "err_chaine_longue": "M-T-P.Exe refuses a CHAINE past 16 777 216 characters; Python's str grows on",
    "err_reel": "M-T-P.Exe stops a REEL that overflows; Python's float becomes inf and the loop runs on",
}

TIMEOUT = 60


def examples(path):
    out = []
    inside = False
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not inside and line.startswith("--- exemple"):
                inside, source, data = True, [], ""
                if "données :" in line:
                    values = line.split("données :", 1)[1].split(";")
                    data = "".join(v.strip() + "\n" for v in values)
                start = n
            elif inside and line == "--- fin":
                inside = False
                out.append((f"Langage_{start}", "\n".join(source) + "\n", data))
            elif inside:
                source.append(line)
    return out


def goldens(corpus, prefix=""):
    out = []
    for name in sorted(os.listdir(corpus)):
        path = os.path.join(corpus, name)
        if os.path.isdir(path):
            out += goldens(path, prefix + name + "_")
            continue
        if not name.lower().endswith(".alg"):
            continue
        stem = name[:-4]
        with open(path, "rb") as f:
            source = f.read()
        data = b""
        if os.path.exists(os.path.join(corpus, stem + ".in")):
            with open(os.path.join(corpus, stem + ".in"), "rb") as f:
                data = f.read()
        out.append((prefix + stem, source, data))
    return out


def run(cmd, cwd, data, timeout=TIMEOUT):
    """Return code (None: stopped at the timeout), output and errors of cmd, the random seed fixed."""
    env = dict(os.environ, VORTELIAN_GRAINE="12345")
    try:
        p = subprocess.run(cmd, cwd=cwd, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=timeout, env=env)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return None, b"", b"timeout"


def main():
    show = sys.argv[sys.argv.index("--show") + 1] if "--show" in sys.argv else None
    paths = [os.path.abspath(a) for a in sys.argv[1:] if a != "--show" and a != show]
    mtp, corpus, langage, sheets = paths[0], paths[1], paths[2], paths[3:]
    cases = goldens(corpus)
    for folder in sheets:
        cases += goldens(folder, os.path.basename(folder) + "_")
    cases += [(n, s.encode("utf-8"), d.encode("utf-8")) for n, s, d in examples(langage)]
    agree, differ, untranslated, known, refused = [], [], [], [], []
    work = tempfile.mkdtemp(prefix="traduction.")
    try:
        for name, source, data in cases:
            if show and name != show:
                continue
            d = os.path.join(work, name)
            os.mkdir(d)
            alg = os.path.join(d, name + ".ALG")
            with open(alg, "wb") as f:
                f.write(source)
            status, _, _ = run([mtp, name + ".ALG", "P"], d, b"")
            if status == 1:
                refused.append(name)  # does not compile: nothing to translate, nothing to compare
                continue
            if status != 0:
                untranslated.append(name)
                continue
            if name in KNOWN:
                known.append(name)
                continue
            _, expected, _ = run([mtp, name + ".ALG", "N"], d, data)
            _, got, err = run([sys.executable, name + ".py"], d, data)
            if got == expected:
                agree.append(name)
            else:
                differ.append(name)
                print(f"--- {name}: différent", file=sys.stderr)
                if show or len(differ) <= 5:
                    print("M-T-P.Exe :\n" + expected.decode("utf-8", "replace"), file=sys.stderr)
                    print("python3 :\n" + got.decode("utf-8", "replace") + err.decode("utf-8", "replace"),
                          file=sys.stderr)
    finally:
        shutil.rmtree(work)
    print(f"{len(agree)} agree, {len(differ)} differ, {len(untranslated)} not translated, "
          f"{len(known)} known differences ({', '.join(known)}), {len(refused)} do not compile")
    if differ:
        print("differ: " + " ".join(differ))
    if untranslated:
        print("not translated: " + " ".join(untranslated))
    return 1 if differ or untranslated else 0


if __name__ == "__main__":
    sys.exit(main())
