"""Levels 23, 53, 83: narrow ledges with bends and no walls, a jump onto a ledge just wide enough,
and a gate at the top."""
TITLE = "Cliff Ledges"
CLOCK_TIME = 33  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.climb(65, "ramp_medium")
    c.deck(30, 70)
    c.deck(50, 65, width=9)
    c.coin_row(6, 44, 4)
    c.turn(-60, 35, width=9, coins=2)
    c.deck(30, 60, width=9)
    c.turn(60, 35, width=9, coins=2, clock=True)
    c.deck(40, 75, width=9)
    c.jump("ramp_small", 10, "landing_small", 75, coins=3, width=9)
    c.deck(40, 65, width=9)
    c.checkpoint(24, 65)
    c.climb(60, "ramp_medium", width=9)
    c.deck(30, 60, width=10)
    c.gate(16)
    c.turn(90, 30, width=9, coins=3)
    c.deck(40, 60, width=7)
    c.hazard("hurdle", 20)
    c.turn(-90, 30, width=9, coins=3)
    c.deck(40, 80, width=9)
    c.hazard("health", 8, x=-2.5)
    c.hazard("bomb", 30, x=4)
    c.jump("ramp_medium", 14, "landing_small", 85, tilt=0.2, coins=3, clock=True, width=9)
    c.deck(80, 70, width=16)
    c.finish(38)
