"""The game's content catalogue (assets/catalogue.json): the stations' item families, their
item counts and file stems, and the places where the stations draw the layers the art is cut
for. The image jobs, the image index and the game's C++ name tables are all made from it, so
a family or an item is named there once.

Another catalogue (a test's, with a new row) is used with use(path) before the drawing
modules are imported: they read their places when they load.
"""
import json
import os

DEFAULT_PATH = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                            "catalogue.json")
STATIONS = ("makeup", "dressup", "spa")

_path = DEFAULT_PATH
_data = None


class CatalogueError(ValueError):
    """The catalogue is missing, not JSON, or a row lacks what the game needs."""


def use(path):
    """Read the catalogue from `path` from now on."""
    global _path, _data
    _path, _data = path, None


def path():
    return _path


def data():
    global _data
    if _data is None:
        _data = _read(_path)
    return _data


def _read(file):
    try:
        with open(file, encoding="utf-8") as f:
            doc = json.load(f)
    except OSError as e:
        raise CatalogueError("cannot read the catalogue %s: %s" % (file, e.strerror)) from e
    except json.JSONDecodeError as e:
        raise CatalogueError("%s is not JSON: %s" % (file, e)) from e
    _check(doc, file)
    return doc


def _check(doc, file):
    if not isinstance(doc.get("items"), int) or doc["items"] < 1:
        raise CatalogueError("%s: \"items\" must be a positive whole number" % file)
    seen = set()
    for station in STATIONS:
        for row in doc.get(station, []):
            key = row.get("family")
            if not isinstance(key, str) or not key.isidentifier():
                raise CatalogueError("%s: a %s family needs a \"family\" name (letters, digits, _)" % (file, station))
            if key in seen:
                raise CatalogueError("%s: family %s is listed twice" % (file, key))
            seen.add(key)
            if not isinstance(row.get("worn"), str) or not isinstance(row.get("thumb"), str):
                raise CatalogueError("%s: family %s needs \"worn\" and \"thumb\" file stems" % (file, key))
            if station != "spa" and row.get("layer") not in doc.get("layers", {}).get(station, {}):
                raise CatalogueError("%s: family %s is worn on layer %r, which %s does not place"
                                     % (file, key, row.get("layer"), station))
            if station == "makeup" and "wardrobe_worn" in row:
                if not isinstance(row["wardrobe_worn"], str) or \
                        row.get("wardrobe_layer") not in doc.get("layers", {}).get("dressup", {}):
                    raise CatalogueError("%s: family %s is worn in the wardrobe on layer %r, which dressup does not place"
                                         % (file, key, row.get("wardrobe_layer")))
            for item, shown in row.get("wears", []):
                if not (1 <= item <= items(row, doc) and 1 <= shown <= items(row, doc)):
                    raise CatalogueError("%s: family %s wears item %s as %s, outside its items" % (file, key, item, shown))


def families(station):
    """The station's families, category 1 first."""
    return data().get(station, [])


def family(key):
    for station in STATIONS:
        for row in families(station):
            if row["family"] == key:
                return row
    raise CatalogueError("no family %s in %s" % (key, _path))


def items(row, doc=None):
    """How many items the family has."""
    return row.get("items", (doc or data())["items"])


def numbers(row):
    return range(1, items(row) + 1)


def wears(row):
    """item -> the item whose worn image it wears, for the items that wear another's."""
    return {item: shown for item, shown in row.get("wears", [])}


def drawn_worn(row):
    """The item numbers whose worn image is drawn: every item but those wearing another's."""
    return [n for n in numbers(row) if n not in wears(row)]


def wardrobe_families():
    """The make-up families that the wardrobe's figure wears too, category order."""
    return [row for row in families("makeup") if "wardrobe_worn" in row]


def file_name(stem, n):
    return "%s%d.png" % (stem, n)


def layer(station, name):
    """((x, y), scale, rotation) of a layer the station draws on her."""
    row = data()["layers"][station][name]
    at = tuple(row["at"]) if "at" in row else None
    return at, row["scale"], row.get("rotation", 0.0)


def tassels(kind):
    """Where the tassel hangs on each dress of `kind` (saree, salwar), item 1 first."""
    return [tuple(p) for p in data()["tassels"][kind]]
