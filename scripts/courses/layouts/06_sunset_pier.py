"""Levels 6, 36, 66: the first bends without a wall, a right-angle out and a right-angle back,
with a hop over the water between them."""
TITLE = "Sunset Pier"
CLOCK_TIME = 25  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 75)
    c.coin_row(8, 28, 4)
    c.turn(90, 45, coins=4)
    c.deck(50, 80)
    c.coin_row(6, 18, 3)
    c.jump("ramp_medium", 12, "landing_small", 80, coins=3)
    c.deck(44, 70)
    c.clock(20)
    c.turn(-90, 45, coins=4)
    c.deck(50, 80)
    c.checkpoint(12, 80)
    c.hazard("barrel", 32, x=-4)
    c.hazard("barrel", 32, x=4)
    c.climb(70, "ramp_medium")
    c.deck(40, 85)
    c.jump("ramp_medium", 14, "landing_large", 88, tilt=0.1, coins=4, clock=True)
    c.deck(80, 70, width=16)
    c.coin_row(10, 26, 3)
    c.finish(38)
