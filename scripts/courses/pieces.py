"""The track pieces under assets/prefabs/track/, the parts every course is built from.

Ramps and quarter-pipes collide as tilted boxes laid under their sloped faces; the tilt and the
placement of each box follow from the piece's length and height, which is why those prefabs are
written here rather than by hand. A piece may be widened by scaling its root along x only: its
boxes are tilted about x, so any other scale would shear them. Any piece may be turned about y.
"""
import math

from .output import r

SURFACE = {"layer": "DriveableArea", "tag": "Terrain"}
SLAB = 1.0  # thickness of the boxes under a sloped face
ROAD_WIDTH = 14  # a piece's own width; the checkpoint gate spans 12 m

RAMPS = {  # prefab: (length, height)
    "ramp_small": (8, 1.6), "ramp_medium": (10, 2.8), "ramp_large": (14, 4.5), "ramp_up": (24, 6),
    "landing_small": (12, 1.6), "landing_large": (20, 3.5),
}


def mesh(name, mesh_name, material, position, scale, euler=(0, 0, 0), shadows=True):
    obj = {"name": name, "position": [r(v) for v in position], "scale": [r(v) for v in scale]}
    if any(euler):
        obj["euler"] = [r(v) for v in euler]
    renderer = {"type": "MeshRenderer", "mesh": mesh_name, "material": material}
    if not shadows:
        renderer["castShadows"] = False
    obj["components"] = [renderer]
    return obj


def slab(name, a, b, thickness=SLAB, overlap=0.0):
    """A box whose top face runs from a to b, points (z, y) in the piece's frame."""
    dz, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dz, dy) + overlap
    tilt = math.atan2(dy, dz)  # rising towards +z when positive
    normal = (-math.sin(tilt), math.cos(tilt))  # (z, y), away from the solid
    mid = ((a[0] + b[0]) / 2 - normal[0] * thickness / 2, (a[1] + b[1]) / 2 - normal[1] * thickness / 2)
    # A positive pitch turns the nose down, so a face rising towards +z is a negative pitch.
    return dict(name=name, **SURFACE, position=[0, r(mid[1]), r(mid[0])], euler=[r(-math.degrees(tilt)), 0, 0],
                components=[{"type": "BoxCollider", "size": [1, thickness, r(length)]}])


def block(name, z0, z1, height):
    return dict(name=name, **SURFACE, position=[0, r(height / 2), r((z0 + z1) / 2)],
                components=[{"type": "BoxCollider", "size": [1, r(height), r(abs(z1 - z0))]}])


def ramp(length, height, landing=False, width=ROAD_WIDTH):
    """A wedge. Take-off: its pivot is the foot of the slope and it rises along +z to a lip at
    z = length. Landing: its pivot is the foot of its back wall; it falls along +z to the floor."""
    slope = math.hypot(length, height)
    tilt = math.degrees(math.atan2(height, length))
    rise = (0, 0), (length, height)
    if landing:
        rise = (0, height), (length, 0)
    back = (0, 0.6) if landing else (length - 0.6, length)
    sign = 1 if landing else -1
    children = [
        mesh("Ramp", "wedge", "ramp", (0, height / 2, length / 2), (1, height, length), (0, 180 if landing else 0, 0)),
        slab("Surface", *rise),
        block("Back", back[0], back[1], height * 0.8),
    ]
    # Striped kerbs along both edges of the slope and across its lip.
    for side, x in (("EdgeLeft", -0.48), ("EdgeRight", 0.48)):
        children.append(mesh(side, "box", "ramp_stripes", (x, height / 2 + 0.03, length / 2), (0.04, 0.06, slope),
                             (sign * tilt, 0, 0), shadows=False))
    lip = (0, height, 0.15) if landing else (0, height, length - 0.15)
    children.append(mesh("Lip", "box", "ramp_stripes", (lip[0], lip[1] + 0.02, lip[2]), (1, 0.08, 0.3), shadows=False))
    kind = "Landing" if landing else "Kicker"
    return {"name": f"{kind}Ramp", "scale": [width, 1, 1], "children": children}


def quarter_pipe(depth, height, segments=6, width=ROAD_WIDTH):
    """Floor at its pivot, curving up along +z into a wall at z = depth."""
    def point(i):
        t = i / segments * math.pi / 2
        return (depth * math.sin(t), height * (1 - math.cos(t)))

    children = [mesh("Pipe", "quarter_pipe", "concrete", (0, height / 2, depth / 2), (1, height, depth))]
    for i in range(segments):
        children.append(slab(f"Face{i}", point(i), point(i + 1), overlap=0.3))
    children.append(mesh("Coping", "box", "ramp_stripes", (0, height + 0.05, depth - 0.1), (1, 0.1, 0.3), shadows=False))
    return {"name": "QuarterPipe", "scale": [width, 1, 1], "children": children}


def platform():
    """A deck: its pivot is the middle of its top face; scale it to (width, thickness, length)."""
    return {"name": "Platform", "scale": [14, 1, 20], "children": [
        dict(name="Deck", **SURFACE, position=[0, -0.5, 0],
             components=[{"type": "MeshRenderer", "mesh": "box", "material": "concrete"}, {"type": "BoxCollider"}]),
        mesh("Top", "box", "asphalt", (0, 0.005, 0), (1, 0.01, 1), shadows=False),
    ]}


def pillar():
    """A column hanging from its pivot (a deck's underside); scale it to (diameter, height, diameter)."""
    return {"name": "Pillar", "scale": [1.2, 6, 1.2],
            "children": [mesh("Column", "cylinder", "concrete", (0, -0.5, 0), (1, 1, 1))]}


def wall():
    """A barrier standing on its pivot; scale it to (thickness, height, length)."""
    return {"name": "Wall", "scale": [0.6, 1.2, 10], "children": [
        {"name": "Barrier", "position": [0, 0.5, 0],
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": "ramp_stripes"}, {"type": "BoxCollider"}]},
    ]}


def gap_marker():
    """A striped post with a warning board, put up at the edge of a gap."""
    return {"name": "GapMarker", "children": [
        mesh("Post", "box", "ramp_stripes", (0, 1.2, 0), (0.25, 2.4, 0.25)),
        mesh("Board", "box", "yellow", (0, 2.3, 0), (1.1, 0.7, 0.08)),
        mesh("Chevron", "box", "black", (0, 2.3, -0.05), (0.7, 0.16, 0.02), (0, 0, 0)),
        mesh("Cone", "cone", "orange", (0, 0.35, 0.6), (0.5, 0.7, 0.5)),
    ]}


def turn_sign():
    """A board of chevrons pointing right, facing a car coming along +z; put up on the outside of a
    bend. For a bend to the left, turn its Arrows over ("euler": [0, 0, 180])."""
    arrows = []
    for i, x in enumerate((-0.9, 0, 0.9)):
        for part, tilt, y in (("Upper", 40, 0.22), ("Lower", -40, -0.22)):
            arrows.append(mesh(f"{part}{i}", "box", "black", (x, y, -0.07), (0.18, 0.62, 0.04), (0, 0, tilt)))
    return {"name": "TurnSign", "children": [
        mesh("PostLeft", "box", "white", (-1.2, 1.1, 0), (0.16, 2.2, 0.16)),
        mesh("PostRight", "box", "white", (1.2, 1.1, 0), (0.16, 2.2, 0.16)),
        mesh("Board", "box", "yellow", (0, 2.3, 0), (3, 1.1, 0.1)),
        {"name": "Arrows", "position": [0, 2.3, 0], "children": arrows},
    ]}


def waterfall():
    """A sheet of falling water hanging from its pivot, facing +z; scale y to its height. Its
    texture runs down all the time."""
    return {"name": "Waterfall", "children": [
        {"name": "Sheet", "position": [0, -0.5, 0.1], "scale": [10, 1, 0.2],
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": "water", "castShadows": False},
                        {"type": "OffsetTexture", "offsetY": 0.8}]},
    ]}


def water():
    """A water surface over a crash zone; its pivot is the middle of the surface. Falling in costs
    a crash like driving into an explosive: the zone is a trigger tagged "Explosive"."""
    return {"name": "Water", "scale": [60, 1, 60], "children": [
        mesh("Surface", "box", "water", (0, -0.05, 0), (1, 0.1, 1), shadows=False),
        {"name": "CrashZone", "tag": "Explosive", "position": [0, 0.5, 0], "scale": [1, 2, 1],
         "components": [{"type": "BoxCollider", "isTrigger": True}]},
    ]}


PIECES = {
    "platform": platform(),
    "pillar": pillar(),
    "wall": wall(),
    "gap_marker": gap_marker(),
    "turn_sign": turn_sign(),
    "water": water(),
    "waterfall": waterfall(),
    "quarter_pipe": quarter_pipe(4, 4),
    **{name: ramp(*size, landing=name.startswith("landing")) for name, size in RAMPS.items()},
}


def path(name):
    """The prefab path of a piece, as a layout names it."""
    return f"prefabs/track/{name}.json"
