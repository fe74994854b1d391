"""Levels 9, 39, 69: narrow boards over the lake, a walled one first, then open planks with a
gentle S between hurdles."""
TITLE = "Plank Bridge"
CLOCK_TIME = 26  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(30, 70)
    c.coin_row(8, 24, 3)
    c.deck(60, 70, width=9)
    c.walls(0, 60, width=9)
    c.coin_row(8, 52, 6)
    c.deck(30, 70)
    c.hazard("hurdle", 14)
    c.deck(50, 65, width=7)
    c.coin_row(6, 44, 5)
    c.turn(25, 90, width=7, sign=False)
    c.turn(-25, 90, width=7, sign=False, clock=True)
    c.deck(40, 70)
    c.checkpoint(10, 70)
    c.jump("ramp_small", 10, "landing_small", 75, coins=3)
    c.deck(40, 70)
    c.hazard("hurdle", 20)
    c.deck(70, 70, width=6)
    c.coin_row(6, 64, 7)
    c.deck(40, 75)
    c.jump("ramp_medium", 12, "landing_small", 80, coins=3, clock=True, width=8)
    c.deck(80, 70, width=16)
    c.finish(38)
