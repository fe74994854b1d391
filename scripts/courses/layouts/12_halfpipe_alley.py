"""Levels 12, 42, 72: a long halfpipe with coins high on its banks, a bend, and a second halfpipe
out over the lake."""
TITLE = "Halfpipe Alley"
CLOCK_TIME = 25  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.climb(70, "ramp_medium")
    c.deck(84, 80)
    c.halfpipe(0, 6)
    c.coin_row(6, 76, 6)
    for dz in (20, 44, 68):
        c.coin(dz, x=7.6, lift=2.4)
        c.coin(dz - 12, x=-7.6, lift=2.4)
    c.clock(40, x=-2)
    c.waypoint(40, 80, x=-1.5)
    c.jump(None, 10, "landing_small", 80, coins=2)
    c.deck(40, 70)
    c.checkpoint(10, 70)
    c.hazard("rope", 28)
    c.turn(80, 40, coins=3)
    c.deck(30, 70)
    c.turn(-80, 40, coins=3)
    c.deck(20, 70)
    c.climb(70)
    c.deck(70, 80)
    c.halfpipe(0, 5)
    c.hazard("barrel", 30, x=-3)
    c.hazard("barrel", 46, x=3)
    c.coin(30, x=2.5)
    c.coin(46, x=-2.5)
    c.clock(60, x=7.6)
    c.jump("ramp_medium", 14, "landing_large", 88, tilt=0.1, coins=4, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
