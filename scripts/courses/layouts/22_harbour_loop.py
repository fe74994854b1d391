"""Levels 22, 52, 82: a loop round the harbour that climbs as it goes and crosses high over its
own start, then runs home beside it."""
TITLE = "Harbour Loop"
CLOCK_TIME = 43  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(120, 85)
    c.coin_row(10, 60, 5)
    c.checkpoint(80, 85)
    c.turn(90, 40, coins=3)
    c.deck(20, 70)
    c.climb(65, "ramp_medium")
    c.climb(65)
    c.deck(30, 70)
    c.turn(90, 40, coins=3, clock=True)
    c.deck(20, 70)
    c.climb(65, "ramp_medium")
    c.deck(20, 70)
    c.turn(90, 40, coins=3)
    # Over the start, 11 m above it.
    c.deck(130, 80)
    c.coin_row(10, 50, 4)
    c.hazard("barrel", 84, x=-4)
    c.hazard("barrel", 100, x=4)
    c.turn(90, 40, clock=True)
    c.deck(50, 85)
    c.jump("ramp_medium", 16, "landing_large", 90, tilt=0.2, coins=4)
    c.deck(40, 70)
    c.descend(65)
    c.deck(30, 70)
    c.turn(-45, 50, coins=3)
    c.deck(20, 70)
    c.turn(45, 50)
    c.deck(80, 70, width=16)
    c.finish(38)
