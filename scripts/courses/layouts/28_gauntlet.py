"""Levels 28, 58, 88: the gauntlet: barrels across a narrow bridge, a maze, sliding decks and a
gate, hurdles on every straight."""
TITLE = "Gauntlet"
CLOCK_TIME = 41  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(60, 60, width=12)
    for i, dz in enumerate((14, 30, 46)):
        side = 1 if i % 2 == 0 else -1
        c.hazard("barrel", dz, x=side * 2.8)
        c.coin(dz, x=-side * 2.8)
        c.waypoint(dz, 50, x=-side * 2.8)
    c.turn(-90, 30, width=12, coins=3)
    c.sliding_deck(30, 65, trigger=55, width=12)
    c.deck(60, 50, width=20)
    c.walls(0, 60, width=20)
    for i, dz in enumerate((14, 40)):
        side = 1 if i % 2 == 0 else -1
        c.block(dz, side * 4, 12)
        c.waypoint(dz, 35, x=-side * 6)
        c.coin(dz, x=-side * 6)
    c.clock(54)
    c.turn(90, 30, width=12, coins=3)
    c.deck(40, 70, width=12)
    c.checkpoint(8, 70)
    c.hazard("hurdle", 24)
    c.jump("ramp_medium", 14, "landing_small", 85, tilt=0.2, coins=3, width=12)
    c.deck(40, 70, width=10)
    c.gate(18)
    c.turn(60, 30, width=10, coins=2)
    c.deck(50, 60, width=7)
    c.hazard("hurdle", 16)
    c.hazard("barrel", 34, x=2)
    c.coin(34, x=-1.5)
    c.waypoint(34, 50, x=-1.5)
    c.turn(-60, 30, width=10, clock=True)
    c.deck(20, 70, width=12)
    c.climb(70, width=12)
    c.deck(30, 75, width=12)
    c.sliding_deck(30, 75, trigger=60, slide=-18, width=12)
    c.deck(40, 85, width=12)
    c.jump("ramp_medium", 16, "landing_large", 90, tilt=0.25, coins=4, clock=True, width=12)
    c.deck(80, 70, width=16)
    c.finish(38)
