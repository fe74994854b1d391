"""Levels 20, 50, 80: a park of stunt pieces: a quarter-pipe bowl, kickers onto platforms, a long
halfpipe and a big leap to finish."""
TITLE = "Stunt Park"
CLOCK_TIME = 31  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(56, 75)
    c.halfpipe(0, 4)
    for dz in (10, 24, 38):
        c.coin(dz, x=7.6, lift=2.4)
        c.coin(dz + 7, x=-7.6, lift=2.4)
    c.jump("ramp_medium", 12, None, 80, coins=3)
    c.deck(30, 65, width=20)
    c.jump("ramp_small", 10, None, 70, coins=2, clock=True)
    c.deck(30, 65, width=20)
    c.checkpoint(12, 65)
    c.turn(90, 35, coins=3)
    c.deck(40, 75)
    c.hazard("rope", 32)
    c.camera(20, "CameraOnDepth")
    c.climb(70, "ramp_medium")
    c.deck(70, 85)
    c.halfpipe(0, 5)
    c.hazard("barrel", 24, x=-3.5)
    c.hazard("barrel", 44, x=3.5)
    c.coin(24, x=2)
    c.coin(44, x=-2)
    c.clock(56, x=-7.6)
    c.jump("ramp_medium", 16, "landing_large", 90, tilt=0.2, coins=4)
    c.deck(40, 75)
    c.camera(10, "CameraOnDepth", on=False)
    c.turn(-90, 35, coins=3)
    c.deck(20, 70)
    c.climb(70)
    c.deck(70, 105)
    c.coin_row(10, 40, 4)
    c.jump("ramp_large", 24, "landing_large", 105, tilt=0.25, coins=6, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
