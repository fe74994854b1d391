"""Levels 8, 38, 68: hops from one square platform to the next, with a bend on the way."""
TITLE = "Stepping Stones"
CLOCK_TIME = 30  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.climb(65, "ramp_medium")
    c.deck(40, 70)
    c.coin_row(8, 20, 3)
    for i in range(3):
        c.jump("ramp_small", 8 + 2 * i, None, 70, coins=2, clock=i == 1)
        c.deck(28, 65, width=18)
        c.coin(10)
    c.turn(60, 40, coins=3)
    c.deck(20, 65)
    c.climb(65)
    c.deck(30, 70)
    c.jump(None, 8, None, 65, coins=2)
    c.deck(26, 60, width=18)
    c.turn(-60, 40, coins=3)
    c.deck(40, 75)
    c.checkpoint(10, 75)
    c.climb(70, "ramp_medium")
    c.deck(30, 75)
    c.jump("ramp_small", 12, None, 75, coins=3)
    c.deck(26, 65, width=18)
    c.hazard("health", 14, x=5)
    c.jump(None, 9, "landing_small", 65, coins=2, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
