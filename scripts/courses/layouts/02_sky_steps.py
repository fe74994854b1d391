"""Levels 2, 32, 62: three climbs to a tower, a walled bridge and a long drop jump."""
TITLE = "Sky Steps"
CLOCK_TIME = 22  # seconds on mode 3's countdown


def build(c):
    c.road(46, 70)
    c.climb(65)
    c.deck(34, 75)
    c.coin_row(6, 20, 3)
    c.climb(70, "ramp_medium")
    c.deck(30, 75)
    c.hazard("hurdle", 12)
    c.climb(70, "ramp_medium", width=8)
    c.deck(56, 85, width=8)
    c.walls(0, 40, width=8)
    c.coin_row(6, 34, 6)
    c.jump("ramp_large", 20, "landing_large", 95, tilt=0.1, coins=5, clock=True, width=8)
    c.deck(46, 80)
    c.checkpoint(24, 80)
    c.hazard("health", 36, x=4)
    c.jump("ramp_medium", 14, "landing_small", 85, coins=3)
    c.deck(70, 80)
    c.halfpipe(8, 4)
    c.coin_row(14, 50, 5)
    for dz in (20, 32, 44):
        c.coin(dz, x=7.6, lift=2.4)
    c.clock(40, x=-7.6)
    c.hazard("barrel", 62, x=-3.4)
    c.hazard("barrel", 62, x=3.4)
    c.jump(None, 10, "landing_small", 80, coins=2)
    c.deck(76, 70, width=16)
    c.finish(34)
