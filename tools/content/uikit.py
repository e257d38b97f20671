"""The builders every screen template generator shares (make-screens, make-charge-page and the
other pages' scripts): the palette, the sort orders, and small functions that return the JSON of
objects, components and calls in the template format (assets/README.md).

Every screen lays out on the 1080 x 1920 portrait reference: a root canvas is a screen-space
canvas in front of the scene's UI camera scaled from that reference, so every number given to
these builders is in reference pixels. The generators write the same bytes on every run.
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
OUT = ROOT / "Prefab" / "UI"

REFERENCE = {"x": 1080, "y": 1920}
BAR_HEIGHT = 170  # the top tab bar; pages lay out below it

# Sort orders of the root canvases, bottom to top.
HUD_ORDER = 10
PAGE_ORDER = 20
BAR_ORDER = 30
POPUP_ORDER = 40
NOTICE_ORDER = 45
GUIDE_ORDER = 50
LOADING_ORDER = 60
LOGIN_ORDER = 60
DEVELOPER_ORDER = 70

# The palette: a night-blue ground, slate panels, light text and a few accents.
LIGHT = {"r": 0.91, "g": 0.925, "b": 0.957, "a": 1}
GREY = {"r": 0.72, "g": 0.74, "b": 0.8, "a": 1}
NIGHT = {"r": 0.106, "g": 0.133, "b": 0.212, "a": 1}
SLATE = {"r": 0.176, "g": 0.212, "b": 0.31, "a": 1}
DEEP = {"r": 0.078, "g": 0.102, "b": 0.165, "a": 1}
VEIL = {"r": 0.078, "g": 0.102, "b": 0.165, "a": 0.86}
DIM = {"r": 0.078, "g": 0.102, "b": 0.165, "a": 0.7}
SHADOW = {"r": 0.078, "g": 0.102, "b": 0.165, "a": 0.55}
CLEAR = {"r": 0, "g": 0, "b": 0, "a": 0}
TEAL = {"r": 0.235, "g": 0.784, "b": 0.784, "a": 1}
GOLD = {"r": 0.949, "g": 0.702, "b": 0.239, "a": 1}
RED = {"r": 0.91, "g": 0.3, "b": 0.24, "a": 1}
ICE = {"r": 0.35, "g": 0.72, "b": 0.95, "a": 1}
VIOLET = {"r": 0.75, "g": 0.5, "b": 0.95, "a": 1}
GREEN = {"r": 0.33, "g": 0.79, "b": 0.45, "a": 1}


class Ids:
    """Hands out the template-local ids that refs point at, in order from 1."""

    def __init__(self):
        self.next = 1

    def take(self):
        taken = self.next
        self.next += 1
        return taken


def ref(obj_id):
    return {"ref": obj_id}


def game_sprite(name):
    """The resource path of one of the game's sprites (assets/Sprites/Game/)."""
    return "Sprites/Game/" + name


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": {"x": anchor_min[0], "y": anchor_min[1]},
        "anchorMax": {"x": anchor_max[0], "y": anchor_max[1]},
        "pivot": {"x": pivot[0], "y": pivot[1]},
        "anchoredPosition": {"x": pos[0], "y": pos[1]},
        "sizeDelta": {"x": size[0], "y": size[1]}}}


def fill(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos=pos, size=size)


def image(color=None, sprite=None, sliced=False, touchable=False, id=None):
    fields = {"raycastTarget": touchable}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields["type"] = "Sliced"
    if color:
        fields["color"] = color
    component = {"type": "Image", "fields": fields}
    if id is not None:
        component["id"] = id
    return component


def text(content, size, color=LIGHT, alignment="MiddleCenter", id=None):
    component = {"type": "Text", "fields": {
        "text": content, "fontSize": size, "alignment": alignment, "color": color,
        "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
        "raycastTarget": False}}
    if id is not None:
        component["id"] = id
    return component


def node(name, components, children=(), id=None, active=True):
    made = {"name": name}
    if id is not None:
        made["id"] = id
    if not active:
        made["active"] = False
    made["components"] = list(components)
    if children:
        made["children"] = list(children)
    return made


def canvas_root(name, order, components, children, active=True):
    """A root canvas of the given sort order with its scaler and raycaster, then `components`."""
    return node(name, [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "planeDistance": 5,
                                      "sortingOrder": order}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                            "referenceResolution": REFERENCE}},
        {"type": "GraphicRaycaster"},
    ] + list(components), children, active=active)


def call(target, method, argument=None):
    """One persistent call of a UI event: an int argument, an object argument or none."""
    made = {"target": ref(target), "method": method}
    if isinstance(argument, int) and not isinstance(argument, bool):
        made.update({"argument": "Int", "intArgument": argument})
    elif argument is not None:
        made.update({"argument": "Object", "objectArgument": ref(argument["object"])})
    return made


def button(ids, name, layout, label, color, calls, children=(), id=None, label_size=40):
    graphic = ids.take()
    return node(name, [layout, image(color, touchable=True, id=graphic),
                       {"type": "Button", "fields": {"targetGraphic": ref(graphic),
                                                    "onClick": calls}}],
                [node("Label", [fill(), text(label, label_size)])] + list(children), id=id)


def write(name, template):
    """Writes assets/Prefab/UI/<name>.json."""
    OUT.mkdir(parents=True, exist_ok=True)
    path = OUT / (name + ".json")
    path.write_text(json.dumps(template, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
