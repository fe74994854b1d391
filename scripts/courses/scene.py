"""The level scene's part that holds the courses: the layout loader, the thirty layouts, the
helicopter drop, and the lake round them with its shores. The lake covers every course with room
to spare: wherever a car leaves its course, it comes down in the water. Only the island of the
drop zone, where every course starts, is dry land.
"""
from . import pieces
from .pieces import mesh
from .output import r

DROP_ZONE = (0, 9, 6)          # where the helicopter lets the car go, over the start of every road
HELI_START = (0, 16, -90)      # it comes in along the road, from behind
HELI_EXIT = (120, 80, 500)
SLING = 4.2                    # how far under the helicopter the car hangs
SKIES = ["sky_day", "sky_sunset", "sky_dusk"]
ISLAND = (-24, 24, -30, 62)    # x from, x to, z from, z to: the dry land round the start road
WATER_LEVEL = 0.3
SHORE_WIDTH = 300              # the land beyond the water, out to the fog
MARGIN = 90                    # water beyond the furthest piece of any course: a car flung off a
                               # ramp sideways does not reach the far shore


def helicopter():
    """The carrier helicopter, its two waypoints and the drop zone. The cars hang under it, on its
    Sling; the level intro sets it flying."""
    parts = [
        {"name": "Model", "components": [{"type": "AircraftModel", "kind": "Helicopter"}]},
        # What the drop zone meets: a part of the helicopter, tagged for it.
        {"name": "Hull", "tag": "helicopter", "position": [0, 1.6, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2.6, 6]}]},
        mesh("Cable", "box", "black", (0, -1.5, 0), (0.08, 3, 0.08)),
        # The cars are placed 8 m ahead of this point in their own file.
        {"name": "Sling", "position": [0, -SLING - 0.2, -8], "children": [{"include": "scenes/level/vehicles.json"}]},
    ]
    return [
        {"id": "helicopter", "name": "Helicopter", "position": list(HELI_START),
         "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "transmove", "enabled": False, "Target": ["#heliDrop", "#heliExit"], "speed": 18}],
         "children": parts},
        {"id": "heliDrop", "name": "HeliDrop", "position": list(DROP_ZONE)},
        {"id": "heliExit", "name": "HeliExit", "position": list(HELI_EXIT)},
        {"name": "DropZone", "position": list(DROP_ZONE),
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2, 2, 2]}, {"type": "helcopterlanding"}]},
        {"name": "DropPad", "position": [DROP_ZONE[0], 0.03, DROP_ZONE[2] - 3.5],
         "children": [mesh("Ring", "cylinder", "yellow", (0, 0, 0), (7, 0.02, 7), shadows=False),
                      mesh("Inner", "cylinder", "asphalt", (0, 0.004, 0), (6, 0.02, 6), shadows=False),
                      mesh("BarLeft", "box", "yellow", (-1.1, 0.01, 0), (0.5, 0.02, 3), shadows=False),
                      mesh("BarRight", "box", "yellow", (1.1, 0.01, 0), (0.5, 0.02, 3), shadows=False),
                      mesh("Cross", "box", "yellow", (0, 0.01, 0), (1.8, 0.02, 0.5), shadows=False)]},
    ]


def lake_bounds(courses):
    """The lake: every place any course reaches, and MARGIN more all round, in 10 m steps."""
    xs = [x for c in courses for x, _ in c.visited] + [ISLAND[0], ISLAND[1]]
    zs = [z for c in courses for _, z in c.visited] + [ISLAND[2], ISLAND[3]]
    step = lambda v, up: (int(v / 10) + (1 if up else -1)) * 10
    return step(min(xs) - MARGIN, False), step(max(xs) + MARGIN, True), step(min(zs) - MARGIN, False), \
        step(max(zs) + MARGIN, True)


def lake(bounds):
    """Four sheets of water round the island: the crash zone everywhere but on dry land."""
    x0, x1, z0, z1 = bounds
    ix0, ix1, iz0, iz1 = ISLAND
    sheets = [  # x from, x to, z from, z to
        (x0, ix0, z0, z1), (ix1, x1, z0, z1),  # west and east, the whole length
        (ix0, ix1, z0, iz0), (ix0, ix1, iz1, z1),  # behind and ahead of the island
    ]
    water = [{"prefab": pieces.path("water"), "name": f"Water{i + 1}",
              "position": [r((a + b) / 2), WATER_LEVEL, r((c + d) / 2)], "scale": [r(b - a), 1, r(d - c)]}
             for i, (a, b, c, d) in enumerate(sheets)]
    return {"name": "Lake", "children": water}


def shores(bounds):
    """Land beyond the water on every side, with trees and rocks along the banks."""
    x0, x1, z0, z1 = bounds
    land = SHORE_WIDTH
    strips = [(x0 - land, x0, z0 - land, z1 + land), (x1, x1 + land, z0 - land, z1 + land),
              (x0, x1, z0 - land, z0), (x0, x1, z1, z1 + land)]
    props = [{"name": f"Land{i + 1}", "position": [r((a + b) / 2), -0.5, r((c + d) / 2)], "scale": [r(b - a), 1, r(d - c)],
              "components": [{"type": "MeshRenderer", "mesh": "box", "material": "grass"}]}
             for i, (a, b, c, d) in enumerate(strips)]
    banks = ([((x0, z), (-1, 0)) for z in range(z0, z1, 30)] + [((x1, z), (1, 0)) for z in range(z0, z1, 30)] +
             [((x, z0), (0, -1)) for x in range(x0, x1, 30)] + [((x, z1), (0, 1)) for x in range(x0, x1, 30)])
    for i, ((x, z), (ox, oz)) in enumerate(banks):
        wobble = ((i * 37 + 11) % 17) / 17.0  # the same every time the script runs
        out, along = 5 + 20 * wobble, 20 * wobble
        kind = "tree_pine" if i % 3 else "tree_round"
        size = 2.4 + 1.6 * wobble
        props.append({"name": "Tree", "position": [r(x + ox * out + oz * along), 0, r(z + oz * out + ox * along)],
                      "scale": [r(size)] * 3, "euler": [0, r(360 * wobble), 0],
                      "components": [{"type": "MeshRenderer", "mesh": kind, "material": "prop"}]})
        if i % 2 == 0:
            props.append({"name": "Rock", "position": [r(x + ox * 2.5), 0, r(z + oz * 2.5)],
                          "scale": [r(2 + 2 * wobble)] * 3,
                          "components": [{"type": "MeshRenderer", "mesh": "rock", "material": "prop"}]})
    return {"name": "Shores", "children": props}


def level_scene_part(courses):
    manager = {"name": "LevelManager", "components": [
        {"type": "LevelManager", "Levels": [f"#{c.key}" for c in courses], "skyboxes": SKIES, "gm": "#gm"}]}
    # The game reads only the layout of the stored level (its "layout" chooser); the asset
    # checks read them all.
    layouts = {"include": [f"layouts/{c.place:02d}.json" for c in courses], "choose": "layout"}
    bounds = lake_bounds(courses)
    return {"objects": [manager, layouts] + helicopter() + [lake(bounds), shores(bounds)]}, bounds
