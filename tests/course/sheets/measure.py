#!/usr/bin/env python3
"""Runs every exercise sheet of a folder through M-T-P.Exe and says which ones
compile and write what their author expected.

A sheet is NAME.ALG with NAME.in (the lines typed) and NAME.out (the lines
expected), in a folder of its style. Written lines are compared with their
blanks at line ends left out.

    measure.py [--mtp PATH] [--mode N|S] [--list FILE] [--verbose] FOLDER...

--list FILE: the sheets that must pass, one "style/NAME" a line; then the
exit status is 0 only when each of them passes (the others are measured and
reported, not required). Without it, the exit status is 0 when every sheet
passes.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

TOP = Path(__file__).resolve().parents[3]


def read_lines(path):
    data = path.read_bytes() if path.exists() else b""
    text = data.decode("cp437") if path.suffix.lower() == ".vtn" else data.decode("utf-8", "replace")
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [l.rstrip() for l in lines]


# The nearest form of a character the work files (CP437) cannot hold, as the
# course programs write it.
NEAREST = {"\u2018": "'", "\u2019": "'", "\u201a": "'", "\u2032": "'", "\u201c": '"', "\u201d": '"',
           "\u201e": '"', "\u2033": '"', "\u0153": "oe", "\u0152": "OE", "\u2026": "...", "\u2013": "-",
           "\u2014": "-", "\u2212": "-", "\u20ac": "EUR", "\u00d7": "x"}


def as_written(line):
    """An expected line as the work files can hold it."""
    out = []
    for ch in line:
        try:
            ch.encode("cp437")
            out.append(ch)
            continue
        except UnicodeEncodeError:
            pass
        if ch in NEAREST:
            out.append(NEAREST[ch])
            continue
        base = unicodedata.normalize("NFD", ch)[0]
        out.append(base if base.isascii() else "?")
    return "".join(out)


def first_error(listing):
    """The first message of the listing: the lines under a faulty line."""
    for line in listing:
        if line.lstrip().startswith("***"):
            return line.strip()[3:].strip()
    return listing[-1] if listing else "?"


def run_sheet(mtp, sheet, mode):
    name = sheet.stem
    with tempfile.TemporaryDirectory(prefix="sheet-") as work:
        work = Path(work)
        shutil.copy(sheet, work / sheet.name)
        given = sheet.with_suffix(".in")
        data = given.read_bytes() if given.exists() else b""
        try:
            # A fixed seed: a sheet that draws at random gives the same run.
            env = dict(os.environ, VORTELIAN_GRAINE="1")
            subprocess.run([str(mtp), sheet.name, mode, "OUI", "3"], cwd=work, input=data, env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        except subprocess.TimeoutExpired:
            return "hang", "no end within 30 s"
        files = {p.name.lower(): p for p in work.iterdir()}
        listing = read_lines(files["fcompil.vtn"]) if "fcompil.vtn" in files else []
        if listing and not listing[-1].startswith("Aucune"):
            return "compile", first_error(listing)
        written = read_lines(files["resultats.vtn"]) if "resultats.vtn" in files else []
        expected = [as_written(l) for l in read_lines(sheet.with_suffix(".out"))]
        if written and written[-1].startswith("Erreur d'exécution"):
            return "run", written[-1]
        if written != expected:
            for i in range(max(len(written), len(expected))):
                w = written[i] if i < len(written) else "<rien>"
                e = expected[i] if i < len(expected) else "<rien>"
                if w != e:
                    return "output", f"ligne {i + 1} : attendu « {e} », obtenu « {w} »"
        return "pass", ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mtp", default=str(TOP / "build-test" / "bin" / "M-T-P.Exe"))
    parser.add_argument("--mode", default="N", choices=["N", "S"])
    parser.add_argument("--list")
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    mtp = Path(args.mtp).resolve()
    sheets = []
    for folder in args.folders:
        sheets += sorted(p for p in Path(folder).rglob("*") if p.suffix.upper() == ".ALG")
    required = None
    if args.list:
        required = {l.strip() for l in Path(args.list).read_text().splitlines()
                    if l.strip() and not l.startswith("#")}
    counts = {}
    by_style = {}
    failed_required = []
    for sheet in sheets:
        key = f"{sheet.parent.name}/{sheet.stem}"
        kind, detail = run_sheet(mtp, sheet, args.mode)
        counts[kind] = counts.get(kind, 0) + 1
        style = by_style.setdefault(sheet.parent.name, [0, 0])
        style[1] += 1
        if kind == "pass":
            style[0] += 1
        elif required is None or key in required:
            failed_required.append(key)
        if kind != "pass" and (args.verbose or (required is not None and key in required)):
            print(f"{key}: {kind}: {detail}")
    for style, (passed, total) in sorted(by_style.items()):
        print(f"  {style:10} {passed:3} / {total}")
    total = len(sheets)
    print(f"{counts.get('pass', 0)} / {total} feuilles passent ({args.mode}) ; "
          + ", ".join(f"{k} {v}" for k, v in sorted(counts.items()) if k != "pass"))
    return 1 if failed_required else 0


if __name__ == "__main__":
    sys.exit(main())
