#!/usr/bin/python3
"""How clearly the praise voice speaks: every praise file of a built asset folder is given to
a speech recogniser (pocketsphinx with its US English model), once with a closed grammar of
the game's ten phrases and once with its plain language model, and each answer is compared
with the text the file was made from (assets/sounds/praise.json).

A measuring tool only: the game and its build never need the recogniser, so scripts/setup.sh
leaves it out. This script installs Debian's `pocketsphinx` and `pocketsphinx-en-us` when it
runs as root, and otherwise says how.

  scripts/measure_voice.py [--assets DIR] [--need-grammar N] [--need-plain N]

Exit status: 0 the voice meets both needs, 1 it does not (or a tool failed), 2 bad usage.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PRAISE = os.path.join(ROOT, "assets", "sounds", "praise.json")
PACKAGES = ("pocketsphinx", "pocketsphinx-en-us")
RECOGNISER = "pocketsphinx_continuous"


def words(text):
    """Lower-case words, apostrophes kept ("that's great")."""
    return " ".join(re.findall(r"[a-z']+", text.lower()))


def ensure_recogniser():
    if shutil.which(RECOGNISER):
        return True
    if os.geteuid() != 0:
        print("measure_voice: %s is missing; install it with: sudo apt-get install %s"
              % (RECOGNISER, " ".join(PACKAGES)), file=sys.stderr)
        return False
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", *PACKAGES], check=True, env=env,
                   stdout=subprocess.DEVNULL)
    return shutil.which(RECOGNISER) is not None


def grammar_file(phrases, folder):
    path = os.path.join(folder, "praise.gram")
    with open(path, "w", encoding="utf-8") as f:
        f.write("#JSGF V1.0;\ngrammar praise;\npublic <praise> = %s;\n" % " | ".join(sorted(set(phrases))))
    return path


def recognise(wav, grammar=None):
    cmd = [RECOGNISER, "-infile", wav, "-logfn", "/dev/null"]
    if grammar:
        cmd += ["-jsgf", grammar]
    out = subprocess.run(cmd, capture_output=True, text=True, check=False).stdout
    return words(" ".join(line for line in out.splitlines() if line.strip()))


def to_16k_wav(mp3, folder):
    wav = os.path.join(folder, os.path.basename(mp3) + ".wav")
    subprocess.run(["sox", mp3, "-r", "16000", "-c", "1", "-b", "16", wav], check=True)
    return wav


def main(argv):
    ap = argparse.ArgumentParser(description="Measure how clearly a speech recogniser hears each praise file.",
                                 epilog="Exit status: 0 the voice meets both needs, 1 it does not, 2 bad usage.")
    ap.add_argument("--assets", default=os.path.join(ROOT, "build", "release", "assets"),
                    help="built asset folder (default: %(default)s)")
    ap.add_argument("--need-grammar", type=int, default=None,
                    help="files that must be heard right with the closed grammar (default: all)")
    ap.add_argument("--need-plain", type=int, default=9,
                    help="files that must be heard right with the plain model (default: %(default)s)")
    args = ap.parse_args(argv)
    with open(PRAISE, encoding="utf-8") as f:
        phrases = json.load(f)["phrases"]
    if not ensure_recogniser():
        return 1
    need_grammar = len(phrases) if args.need_grammar is None else args.need_grammar
    heard = {"grammar": 0, "plain": 0}
    with tempfile.TemporaryDirectory(prefix="voice-") as work:
        grammar = grammar_file([words(p["text"]) for p in phrases], work)
        for p in phrases:
            mp3 = os.path.join(args.assets, p["file"])
            if not os.path.exists(mp3):
                print("measure_voice: %s is missing (build the assets first)" % mp3, file=sys.stderr)
                return 1
            wav = to_16k_wav(mp3, work)
            said = words(p["text"])
            row = []
            for kind, g in (("grammar", grammar), ("plain", None)):
                got = recognise(wav, g)
                heard[kind] += got == said
                row.append("%s %-14s" % ("ok" if got == said else "--", '"%s"' % got))
            print("%-16s %-15s %s" % (p["file"], '"%s"' % said, "  ".join(row)))
    print("heard with the grammar %d/%d, plainly %d/%d" % (heard["grammar"], len(phrases), heard["plain"],
                                                              len(phrases)))
    return 0 if heard["grammar"] >= need_grammar and heard["plain"] >= args.need_plain else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
