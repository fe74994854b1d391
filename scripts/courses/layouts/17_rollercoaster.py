"""Levels 17, 47, 77: a rhythm of short hops, up and down, through a pair of sweeping bends."""
TITLE = "Rollercoaster"
CLOCK_TIME = 31  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.climb(70, "ramp_medium")
    c.deck(36, 75)
    for i in range(3):
        c.jump("ramp_small", 6, "landing_small", 70, coins=1)
        c.deck(24, 70)
        c.coin(12)
    c.turn(100, 45, coins=4)
    c.deck(30, 70)
    c.descend(65, "landing_small")
    c.deck(30, 70)
    c.climb(70, "ramp_medium")
    c.deck(24, 70)
    c.jump("ramp_small", 7, "landing_small", 70, coins=1, clock=True)
    c.deck(30, 70)
    c.turn(-100, 45, coins=4)
    c.deck(40, 75)
    c.checkpoint(10, 75)
    for i in range(3):
        c.jump("ramp_small" if i % 2 else "ramp_medium", 8, "landing_small", 75, coins=2)
        c.deck(28, 75)
        if i == 1:
            c.clock(12)
    c.climb(75, "ramp_medium")
    c.deck(40, 85)
    c.jump("ramp_medium", 14, "landing_large", 85, tilt=0.2, coins=4)
    c.deck(80, 70, width=16)
    c.finish(38)
