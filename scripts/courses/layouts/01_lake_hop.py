"""Levels 1, 31, 61: friendly hops over the lake, a barrel slalom, a halfpipe and a big leap."""
TITLE = "Lake Hop"
CLOCK_TIME = 18  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(44, 80)
    c.coin_row(8, 26, 5)
    c.jump("ramp_small", 10, "landing_small", 80, coins=3)
    c.deck(36, 80)
    c.hazard("hurdle", 14)
    c.clock(22, x=-1.5)
    c.climb(75, "ramp_medium")
    c.deck(76, 80)
    c.checkpoint(8, 80)
    # A slalom between barrels: the coins are on the safe side of each one.
    for i, dz in enumerate((24, 40, 56)):
        side = 1 if i % 2 == 0 else -1
        c.hazard("barrel", dz, x=3.8 * side)
        c.coin(dz, x=-1.6 * side)
        c.waypoint(dz, 70, x=-1.6 * side)
    c.jump("ramp_medium", 14, "landing_large", 88, tilt=0.1, coins=4, clock=True)
    c.deck(34, 80)
    c.coin_row(6, 16, 3)
    c.climb(70)
    c.deck(64, 85)
    c.halfpipe(22, 3)
    c.coin_row(28, 52, 4)
    for dz in (30, 42):
        for side in (-1, 1):
            c.coin(dz, x=side * 7.6, lift=2.4)
    c.jump(None, 12, "landing_small", 85, coins=2)
    c.deck(80, 70, width=16)
    c.coin_row(8, 24, 3)
    c.finish(36)
