"""The course builder. A course is laid like a road: `pose` is where the road has got to and
which way it runs, `h` the height of its surface. Straight pieces, turns, climbs and jumps move
them on; things that stand on the road (pickups, hazards, gates, signs) go on the last straight
piece laid, `dz` metres from its start and `x` metres to its right.

Every course starts on the island of the drop zone, heading along +z; everything after the first
climb stands over the lake, whose water is a crash zone, so a car that leaves the course crashes
and the checkpoint rules take over. Each point where the road has been is kept, so the level
scene's lake can be laid round all thirty courses.
"""
import math

from . import pieces
from .output import r
from .pieces import RAMPS, ROAD_WIDTH

PICKUP = {"coin": "prefabs/coin.json", "clock": "prefabs/clock.json"}
HAZARD = {  # things that stand on or beside the road, placed with hazard(kind, dz, x)
    "barrel": "prefabs/explosive_barrel.json",  # blows up on contact
    "hurdle": "prefabs/hurdle.json",            # driven through, then thrown away
    "health": "prefabs/health_pack.json",       # full health again
    "rope": "prefabs/rope.json",                # a rope on a gantry across a 14 m road, swings when hit
    "bomb": "prefabs/bomb.json",                # at the roadside (x=4): lit 14 m before, blows 1.5 s later
    "fire_truck": "prefabs/fire_truck.json",    # sets fires on the ground ahead of it
    "flak_gun": "prefabs/flak_gun.json",        # fires tracers into the sky while the car is near
}
CHECKPOINT = "prefabs/checkpoint_gate.json"
FINISH = "prefabs/finish_gate.json"
GATE = "prefabs/gate.json"
TIME_ARCH = "prefabs/time_arch.json"
CAMERA_ZONE = "prefabs/camera_zone.json"
ENEMY = "prefabs/enemy_car.json"
RADAR = "prefabs/enemy_radar.json"
AIRCRAFT = "prefabs/aircraft.json"
RUNWAY = "prefabs/runway.json"
DECOY = "prefabs/false_runway.json"
BRIEFING = "prefabs/brief_point.json"
CAMERA_VIEWS = ("sidePose", "CameraOnDepth", "CameraOnHight")  # the run controller's camera switches
FINISH_ROOM = 40   # metres from the finish to the catch wall: a car doing 70 stops in them
GATE_WIDTH = 10    # the swinging gate spans 10 m
DECK_THICKNESS = 1.0
AIRCRAFT_DOOR = 7.5  # metres left of the aircraft's middle: its boarding pad, where the car stops
STAND_AHEAD = 40     # metres from the start of the strip to the parked aircraft
STRIP_LENGTH, STRIP_WIDTH = 280, 40
RUNWAY_LENGTH, RUNWAY_WIDTH = 320, 26
PICKUP_HEIGHT = 1.1  # above the surface: where the car's body passes
MIN_DECK_HEIGHT = 3.0  # over the water: a car on a lower deck would touch its crash zone
CHECKPOINT_LIFT = 0.2  # a car put back at a checkpoint starts just above the deck
TURN_STEP = 10  # degrees of a bend laid as one straight piece
CORNERING = 5.5  # m/s² sideways that a car takes round a bend without sliding wide
# The heavier fall of a rising car (gravity plus both air helpers' pull on a 1200 kg car), used
# to put pickups on the arc of a jump.
RISING_FALL = 9.81 + 15 + 12.5


class CourseError(ValueError):
    pass


class Pose:
    """A place on the ground and a heading: degrees from +z, positive towards +x (to the right)."""

    def __init__(self, x=0.0, z=0.0, heading=0.0):
        self.x, self.z, self.heading = x, z, heading

    def at(self, ahead, side=0.0):
        """The point `ahead` metres on and `side` metres to the right."""
        h = math.radians(self.heading)
        return (self.x + ahead * math.sin(h) + side * math.cos(h), self.z + ahead * math.cos(h) - side * math.sin(h))

    def moved(self, ahead, side=0.0, turn=0.0):
        x, z = self.at(ahead, side)
        return Pose(x, z, self.heading + turn)


def corner_speed(radius):
    """km/h that a bend of `radius` metres is driven at, unless the course says otherwise."""
    return round(3.6 * math.sqrt(CORNERING * radius))


def widened(width):
    """The scale that makes a ramp `width` metres wide (None for the piece's own width)."""
    return None if width == ROAD_WIDTH else (width, 1, 1)


def clearing_drop(gap, speed, slope):
    """How far below the lip a landing must start for a car leaving it at `speed` km/h to clear
    `gap` metres: it rises briefly under the heavy pull, then falls freely."""
    v = speed / 3.6
    angle = math.atan(slope)
    vz, vy = v * math.cos(angle), v * math.sin(angle)
    rising = vy / RISING_FALL
    rise = vy * vy / (2 * RISING_FALL)
    falling = max(0.0, (gap + 1.5) / vz - rising)
    return max(0.5, 0.5 * 9.81 * falling * falling - rise + 0.3)


class Course:
    def __init__(self, place, title, clock_time=None, brief=None):
        self.place, self.title = place, title
        self.clock_time = clock_time  # mode 3's allowance, seconds; None keeps the scene's
        self.brief = brief  # the brief panel's text before the first run; None: no brief
        self.key = f"L{place:02d}"
        self.pose = Pose()
        self.last = Pose()  # the start of the last straight piece
        self.last_width = ROAD_WIDTH
        self.last_from = 0  # the first point of the line laid along it
        self.h = 0.0
        self.track, self.coins, self.clocks, self.hazards, self.gates, self.events = [], [], [], [], [], []
        self.line = []  # (x, y, z, km/h, tilt, metres along its piece), in driving order
        self.visited = []  # (x, z) of every piece, for the lake round the courses
        self.enemies = []  # ids of the enemy cars: destroying them all wins the level
        self.count = {}

    # -- placing
    def name(self, base):
        self.count[base] = self.count.get(base, 0) + 1
        return f"{base}{self.count[base]}"

    def put(self, into, prefab, pose, height, base, scale=None, turn=0.0, name=None, extra=None):
        """A prefab at `pose`, turned with it (plus `turn` degrees)."""
        obj = {"prefab": prefab, "name": name or self.name(base), "position": [r(pose.x), r(height), r(pose.z)]}
        yaw = (pose.heading + turn) % 360
        if abs(yaw) > 1e-6 and abs(yaw - 360) > 1e-6:
            obj["euler"] = [0, r(yaw), 0]
        if scale:
            obj["scale"] = [r(v) for v in scale]
        if extra:
            obj.update(extra)
        into.append(obj)
        self.visited.append((pose.x, pose.z))
        return obj

    def on_deck(self, dz, x=0.0):
        """The place `dz` metres along the last straight piece and `x` metres to its right."""
        return self.last.moved(dz, x)

    def begin_piece(self):
        """The road goes on straight from here: what is placed next is measured from this point."""
        self.last = self.pose
        self.last_from = len(self.line)

    def waypoint(self, dz, speed, tilt=0.0, x=0.0, height=None):
        """A point of the racing line on the last straight piece; the points along one piece are
        kept in the order the car meets them, whatever order they were given in."""
        p = self.on_deck(dz, x)
        self.line.append((p.x, self.h if height is None else height, p.z, speed, tilt, dz))
        self.line[self.last_from:] = sorted(self.line[self.last_from:], key=lambda q: q[5])

    def behind(self, metres):
        """The place the racing line passed `metres` before here, the way it ran, and its height."""
        x, z, height = self.pose.x, self.pose.z, self.h
        for point in reversed(self.line):
            step = math.hypot(x - point[0], z - point[2])
            if step >= metres:
                t = metres / step
                return Pose(x + (point[0] - x) * t, z + (point[2] - z) * t,
                            math.degrees(math.atan2(x - point[0], z - point[2]))), height + (point[1] - height) * t
            metres -= step
            x, z, height = point[0], point[2], point[1]
        raise CourseError(f"layout {self.place}: the road is shorter than {metres:.0f} m here")

    def need_height(self, what):
        if self.h < MIN_DECK_HEIGHT:
            raise CourseError(f"layout {self.place}: {what} at ({self.pose.x:.0f}, {self.pose.z:.0f}) is "
                              f"{self.h:.1f} m up, in reach of the water (at least {MIN_DECK_HEIGHT} m)")

    def pillars(self, pose, length, width, height=None):
        """Columns under a deck `length` by `width` whose surface is `height` up (the road's)."""
        height = self.h if height is None else height
        if height <= 2:
            return
        n = max(1, int(length // 14))
        for i in range(n):
            for side in (-1, 1):
                self.put(self.track, pieces.path("pillar"), pose.moved((i + 0.5) * length / n - length / 2,
                         side * (width / 2 - 1.2)), height - DECK_THICKNESS, "Pillar",
                         (1.2, height - DECK_THICKNESS, 1.2))

    # -- road pieces
    def road(self, length, speed, width=16):
        """Road on the island, from where the car is dropped."""
        self.begin_piece()
        self.put(self.track, pieces.path("platform"), self.pose.moved(length / 2), 0.02, "Road", (width, 0.5, length))
        # From where the car comes down: the line starts under it, and the autopilot finds it there.
        self.waypoint(0, speed)
        self.waypoint(length, speed)
        self.pose = self.pose.moved(length)

    def deck(self, length, speed, width=ROAD_WIDTH):
        """A straight deck over the water."""
        self.need_height("a deck")
        self.begin_piece()
        self.last_width = width
        middle = self.pose.moved(length / 2)
        self.put(self.track, pieces.path("platform"), middle, self.h, "Deck", (width, DECK_THICKNESS, length))
        self.pillars(middle, length, width)
        self.waypoint(min(8.0, length / 2), speed)
        self.pose = self.pose.moved(length)

    def sliding_deck(self, length, speed, trigger, slide=18, duration=1.2, width=ROAD_WIDTH):
        """A deck that waits `slide` metres off to the right and slides into the road once the car
        is `trigger` metres short of it: come too fast and the road is not there yet."""
        self.need_height("a sliding deck")
        self.begin_piece()
        name = self.name("SlidingDeck")
        at = self.pose.moved(length / 2)
        away = self.pose.moved(length / 2, slide)
        self.put(self.track, pieces.path("platform"), away, self.h, name, (width, DECK_THICKNESS, length),
                 name=name, extra={"id": f"{self.key}{name}", "components": [
                     {"type": "TweenPosition", "enabled": False, "method": "EaseOut", "duration": duration,
                      "from": [r(away.x), r(self.h), r(away.z)], "to": [r(at.x), r(self.h), r(at.z)]}]})
        self.visited.append((at.x, at.z))
        start, height = self.behind(trigger)
        self.events.append({"name": f"{name}Trigger", "position": [r(start.x), r(height), r(start.z)],
                            "euler": [0, r(start.heading), 0],
                            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [width, 6, 2],
                                            "center": [0, 3, 0]},
                                           {"type": "activtween", "tp": f"#{self.key}{name}/TweenPosition"}]})
        self.waypoint(min(8.0, length / 2), speed)
        self.pose = self.pose.moved(length)

    def turn(self, angle, radius, speed=None, width=ROAD_WIDTH, wall=False, sign=True, coins=0, clock=False):
        """A bend of `angle` degrees (positive: to the right) round a centre `radius` metres to the
        side, laid as short straight pieces that overlap at the outside edge. `wall` puts a barrier
        along the outside edge; `sign` a chevron board facing the car on the outside before it;
        `coins` are spread along the middle of the road, a `clock` at the bend's apex. The racing
        line takes it at `speed` km/h (by default what the radius allows)."""
        self.need_height("a bend")
        speed = speed or corner_speed(radius)
        turning = 1 if angle > 0 else -1
        steps = max(1, math.ceil(abs(angle) / TURN_STEP))
        step = angle / steps
        centre = self.pose.moved(0, turning * radius)
        chord = 2 * radius * math.sin(math.radians(abs(step)) / 2)
        length = chord + width * math.tan(math.radians(abs(step)) / 2)
        if sign:
            board = self.pose.moved(-4, -turning * (width / 2 + 1.5))
            self.put(self.track, pieces.path("turn_sign"), board, self.h, "TurnSign",
                     extra=None if turning > 0 else {"overrides": {"Arrows": {"euler": [0, 0, 180]}}})
        for i in range(steps):
            heading = self.pose.heading + (i + 0.5) * step
            # The middle of the chord: `radius` from the centre, bisecting the step.
            outward = Pose(centre.x, centre.z, heading).at(0, -turning * radius * math.cos(math.radians(abs(step)) / 2))
            piece = Pose(outward[0], outward[1], heading)
            self.put(self.track, pieces.path("platform"), piece, self.h, "Bend", (width, DECK_THICKNESS, length))
            if i % 2 == 0:
                self.pillars(piece, length, width)
            if wall:
                self.put(self.track, pieces.path("wall"), piece.moved(0, -turning * (width / 2 - 0.3)), self.h,
                         "Wall", (0.6, 1.2, length))
            end = Pose(centre.x, centre.z, self.pose.heading + (i + 1) * step).at(0, -turning * radius)
            self.line.append((end[0], self.h, end[1], speed, 0.0, 0.0))
        for i in range(coins):
            at = Pose(centre.x, centre.z, self.pose.heading + (i + 0.5) * angle / coins).at(0, -turning * radius)
            self.coins.append((at[0], self.h + PICKUP_HEIGHT, at[1]))
        if clock:
            at = Pose(centre.x, centre.z, self.pose.heading + angle / 2).at(0, -turning * radius)
            self.clocks.append((at[0], self.h + PICKUP_HEIGHT, at[1]))
        end = self.line[-1]
        self.pose = Pose(end[0], end[2], self.pose.heading + angle)
        self.begin_piece()

    def climb(self, speed, prefab="ramp_up", width=ROAD_WIDTH):
        """A ramp up from the road or deck the car is on."""
        length, height = RAMPS[prefab]
        self.put(self.track, pieces.path(prefab), self.pose, self.h, "Climb", widened(width))
        self.begin_piece()
        self.waypoint(0, speed)
        self.pose = self.pose.moved(length)
        self.h += height

    def descend(self, speed, prefab="landing_large", width=ROAD_WIDTH):
        """A landing ramp laid as a way down from the deck the car is on."""
        length, height = RAMPS[prefab]
        self.h -= height
        self.need_height("the foot of a way down")
        self.put(self.track, pieces.path(prefab), self.pose, self.h, "Descent", widened(width))
        self.begin_piece()
        self.waypoint(0, speed, height=self.h + height)
        self.pose = self.pose.moved(length)

    def jump(self, kicker, gap, landing, speed, tilt=0.0, coins=0, clock=False, width=ROAD_WIDTH):
        """A kicker at the end of the last deck (which must be long enough to carry it; None leaps
        off the deck's edge), a gap over the water, and a landing ramp (None: the flat deck) on the
        next deck. The landing is set low enough that a car a fifth slower than `speed` still
        clears the gap; a faster one lands further on."""
        kl, kh = RAMPS[kicker] if kicker else (0, 0)
        ll, lh = RAMPS[landing] if landing else (0, 0)
        lip = self.h + kh
        slope = kh / kl if kicker else 0.0
        drop = clearing_drop(gap, 0.8 * speed, slope)
        if kicker:
            self.put(self.track, pieces.path(kicker), self.pose.moved(-kl), self.h, "Kicker", widened(width))
        land = lip - drop - lh
        for side in (-1, 1):
            self.put(self.track, pieces.path("gap_marker"), self.pose.moved(0, side * (width / 2 + 0.6)),
                     self.h, "GapMarker")
            self.put(self.track, pieces.path("gap_marker"), self.pose.moved(gap, side * (width / 2 + 0.6)),
                     land, "GapMarker", turn=180)
        # The run-up and the lip, on the last straight piece (it ends where the gap starts).
        end = math.hypot(self.pose.x - self.last.x, self.pose.z - self.last.z)
        self.waypoint(end - kl - 6, speed)
        self.waypoint(end, speed, tilt, height=lip)
        self.arc_pickups(lip, speed, gap, coins, clock, slope)
        self.pose = self.pose.moved(gap)
        self.h = land
        self.need_height("a landing")
        if landing:
            self.put(self.track, pieces.path(landing), self.pose, self.h, "Landing", widened(width))

    def arc_pickups(self, lip, speed, gap, coins, clock, slope):
        """Pickups along the path of a car leaving the lip at `speed` km/h, so a good jump sweeps
        them up."""
        v = speed / 3.6
        vz, vy = v * math.cos(math.atan(slope)), v * math.sin(math.atan(slope))
        y, z = lip + 0.9, 0.0
        points = []
        while z < gap:
            dt = 0.02
            vy -= (RISING_FALL if vy > 0 else 9.81) * dt
            y += vy * dt
            z += vz * dt
            points.append((z, y))
        for i in range(coins):
            zc, yc = points[int((i + 1) / (coins + 1) * (len(points) - 1))]
            p = self.pose.moved(zc)
            self.coins.append((p.x, yc, p.z))
        if clock:
            zc, yc = points[len(points) // 2]
            p = self.pose.moved(zc)
            self.clocks.append((p.x, yc + 0.2, p.z))

    def airfield(self, flight, cruise=22, decoy=-150, runway_height=4.0):
        """The end of an aircraft course: a wide strip with the aircraft parked on it beside the
        road, whose boarding pad the road leads to (the car crawls onto it and the driver climbs
        aboard), the flight along +z over the lake through the briefing, and the runway `flight`
        metres past the strip with a decoy `decoy` metres to its side. Standing still on the
        runway long enough wins the level; setting down on the decoy fails it. The aircraft's own
        line climbs to `cruise` metres over the strip and comes down to the runway's near end."""
        if abs(self.pose.heading % 360) > 1e-6:
            raise CourseError(f"layout {self.place}: an airfield on a road heading {self.pose.heading:.0f} "
                              "degrees; the aircraft and its runways face +z")
        self.need_height("an airfield")
        self.begin_piece()
        # The road carries on along the strip's left edge; the aircraft stands right of it.
        middle = self.pose.moved(STRIP_LENGTH / 2, STRIP_WIDTH / 2 - ROAD_WIDTH / 2)
        self.put(self.track, pieces.path("platform"), middle, self.h, "Strip",
                 (STRIP_WIDTH, DECK_THICKNESS, STRIP_LENGTH))
        self.pillars(middle, STRIP_LENGTH, STRIP_WIDTH)
        # The car's line ends at a crawl on the pad: slow enough there, the driver boards.
        self.waypoint(0, 45)
        self.waypoint(STAND_AHEAD - 2, 8)
        stand = self.pose.moved(STAND_AHEAD, AIRCRAFT_DOOR)
        runway = stand.moved(STRIP_LENGTH - STAND_AHEAD + flight)
        for name, prefab, at in (("Runway", RUNWAY, runway), ("Decoy", DECOY, runway.moved(0, decoy))):
            self.put(self.track, prefab, at, runway_height, name, name=name, extra={"id": f"{self.key}{name}"})
            self.visited.append(at.at(RUNWAY_LENGTH))
            self.pillars(at.moved(RUNWAY_LENGTH / 2), RUNWAY_LENGTH, RUNWAY_WIDTH, runway_height)
        to_runway = runway.z - stand.z
        self.put(self.events, BRIEFING, stand.moved(to_runway / 2), 0, "BriefPoint")
        # The flight, in the stand's own space (the aircraft's place on the ground): the roll,
        # the climb, the cruise, the way down to the runway's near end and a stop along it.
        ground = runway_height - self.h
        flight_line = [(0, 0, 160), (0, 60, 160), (cruise, 300, 160), (cruise, to_runway - 260, 150),
                       (ground, to_runway + 30, 95), (ground, to_runway + 200, 0)]
        self.put(self.hazards, AIRCRAFT, stand, self.h, "AircraftStand", name="AircraftStand", extra={
            "components": [{"type": "RacingLine", "flown": True,
                            "points": [[0, r(y), r(z)] for y, z, _ in flight_line],
                            "speeds": [v for _, _, v in flight_line], "tilts": [0] * len(flight_line)}],
            "overrides": {"Aircraft": {"components": [{"type": "PlaneCollisions",
                                                        "FalseRadarpoint": f"#{self.key}Decoy/Marker",
                                                        "RunwayRadarObject": f"#{self.key}Runway/Marker"}]}}})
        self.pose = self.pose.moved(STRIP_LENGTH)

    # -- things on the last straight piece
    def coin_row(self, dz0, dz1, n, x=0.0):
        for i in range(n):
            self.coin(dz0 + (dz1 - dz0) * i / max(1, n - 1), x)

    def coin(self, dz, x=0.0, lift=PICKUP_HEIGHT):
        p = self.on_deck(dz, x)
        self.coins.append((p.x, self.h + lift, p.z))

    def clock(self, dz, x=0.0):
        p = self.on_deck(dz, x)
        self.clocks.append((p.x, self.h + PICKUP_HEIGHT, p.z))

    def hazard(self, kind, dz, x=0.0, turn=0.0):
        """One of HAZARD on the last straight piece, facing along it (plus `turn` degrees)."""
        name = "".join(part.capitalize() for part in kind.split("_"))
        self.put(self.hazards, HAZARD[kind], self.on_deck(dz, x), self.h, name, turn=turn)

    def island(self, kind, x, z, turn=0.0):
        """One of HAZARD on the drop zone's island, off the road."""
        name = "".join(part.capitalize() for part in kind.split("_"))
        self.put(self.hazards, HAZARD[kind], Pose(x, z), 0.0, name, turn=turn)

    def waterfall(self, dz, side, height=None):
        """Water pouring from the edge of the last straight piece down to the lake."""
        height = height or self.h
        self.put(self.track, pieces.path("waterfall"), self.on_deck(dz, side * (self.last_width / 2 + 0.3)),
                 self.h, "Waterfall", (1, height, 1), turn=90 * side)

    def checkpoint(self, dz, speed):
        # A checkpoint restart puts the car back facing +z (upright, no yaw): a gate elsewhere
        # would turn a restarted car off its road.
        if abs(self.last.heading % 360) > 1e-6:
            raise CourseError(f"layout {self.place}: a checkpoint on a road heading {self.last.heading:.0f} "
                              "degrees; a restarted car faces +z, so checkpoints go where the road does")
        # A checkpoint restart finds the gate passed by its name, in whichever layout is on.
        self.put(self.gates, CHECKPOINT, self.on_deck(dz), self.h + CHECKPOINT_LIFT, "Checkpoint",
                 name=f"{self.key}Checkpoint{self.count.get('Checkpoint', 0) + 1}")
        self.count["Checkpoint"] = self.count.get("Checkpoint", 0) + 1
        self.waypoint(dz, speed)

    def finish(self, dz):
        """The finish gate, `dz` metres along the last deck, and a quarter-pipe across the deck's
        end to catch a car that comes through fast: the deck must leave it room to stop."""
        room = math.hypot(self.pose.x - self.last.x, self.pose.z - self.last.z) - dz
        if room < FINISH_ROOM:
            raise CourseError(f"layout {self.place}: {room:.0f} m between the finish and the end of the deck "
                              f"(at least {FINISH_ROOM})")
        self.put(self.gates, FINISH, self.on_deck(dz), self.h, "Finish")
        self.waypoint(dz, 40)
        self.put(self.track, pieces.path("quarter_pipe"), self.pose.moved(-4), self.h, "CatchWall")

    def gate(self, dz):
        """Two leaves across the road that swing open while the car is in their volume."""
        self.put(self.hazards, GATE, self.on_deck(dz), self.h, "Gate")

    def enemy(self, dz, x, chase=150, turn=0.0):
        """An enemy car on the last straight piece that drives at the player's car to ram it once
        it comes within `chase` metres. Destroying every enemy of a course wins its level; bombs,
        barrels and the water destroy them."""
        ident = f"{self.key}Enemy{len(self.enemies) + 1}"
        self.put(self.hazards, ENEMY, self.on_deck(dz, x), self.h + 0.3, "Enemy", turn=turn, name=ident,
                 extra={"id": ident, "components": [{"type": "AIDriver", "chaseDistance": chase}]})
        self.enemies.append(ident)

    def time_arch(self, dz):
        """An arch across the road worth 10 s more on a running countdown, every time through."""
        self.put(self.events, TIME_ARCH, self.on_deck(dz), self.h, "TimeArch", extra={"components": [
            {"type": "Give", "OnTrg": [{"target": "#gm", "component": "GameManagerScript", "method": "AddTime"}]}]})

    def camera(self, dz, view, on=True, width=ROAD_WIDTH):
        """From here the level camera shows `view` (one of CAMERA_VIEWS), until a zone with on=False."""
        if view not in CAMERA_VIEWS:
            raise CourseError(f"layout {self.place}: no camera view '{view}' (one of {', '.join(CAMERA_VIEWS)})")
        self.put(self.events, CAMERA_ZONE, self.on_deck(dz), self.h, "CameraZone", extra={"components": [
            {"type": "BoxCollider", "size": [width, 8, 2]},
            {"type": "cameraChangeState",
             "enteredEvents": [{"target": "#gm", "component": "GameManagerScript", "method": view, "arg": on}]}]})

    def walls(self, dz0, dz1, width=ROAD_WIDTH, sides=(-1, 1)):
        """Striped barriers along the edges of the last straight piece."""
        for side in sides:
            self.put(self.track, pieces.path("wall"), self.on_deck((dz0 + dz1) / 2, side * (width / 2 - 0.3)),
                     self.h, "Wall", (0.6, 1.2, dz1 - dz0))

    def block(self, dz, x, length, width=0.6, height=1.2):
        """A barrier standing on the road, `length` metres across it: steer round it."""
        self.put(self.track, pieces.path("wall"), self.on_deck(dz, x), self.h, "Block", (width, height, length),
                 turn=90)

    def halfpipe(self, dz, sections, width=ROAD_WIDTH):
        """Quarter-pipes along both edges of the last straight piece, 14 m each, curving up away
        from it."""
        for i in range(sections):
            for side in (-1, 1):
                self.put(self.track, pieces.path("quarter_pipe"), self.on_deck(dz + 7 + 14 * i, side * width / 2),
                         self.h, "Bank", turn=side * 90)

    # -- checks
    def check_clear_of_itself(self, clearance=18.0, headroom=7.0, apart=60.0):
        """A road that comes back within `clearance` metres of itself, less than `headroom` above
        or below, would run into its own pieces."""
        samples, along = [], 0.0
        for a, b in zip(self.line, self.line[1:]):
            step = math.hypot(b[0] - a[0], b[2] - a[2])
            n = max(1, int(step // 4))
            for i in range(n):
                t = i / n
                samples.append((along + step * t, a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t,
                                a[2] + (b[2] - a[2]) * t))
            along += step
        for i, (s0, x0, y0, z0) in enumerate(samples):
            for s1, x1, y1, z1 in samples[i + 1:]:
                if s1 - s0 > apart and math.hypot(x1 - x0, z1 - z0) < clearance and abs(y1 - y0) < headroom:
                    raise CourseError(f"layout {self.place}: the road at ({x1:.0f}, {z1:.0f}), {s1:.0f} m along, "
                                      f"runs into itself ({s0:.0f} m along, {abs(y1 - y0):.1f} m apart in height)")

    # -- the file
    def layout(self):
        k = self.key
        coins = [{"prefab": PICKUP["coin"], "name": f"Coin{i + 1}", "position": [r(v) for v in p]}
                 for i, p in enumerate(self.coins)]
        clocks = [{"prefab": PICKUP["clock"], "name": f"Clock{i + 1}", "position": [r(v) for v in p]}
                  for i, p in enumerate(self.clocks)]
        level = {"type": "Level", "CoinsParent": f"#{k}coins", "TimersParent": f"#{k}clocks"}
        if self.clock_time is not None:
            level["clockTime"] = self.clock_time
        if self.brief:
            level["brief"] = self.brief
        if self.enemies:
            level["Total_Enemies"] = len(self.enemies)
            self.hazards.append({"prefab": RADAR, "name": "EnemyRadar", "components": [
                {"type": "EnemyRadar", "trackedObjects": [f"#{e}" for e in self.enemies]}]})
        root = {
            # Authored on: the loader switches off all but the level's own on its first frame,
            # after a checkpoint restart has hidden the gate passed (found only while on).
            "id": k, "name": f"Layout{self.place:02d}",
            "components": [
                level,
                {"type": "RacingLine",
                 "points": [[r(p[0]), r(p[1]), r(p[2])] for p in self.line],
                 "speeds": [p[3] for p in self.line],
                 "tilts": [p[4] for p in self.line]},
            ],
            "children": [
                {"name": "Track", "children": self.track},
                {"name": "Gates", "children": self.gates},
                {"name": "Hazards", "children": self.hazards},
                {"name": "Events", "children": self.events},
                {"id": f"{k}coins", "name": "Coins", "children": coins},
                {"id": f"{k}clocks", "name": "Clocks", "children": clocks},
            ],
        }
        return {"objects": [root]}
