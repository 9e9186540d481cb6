"""Scores (bars of 'E5:1 G5:.5 r:1' text per track) to type-1 MIDI files."""
from .common import BuildError
from .notes import note_number

PPQ = 480



def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def parse_bar(text, names, where):
    """'E5:1 G5:.5 C4+E4+G4:2 r:1 na:.5@70' -> [(beats, [notes], velocity or None)]."""
    items = []
    for tok in text.split():
        vel = None
        if "@" in tok:
            tok, v = tok.split("@", 1)
            vel = int(v)
        if ":" not in tok:
            raise BuildError("%s: %r needs ':beats'" % (where, tok))
        pitch, beats = tok.split(":", 1)
        try:
            beats = float(beats)
        except ValueError:
            raise BuildError("%s: bad length in %r" % (where, tok))
        notes = []
        if pitch != "r":
            for p in pitch.split("+"):
                if p in names:
                    mapped = names[p]
                    notes.extend(mapped if isinstance(mapped, list) else [mapped])
                else:
                    notes.append(note_number(p))
        items.append((beats, notes, vel))
    return items


def score_to_midi(score, repeats, tail_beats):
    """A type-1 MIDI file of the score played `repeats` times, then `tail_beats` of rest."""
    bpb = score["beats_per_bar"]
    bars = score["bars"]
    tempo_us = int(round(60_000_000 / score["tempo"]))
    tracks = []
    meta = [(0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
            (0, b"\xff\x58\x04" + bytes([bpb, 2, 24, 8]))]
    end_tick = int((bars * bpb * repeats + tail_beats) * PPQ)
    tracks.append(meta + [(end_tick, b"\xff\x2f\x00")])
    for tr in score["tracks"]:
        ch = tr["channel"]
        ev = [(0, bytes([0xC0 | ch, tr.get("program", 0)])),
              (0, bytes([0xB0 | ch, 7, tr.get("volume", 100)])),
              (0, bytes([0xB0 | ch, 10, tr.get("pan", 64)])),
              (0, bytes([0xB0 | ch, 91, tr.get("reverb", 40)])),
              (0, bytes([0xB0 | ch, 93, tr.get("chorus", 0)]))]
        names = score.get("names", {}) if tr.get("drums") else {}
        parsed = []
        if len(tr["bars"]) != bars:
            raise BuildError("track %s has %d bars, the score %d" % (tr["name"], len(tr["bars"]), bars))
        for b, text in enumerate(tr["bars"]):
            where = "track %s bar %d" % (tr["name"], b + 1)
            items = parse_bar(text, names, where)
            total = sum(i[0] for i in items)
            if abs(total - bpb) > 1e-6:
                raise BuildError("%s: %g beats, a bar has %d" % (where, total, bpb))
            parsed.append(items)
        legato = tr.get("legato", 0.95)
        for rep in range(repeats):
            tick = rep * bars * bpb * PPQ
            for items in parsed:
                for beats, notes, vel in items:
                    length = int(round(beats * PPQ))
                    v = vel if vel is not None else tr.get("velocity", 80)
                    off = tick + max(1, int(length * legato)) if not tr.get("drums") else tick + PPQ // 8
                    for n in notes:
                        ev.append((tick, bytes([0x90 | ch, n, v])))
                        ev.append((off, bytes([0x80 | ch, n, 0])))
                    tick += length
        ev.append((end_tick, b"\xff\x2f\x00"))
        tracks.append(ev)
    out = bytearray(b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big")
                    + len(tracks).to_bytes(2, "big") + PPQ.to_bytes(2, "big"))
    for ev in tracks:
        # Note-offs sort before note-ons at the same tick so repeated notes retrigger.
        ev.sort(key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) == 0x80 else 1))
        body = bytearray()
        last = 0
        for t, data in ev:
            body += vlq(t - last) + data
            last = t
        out += b"MTrk" + len(body).to_bytes(4, "big") + body
    return bytes(out)
