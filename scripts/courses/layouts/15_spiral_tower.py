"""Levels 15, 45, 75: round and up a tower, a climb on each side of it, and a leap off the top
back down to the lake's level."""
TITLE = "Spiral Tower"
CLOCK_TIME = 38  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 75)
    c.coin_row(8, 30, 4)
    for i in range(3):
        c.turn(-90, 32, coins=2)
        c.deck(14, 55)
        c.climb(55, "ramp_medium")
        c.climb(55)
        c.deck(14, 55)
        if i == 1:
            c.clock(8)
    c.turn(-90, 32, coins=2)
    c.deck(50, 70)
    c.checkpoint(10, 70)
    c.waterfall(30, 1)
    c.hazard("health", 26, x=4)
    c.deck(60, 95)
    c.coin_row(6, 40, 4)
    c.camera(44, "sidePose")
    c.jump("ramp_medium", 26, "landing_large", 95, tilt=0.2, coins=6, clock=True)
    c.deck(50, 70)
    c.camera(30, "sidePose", on=False)
    c.descend(65)
    c.deck(80, 70, width=16)
    c.finish(38)
