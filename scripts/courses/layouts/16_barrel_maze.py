"""Levels 16, 46, 76: a broad walled square of barriers and barrels to weave through, then a
bend and a second maze on the far side of a jump."""
TITLE = "Barrel Maze"
CLOCK_TIME = 29  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(30, 70)
    c.deck(110, 45, width=22)
    c.walls(0, 110, width=22)
    # Barriers from alternate sides: the way through swings left and right.
    for i, dz in enumerate((16, 48, 80)):
        side = 1 if i % 2 == 0 else -1
        c.block(dz, side * 4.5, 13)
        c.hazard("barrel", dz + 8, x=side * 8)
        c.waypoint(dz - 6, 40, x=-side * 5.5)
        c.waypoint(dz + 2, 35, x=-side * 6.5)
        c.coin(dz, x=-side * 6.5)
    c.clock(30, x=-0.5)  # where the line crosses between two gaps
    c.deck(30, 70)
    c.checkpoint(10, 70)
    c.turn(70, 40, coins=3)
    c.deck(30, 75)
    c.jump("ramp_small", 10, "landing_small", 75, coins=3)
    c.deck(30, 70)
    c.turn(-70, 40)
    c.deck(90, 45, width=18)
    c.walls(0, 90, width=18)
    for i, dz in enumerate((16, 36, 56)):
        side = -1 if i % 2 == 0 else 1
        c.hazard("barrel", dz, x=side * 3)
        c.hazard("barrel", dz, x=side * 6)
        c.waypoint(dz, 40, x=-side * 4)
        c.coin(dz, x=-side * 4)
    c.clock(26)
    c.deck(80, 70, width=16)
    c.finish(38)
