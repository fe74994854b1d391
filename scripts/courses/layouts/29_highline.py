"""Levels 29, 59, 89: the high line: a climb to the top of the lake's tallest tower and a
six-metre-wide road round its rim, unwalled, braking into every bend."""
TITLE = "Highline"
CLOCK_TIME = 38  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(20, 65)
    c.climb(65)
    c.deck(20, 65)
    c.climb(65)
    c.deck(40, 70)
    c.checkpoint(8, 70)
    c.coin_row(20, 34, 2)
    c.deck(80, 90, width=7)
    c.coin_row(8, 72, 6)
    c.turn(90, 28, width=7, coins=3)
    c.deck(50, 80, width=7)
    c.hazard("hurdle", 24)
    c.turn(90, 28, width=7, coins=3, clock=True)
    c.deck(30, 70, width=7)
    c.camera(4, "CameraOnHight", width=7)
    c.turn(-90, 26, width=7, coins=3)
    c.deck(30, 70, width=7)
    c.turn(-90, 26, width=7)
    c.deck(50, 85, width=7)
    c.camera(4, "CameraOnHight", on=False, width=7)
    c.coin_row(8, 40, 4)
    c.descend(70, width=9)
    c.deck(60, 100)
    c.jump("ramp_large", 24, "landing_large", 100, tilt=0.35, coins=5, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
