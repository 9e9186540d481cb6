#!/usr/bin/python3
"""Builds the game's particle files (".plist" emitters) from the recipes in assets/particles/.

Each recipe (particles/<name>.json) gives the emitter's keys and names a texture shape; the
texture is drawn here, embedded in the file (base64 of gzip of a PNG) and also written next
to it under textureFileName, so any reader finds it. Keys the recipe leaves out take the
neutral values below; every key is written, in sorted order, so files diff cleanly and the
same recipe always gives the same bytes.

Run from assets/ (CMake does):  python3 tools/build_particles.py --out DIR
Exit status: 0 built, 1 failed, 2 bad command line.
"""

import argparse
import base64
import gzip
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the generator sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import png  # noqa: E402

# Every key an emitter file carries, with the value used when a recipe does not set it.
# Integers are written as <integer>, the rest as <real>, strings as <string>.
INTEGER_KEYS = {"emitterType", "maxParticles", "blendFuncSource", "blendFuncDestination",
                "yCoordFlipped", "positionType"}
STRING_KEYS = {"configName", "textureFileName", "textureImageData"}
DEFAULTS = {
    "configName": "", "emitterType": 0, "maxParticles": 1, "duration": -1.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "angle": 0.0, "angleVariance": 0.0, "speed": 0.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "startParticleSize": 16.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": -1.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0,
    "startColorVarianceBlue": 0.0, "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0,
    "finishColorVarianceBlue": 0.0, "finishColorVarianceAlpha": 0.0,
    "blendFuncSource": 770, "blendFuncDestination": 771,
    "textureFileName": "", "textureImageData": "",
    "yCoordFlipped": 1, "positionType": 0,
}
BLEND_FACTORS = {0, 1, 768, 769, 770, 771, 772, 773, 774, 775}


class BuildError(Exception):
    pass


# ---------------------------------------------------------------- textures

def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def shade_sparkle(x, y, _lumps):
    """A four-point star with a soft round glow: the game's reward sparkle. White; tinted."""
    ax, ay = abs(x), abs(y)
    # |x|^p + |y|^p = 1 with p under 1/2 gives four slim, curved points.
    v = ax ** 0.45 + ay ** 0.45
    star = 1.0 - smoothstep(0.8, 1.0, v)
    r2 = x * x + y * y
    glow = 0.9 * math.exp(-r2 / (2 * 0.16 * 0.16))
    halo = 0.35 * math.exp(-r2 / (2 * 0.34 * 0.34))
    a = min(1.0, max(star, glow) + halo * (1.0 - star))
    return 1.0, a


def shade_drop(x, y, _lumps):
    """A small glossy water bead: clear middle, firmer rim, a highlight at the top left."""
    r = math.hypot(x, y)
    inside = 1.0 - smoothstep(0.78, 0.9, r)
    body = 0.42 + 0.45 * (r / 0.9) ** 3
    hx, hy = x + 0.32, y + 0.32  # image y grows downwards: the light comes from the top left
    spot = math.exp(-(hx * hx + hy * hy) / (2 * 0.13 * 0.13))
    a = inside * min(1.0, body + spot)
    lum = 0.82 + 0.18 * min(1.0, spot * 1.5 + (1.0 - r))
    return lum, a


def shade_puff(x, y, lumps):
    """A soft, slightly uneven round puff for steam and mist."""
    r2 = x * x + y * y
    a = math.exp(-r2 / (2 * 0.32 * 0.32))
    # A few seeded soft lumps, so overlapping puffs look like vapour, not discs.
    for cx, cy, s, g in lumps:
        a += g * math.exp(-((x - cx) ** 2 + (y - cy) ** 2) / (2 * s * s))
    a *= 1.0 - smoothstep(0.85, 1.0, math.sqrt(r2))
    return 1.0, min(1.0, a * 0.9)


SHAPES = {"sparkle": shade_sparkle, "drop": shade_drop, "puff": shade_puff}


def draw_texture(shape, size, seed):
    if shape not in SHAPES:
        raise BuildError("unknown texture shape %r (known: %s)" % (shape, ", ".join(sorted(SHAPES))))
    if not 4 <= size <= 256:
        raise BuildError("texture size %d outside 4..256" % size)
    rnd = random.Random(seed)
    lumps = [(rnd.uniform(-0.4, 0.4), rnd.uniform(-0.4, 0.4), rnd.uniform(0.12, 0.22),
              rnd.uniform(0.15, 0.3)) for _ in range(5)]
    fn = SHAPES[shape]
    rgba = bytearray()
    ss = 4  # 4 x 4 supersampling for smooth edges
    for py in range(size):
        for px in range(size):
            lum_sum = a_sum = 0.0
            for sy in range(ss):
                for sx in range(ss):
                    # The shape fills -1..1 inside a 2 px transparent margin, so the quad's
                    # edge never cuts a visible pixel.
                    x = ((px + (sx + 0.5) / ss) / size * 2 - 1) * (size / (size - 4.0))
                    y = ((py + (sy + 0.5) / ss) / size * 2 - 1) * (size / (size - 4.0))
                    lum, a = fn(x, y, lumps)
                    a *= 1.0 - smoothstep(0.92, 1.0, max(abs(x), abs(y)))
                    lum_sum += lum * a
                    a_sum += a
            a = a_sum / (ss * ss)
            # Straight alpha; a transparent pixel keeps the colour of the shape (white-ish),
            # so filtering at the edge never darkens it.
            lum = lum_sum / a_sum if a_sum > 0 else 1.0
            c = int(round(255 * min(1.0, lum)))
            rgba += bytes((c, c, c, int(round(255 * a))))
    return png.encode_png(rgba, size, size, filters=(png.NONE,))


# ---------------------------------------------------------------- plist writing

def fmt_real(v):
    v = float(v)
    if not math.isfinite(v):
        raise BuildError("non-finite number")
    if v == int(v) and abs(v) < 1e15:
        return str(int(v))
    return repr(round(v, 6))


def xml_text(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def plist_text(keys):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for k in sorted(keys):
        v = keys[k]
        lines.append("\t<key>%s</key>" % k)
        if k in STRING_KEYS:
            lines.append("\t<string>%s</string>" % xml_text(str(v)))
        elif k in INTEGER_KEYS:
            lines.append("\t<integer>%d</integer>" % int(v))
        else:
            lines.append("\t<real>%s</real>" % fmt_real(v))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def check_keys(name, keys):
    for k in ("startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
              "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha"):
        if not 0.0 <= keys[k] <= 1.0:
            raise BuildError("%s: %s = %g is outside 0..1" % (name, k, keys[k]))
    if keys["blendFuncSource"] not in BLEND_FACTORS or keys["blendFuncDestination"] not in BLEND_FACTORS:
        raise BuildError("%s: blend factors must be GL enum numbers" % name)
    if keys["maxParticles"] < 1 or keys["particleLifespan"] < 0.01:
        raise BuildError("%s: needs maxParticles >= 1 and particleLifespan >= 0.01" % name)
    if keys["emitterType"] not in (0, 1) or keys["positionType"] not in (0, 1, 2):
        raise BuildError("%s: emitterType is 0 or 1, positionType 0 to 2" % name)


def build_one(recipe_path, out):
    try:
        with open(recipe_path, encoding="utf-8") as f:
            recipe = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        raise BuildError("%s: %s" % (recipe_path, e))
    name = recipe.get("file")
    if not name or not name.endswith(".plist"):
        raise BuildError("%s: 'file' must name a .plist" % recipe_path)
    given = recipe.get("keys", {})
    unknown = sorted(set(given) - set(DEFAULTS) - {"textureFileName", "textureImageData"})
    if unknown:
        raise BuildError("%s: unknown key(s) %s" % (recipe_path, ", ".join(unknown)))
    keys = dict(DEFAULTS)
    keys.update(given)
    keys["configName"] = given.get("configName", name[:-len(".plist")])
    tex = recipe.get("texture")
    files = {}
    if tex:
        texture = draw_texture(tex["shape"], int(tex.get("size", 64)), tex.get("seed", 1))
        texture_name = tex["file"]
        files[texture_name] = texture
        keys["textureFileName"] = texture_name
        keys["textureImageData"] = base64.b64encode(gzip.compress(texture, 9, mtime=0)).decode("ascii")
    check_keys(name, keys)
    files[name] = plist_text(keys).encode("utf-8")
    return files


def main(argv):
    ap = argparse.ArgumentParser(description="Build the game's particle files into DIR.",
                                 epilog="Exit status: 0 built, 1 failed, 2 bad command line.")
    ap.add_argument("--out", metavar="DIR", help="output folder (created; needed unless --list)")
    ap.add_argument("--src", default="particles", help="recipe folder (default: particles)")
    ap.add_argument("--manifest", default="manifest/particles.txt",
                    help="names the game needs; each must be built (default: %(default)s)")
    ap.add_argument("--list", action="store_true", help="print the names that would be built")
    args = ap.parse_args(argv)
    if not args.out and not args.list:
        ap.error("--out DIR is required")
    try:
        try:
            recipes = sorted(os.path.join(args.src, f) for f in os.listdir(args.src) if f.endswith(".json"))
        except OSError as e:
            raise BuildError("cannot read %s: %s" % (args.src, e))
        built = {}
        for path in recipes:
            for fname, data in build_one(path, args.out).items():
                if fname in built and built[fname] != data:
                    raise BuildError("%s is made twice, differently" % fname)
                built[fname] = data
        if args.list:
            print("\n".join(sorted(built)))
            return 0
        if os.path.exists(args.manifest):
            with open(args.manifest, encoding="utf-8") as f:
                wanted = [ln.split("#", 1)[0].split()[0] for ln in f if ln.split("#", 1)[0].strip()]
            missing = [n for n in wanted if n not in built]
            if missing:
                raise BuildError("no recipe makes %s (named in %s)" % (", ".join(missing), args.manifest))
        os.makedirs(args.out, exist_ok=True)
        for fname, data in sorted(built.items()):
            png.write_atomic(os.path.join(args.out, fname), data)
    except BuildError as e:
        print("build_particles: error: %s" % e, file=sys.stderr)
        return 1
    except (KeyError, ValueError, TypeError) as e:
        print("build_particles: error: bad recipe (%s: %s)" % (type(e).__name__, e), file=sys.stderr)
        return 1
    except OSError as e:
        print("build_particles: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
