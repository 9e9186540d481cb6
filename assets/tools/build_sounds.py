#!/usr/bin/python3
"""Builds every sound of the game from the sources in assets/sounds/.

  praise.json      spoken praise: voice settings and one text per file
  effects.json     effect recipes for the small synthesiser (audio/synth.py)
  *.score.json     music scores, rendered through a General MIDI synthesiser

The parts live in audio/: praise (voice), synth and effects, midi and music, loudness
(levels, limiter, fades), wavfile and output (lame); this file plans the jobs and runs them.

Tools: festival (text2wave), sox, fluidsynth with the FluidR3 GM sound font, lame.
The output is deterministic: no noise without a fixed seed, no dither, no tags
carrying dates. Run from assets/ (CMake does):  python3 tools/build_sounds.py --out DIR
Exit status: 0 built, 1 failed, 2 bad command line.
"""

import argparse
import json
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the generator sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import jobs as runner  # noqa: E402
from audio.common import BuildError, explain_failure  # noqa: E402
from audio.effects import build_effect  # noqa: E402
from audio.music import SOUND_FONT, build_music  # noqa: E402
from audio.praise import build_praise  # noqa: E402

TOOLS = ("text2wave", "sox", "fluidsynth", "lame")


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except OSError as e:
        raise BuildError("cannot read %s: %s" % (path, e))
    except json.JSONDecodeError as e:
        raise BuildError("%s: %s" % (path, e))


def read_manifest(path):
    names = []
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line:
                    names.append(line.split()[0])
    except OSError as e:
        raise BuildError("cannot read %s: %s" % (path, e))
    return names


def plan(src, out):
    """Every job, as (function, argument, names it makes)."""
    jobs = []
    praise = load_json(os.path.join(src, "praise.json"))
    by_text = {}
    for p in praise["phrases"]:
        by_text.setdefault(p["text"], []).append(p["file"])
    for text, files in by_text.items():
        jobs.append((build_praise, (text, files, praise["voice"], praise["loudness"], out), files))
    effects = load_json(os.path.join(src, "effects.json"))
    for name, recipe in effects["effects"].items():
        jobs.append((build_effect, (name, recipe, effects["defaults"], out), [name]))
    for entry in sorted(os.listdir(src)):
        if entry.endswith(".score.json"):
            score = load_json(os.path.join(src, entry))
            jobs.append((build_music, (score["file"], score, out), [score["file"]]))
    return jobs


def main(argv):
    ap = argparse.ArgumentParser(
        description="Build the game's sounds (praise, effects, music) into DIR.",
        epilog="Exit status: 0 built, 1 failed, 2 bad command line.")
    ap.add_argument("--out", metavar="DIR", help="output folder (created; needed unless --list)")
    ap.add_argument("--src", default="sounds", help="source folder (default: sounds)")
    ap.add_argument("--manifest", default="manifest/sounds.txt",
                    help="names the game needs; each must be built (default: %(default)s)")
    ap.add_argument("--only", action="append", metavar="NAME", help="build just this file (repeatable)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="parallel jobs")
    ap.add_argument("--list", action="store_true", help="print the names that would be built")
    args = ap.parse_args(argv)
    if not args.out and not args.list:
        ap.error("--out DIR is required")
    if args.jobs < 1:
        ap.error("--jobs must be at least 1")

    try:
        try:
            jobs = plan(args.src, args.out)
        except (KeyError, TypeError) as e:
            raise BuildError("bad source in %s (%s: %s)" % (args.src, type(e).__name__, e))
        made = [n for _, _, names in jobs for n in names]
        if args.list:
            print("\n".join(made))
            return 0
        if os.path.exists(args.manifest):
            missing = [n for n in read_manifest(args.manifest) if n not in made]
            if missing:
                raise BuildError("no source makes %s (named in %s)" % (", ".join(missing), args.manifest))
        if args.only:
            unknown = [n for n in args.only if n not in made]
            if unknown:
                raise BuildError("no source makes %s" % ", ".join(unknown))
            jobs = [j for j in jobs if set(j[2]) & set(args.only)]
        absent = [t for t in TOOLS if shutil.which(t) is None]
        if absent:
            raise BuildError("missing tool(s) %s: run scripts/setup.sh" % ", ".join(absent))
        if not os.path.exists(SOUND_FONT):
            raise BuildError("missing %s: run scripts/setup.sh" % SOUND_FONT)
        os.makedirs(args.out, exist_ok=True)
        # The longest jobs (music) first, so two cores stay busy to the end.
        jobs.sort(key=lambda j: 0 if j[0] is build_music else 1)
        failures = runner.run([(names[0], fn, dict(job=arg)) for fn, arg, names in jobs],
                              workers=args.jobs, explain=explain_failure, report=False)
        failed = ["%s: %s" % (name, err.strip()) for name, err in failures]
        if failed:
            raise BuildError("; ".join(sorted(failed)))
    except BuildError as e:
        print("build_sounds: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
