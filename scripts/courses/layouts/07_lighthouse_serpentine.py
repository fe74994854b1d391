"""Levels 7, 37, 67: a serpentine of two walled hairpins, out along the pier, back, and out again
higher up."""
TITLE = "Lighthouse Serpentine"
CLOCK_TIME = 30  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(60, 80)
    c.coin_row(10, 40, 5)
    c.turn(180, 30, wall=True, coins=5)
    c.deck(40, 70)
    c.climb(65, "ramp_medium")
    c.deck(50, 75)
    c.hazard("hurdle", 20)
    c.clock(34)
    c.turn(-180, 30, wall=True, coins=5)
    c.deck(50, 80)
    c.checkpoint(10, 80)
    c.coin_row(20, 40, 3)
    c.jump("ramp_medium", 14, "landing_small", 85, coins=3, clock=True)
    c.deck(40, 75)
    c.turn(-40, 60, wall=True)
    c.deck(30, 75)
    c.turn(40, 60, wall=True)
    c.deck(80, 70, width=16)
    c.finish(38)
