"""Levels 24, 54, 84: a figure of eight: out, round a long bend, over its own road on a high
flyover, and round again underneath it."""
TITLE = "Flyover"
CLOCK_TIME = 41  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 80)
    c.checkpoint(10, 80)
    c.coin_row(20, 36, 3)
    c.turn(-45, 50, coins=2)
    c.deck(60, 80)
    c.coin_row(10, 50, 4)
    c.turn(-135, 35, coins=4)
    c.deck(20, 70)
    c.climb(70, "ramp_medium")
    c.climb(70)
    # Across the way out, 8.8 m above it.
    c.deck(80, 80)
    c.coin_row(10, 70, 5)
    c.turn(180, 35, coins=4, clock=True)
    c.deck(40, 85)
    c.jump("ramp_medium", 16, "landing_large", 90, tilt=0.25, coins=4)
    c.deck(40, 70)
    c.turn(-90, 40)
    c.deck(20, 70)
    c.hazard("barrel", 10, x=4)
    c.turn(-90, 40, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
