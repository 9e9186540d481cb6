"""Every image the stations build, as image rows (artkit.images): the item families come
from the content catalogue (assets/catalogue.json), the station's single images are listed
here with their drawing."""
from artkit import content
from artkit.images import STATION, image

from . import dresses, dressup, hair, icons, jewel_kit, makeup, makeup_table, panels, worn_makeup


def _row(name, draw, *args, cost=1, colours=0):
    return image(name, draw, *args, finish=STATION, cost=cost, colours=colours)


def panel_jobs():
    return [
        _row("BG_Makeup.jpg", panels.makeup_background, cost=5),
        _row("DressUP_BG.jpg", panels.dressup_background, cost=5),
        _row("Mackup_SidePanel.png", panels.side_panel, cost=3),
        _row("Mackup_Side_Prev.png", panels.side_arrow, True),
        _row("Mackup_SideNext.png", panels.side_arrow, False),
        _row("download.png", panels.download_button),
        _row("UnSelected_Icon.png", panels.remove_button),
    ]


class Drawing:
    """How the art draws one kind of family: the worn image and the thumbnail of item n, and
    the table of the items' looks (assets/stations/*.json) that must hold a row per item."""

    def __init__(self, worn, thumb, looks, by_family=True, worn_cost=1, worn_colours=0, thumb_cost=1):
        self.worn, self.thumb, self.looks, self.by_family = worn, thumb, looks, by_family
        self.worn_cost, self.worn_colours, self.thumb_cost = worn_cost, worn_colours, thumb_cost

    def args(self, row, n):
        return (row["family"], n) if self.by_family else (n,)


# The catalogue's "drawing" of a family -> its drawing functions.
DRAWINGS = {
    "makeup": Drawing(makeup.worn, makeup.thumb, lambda key: makeup_table.TABLE.get(key, [])),
    "dress": Drawing(dresses.dress_image, dresses.dress_thumb, lambda key: dresses.TABLE.get(key, []),
                     worn_cost=6, worn_colours=128, thumb_cost=2),
    "hair": Drawing(hair.hair_image, hair.hair_thumb, lambda key: hair.TABLE, by_family=False, worn_cost=3,
                    thumb_cost=2),
    "jewellery": Drawing(dressup.worn, dressup.jewel_thumb, lambda key: jewel_kit.TABLE.get(key, [])),
}


def family_jobs(row):
    """Worn image and thumbnail of every item; an item that wears another's has no image."""
    drawing = DRAWINGS.get(row.get("drawing"))
    if drawing is None:
        raise content.CatalogueError("family %s: no drawing %r (one of %s)"
                                     % (row["family"], row.get("drawing"), ", ".join(DRAWINGS)))
    out = []
    drawn = set(content.drawn_worn(row))
    for n in content.numbers(row):
        if n in drawn:
            out.append(_row(content.file_name(row["worn"], n), drawing.worn, *drawing.args(row, n),
                            cost=drawing.worn_cost, colours=drawing.worn_colours))
        out.append(_row(content.file_name(row["thumb"], n), drawing.thumb, *drawing.args(row, n),
                        cost=drawing.thumb_cost))
    return out


def check_looks():
    """Every family has a look to draw for each of its items (a new item is one row in the
    catalogue's count and one in its drawing's table); a CatalogueError names the first that
    does not."""
    for station in ("makeup", "dressup"):
        for row in content.families(station):
            drawing = DRAWINGS.get(row.get("drawing"))
            looks = len(drawing.looks(row["family"])) if drawing else 0
            if looks != content.items(row):
                raise content.CatalogueError("family %s has %d items in the catalogue but %d looks to draw"
                                             % (row["family"], content.items(row), looks))


def makeup_jobs():
    out = [_row("Body_Makeup_1.png", makeup.body_image, cost=8)]
    for row in content.families("makeup"):
        out += family_jobs(row)
    return out


def dressup_jobs():
    out = [_row("Face_New_1.png", dressup.face_image, False, cost=3),
           _row("Face_New_2.png", dressup.face_image, True, cost=3)]
    for row in content.families("dressup"):
        out += family_jobs(row)
    return out + wardrobe_makeup_jobs()


def wardrobe_makeup_jobs():
    """The make-up families again, drawn for her face in the wardrobe, and the nothing her
    closed lids show in place of the irises and lashes."""
    out = [_row(content.data()["wardrobe_eyes_shut"], worn_makeup.eyes_shut)]
    for row in content.wardrobe_families():
        out += [_row(content.file_name(row["wardrobe_worn"], n), worn_makeup.worn, row["family"], n)
                for n in content.numbers(row)]
    return out


def icon_jobs():
    out = [_row(row["icon"], icons.makeup_icon, row["family"]) for row in content.families("makeup")]
    out.append(_row("Mackup_panel_lipsttick_Shadow.png", icons.lipstick_shadow))
    out += [_row(row["icon"], icons.dress_icon, row["family"], row.get("icon_shows", 1))
            for row in content.families("dressup")]
    # Slot 11 of the dress-up strip is never shown; its image is a plain tile.
    out.append(_row(content.file_name(content.family("saree")["thumb"], content.items(content.family("saree")) + 1),
                    icons.spare_thumb))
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
          "lips": _window_box(lips, "dressup", 0), "brows": _window_box(brows, "dressup", 0)}
    for name in ("bindi", "hairline", "nostril_r", "earlobe_l", "earlobe_r", "chin", "eye_l",
                 "eye_r", "forehead", "cheek_l", "cheek_r", "brow_l", "brow_r"):
        du[name] = _window_point(name, "dressup", 0)
    neck = B.to_figure(B.NECK_BASE)
    du["neck_base"] = [round(neck[0], 2), round(neck[1], 2)]
    # the part of her body every dress must cover: shoulders to knees
    l, r = B.to_figure((B.NECK_X - 50, 860)), B.to_figure((B.NECK_X + 50, 380))
    du["torso"] = [round(l[0], 2), round(r[1], 2), round(r[0], 2), round(l[1], 2)]
    du["tassel_knot_dy"] = B.KNOT_DY
    rec["dressup"] = du
    return rec
