"""The list of every image the stations build: name, drawing function, arguments."""


def _job(name, module, func, *args, cost=1, colours=0):
    """colours: limit the image to that many colours (alpha untouched) where it does not show."""
    return {"name": name, "module": module, "func": func, "args": list(args), "cost": cost,
            "colours": colours}


def panel_jobs():
    return [
        _job("BG_Makeup.jpg", "panels", "makeup_background", cost=5),
        _job("DressUP_BG.jpg", "panels", "dressup_background", cost=5),
        _job("Mackup_SidePanel.png", "panels", "side_panel", cost=3),
        _job("Mackup_Side_Prev.png", "panels", "side_arrow", True),
        _job("Mackup_SideNext.png", "panels", "side_arrow", False),
        _job("download.png", "panels", "download_button"),
        _job("UnSelected_Icon.png", "panels", "remove_button"),
    ]


# family -> (worn image stem, thumbnail stem), exactly as the game names them
MAKEUP_NAMES = {
    "eyeball": ("Mackup_Use_eyeball", "Mackup_Thumb_eyeball"),
    "eyelash": ("Mackup_Use_eyelash", "Mackup_Thumb_eyelash"),
    "lipstick": ("Mackup_Use_Lips", "Mackup_Thumb_lipstic"),
    "eyeshadow": ("Mackup_Use_eyeshadow", "Mackup_Thumb_eyeshadow"),
    "eyeliner": ("Mackup_Use_eyeliner", "Mackup_Thumb_eyeliner"),
    "eyebrow": ("Mackup_Use_eyebrow", "Mackup_Thumb_eyebrow"),
    "blush": ("Mackup_Use_blush", "Mackup_Thumb_blusher"),
}


def makeup_jobs():
    out = [_job("Body_Makeup_1.png", "makeup", "body_image", cost=8)]
    for fam, (worn, thumb) in MAKEUP_NAMES.items():
        for n in range(1, 11):
            out.append(_job(f"{worn}{n}.png", "makeup", "worn", fam, n))
            out.append(_job(f"{thumb}{n}.png", "makeup", "thumb", fam, n))
    return out


JEWEL_NAMES = {
    "necklace": ("dressup_necklace", "Mackup_Thumb_necklase"),
    "earring": ("dressup_earring", "Mackup_Thumb_earring"),
    "bindi": ("dressup_Bindi", "dressup_Thumb_bindi"),
    "tika": ("dressup_tika", "dressup_Thumb_Tikka"),
    "nosering": ("dressup_nosering", "dressup_Thumb_nosering"),
    "latkan": ("dressup_latkan", "dressup_latkan_Thumb"),
}


def dressup_jobs():
    out = [_job("Face_New_1.png", "dressup", "face_image", False, cost=3),
           _job("Face_New_2.png", "dressup", "face_image", True, cost=3)]
    for kind, t, thumb in (("saree", 1, "dressup_dress1_Thumb"), ("salwar", 2, "dressup_dress2_Thumb")):
        for n in range(1, 11):
            out.append(_job(f"dressup_Type{t}_Dress{n}.png", "dresses", "dress_image", kind, n, cost=6,
                            colours=128))
            out.append(_job(f"{thumb}{n}.png", "dresses", "dress_thumb", kind, n, cost=2))
    for n in range(1, 11):
        out.append(_job(f"dressup_hair{n}.png", "hair", "hair_image", n, cost=3))
        out.append(_job(f"dressup_Thumb_hair{n}.png", "hair", "hair_thumb", n, cost=2))
    for fam, (worn, thumb) in JEWEL_NAMES.items():
        for n in range(1, 11):
            # earring item 5 wears image 6, so there is no image 5
            if not (fam == "earring" and n == 5):
                out.append(_job(f"{worn}{n}.png", "dressup", "worn", fam, n))
            out.append(_job(f"{thumb}{n}.png", "dressup", "jewel_thumb", fam, n))
    return out


def icon_jobs():
    from . import icons
    out = [_job(name, "icons", "makeup_icon", name) for name in icons.MAKEUP]
    out += [_job(f"dress_Panel_thumb_{cat}.png", "icons", "dress_icon", cat) for cat in icons.DRESSUP]
    out.append(_job("dressup_dress1_Thumb11.png", "icons", "spare_thumb"))
    return out


def all_jobs():
    return panel_jobs() + makeup_jobs() + dressup_jobs() + icon_jobs()


def _window_box(points, pose, dy):
    from artkit import character as ch
    xs, ys = [], []
    for p in points:
        x, y = ch.to_design(p, pose)
        xs.append(x)
        ys.append(y + dy)
    return [round(min(xs), 2), round(min(ys), 2), round(max(xs), 2), round(max(ys), 2)]


def _window_point(name, pose, dy):
    from artkit import character as ch
    x, y = ch.point(name, pose)
    return [round(x, 2), round(y + dy, 2)]


def geometry_record():
    """Where her body parts are on a 640 x 1136 window (y up), for the alignment tests."""
    from artkit import character as ch
    from . import body as B
    W, U, D = ch.EYE_HALF_W, ch.EYE_UP, ch.EYE_DOWN
    (lx, ly), (rx, ry) = ch.POINTS["eye_l"], ch.POINTS["eye_r"]
    def corners(x0, y0, x1, y1):
        return [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
    eyes = corners(lx - W, min(ly, ry) - U, rx + W, max(ly, ry) + D)
    face = corners(*ch.FACE_BOX)
    brow_pts = [ch.POINTS[k] for k in ("brow_inner_l", "brow_outer_l", "brow_inner_r", "brow_outer_r")]
    brows = corners(min(p[0] for p in brow_pts), min(p[1] for p in brow_pts) - 34,
                    max(p[0] for p in brow_pts), max(p[1] for p in brow_pts) + 12)
    lips = corners(-60, 157, 60, 210)
    rec = {"units": "design pixels of a 640 x 1136 window, origin bottom left, y up"}
    mk = {"eyes": _window_box(eyes, "makeup", 60), "face": _window_box(face, "makeup", 60),
          "brows": _window_box(brows, "makeup", 60), "lips": _window_box(lips, "makeup", 60)}
    for name in ("eye_l", "eye_r", "cheek_l", "cheek_r"):
        mk[name] = _window_point(name, "makeup", 60)
    rec["makeup"] = mk
    du = {"eyes": _window_box(eyes, "dressup", 0), "face": _window_box(face, "dressup", 0),
          "lips": _window_box(lips, "dressup", 0)}
    for name in ("bindi", "hairline", "nostril_r", "earlobe_l", "earlobe_r", "chin", "eye_l",
                 "eye_r", "forehead"):
        du[name] = _window_point(name, "dressup", 0)
    neck = B.to_figure(B.NECK_BASE)
    du["neck_base"] = [round(neck[0], 2), round(neck[1], 2)]
    # the part of her body every dress must cover: shoulders to knees
    l, r = B.to_figure((B.NECK_X - 50, 860)), B.to_figure((B.NECK_X + 50, 380))
    du["torso"] = [round(l[0], 2), round(r[1], 2), round(r[0], 2), round(l[1], 2)]
    du["tassel_knot_dy"] = B.KNOT_DY
    rec["dressup"] = du
    return rec
