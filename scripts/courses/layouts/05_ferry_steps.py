"""Levels 5, 35, 65: wide walled S-bends either side of a swinging gate, and two easy hops."""
TITLE = "Ferry Steps"
CLOCK_TIME = 24  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(50, 75)
    c.coin_row(8, 24, 4)
    c.gate(36)
    c.turn(35, 80, wall=True, coins=3)
    c.deck(40, 75)
    c.hazard("hurdle", 14)
    c.hazard("rope", 30)
    c.turn(-35, 80, wall=True, coins=3)
    c.deck(44, 80)
    c.checkpoint(10, 80)
    c.clock(24)
    c.jump("ramp_small", 10, "landing_small", 80, coins=3)
    c.deck(40, 75)
    c.hazard("health", 20, x=4)
    c.climb(70, "ramp_medium")
    c.deck(36, 80)
    c.jump("ramp_small", 12, "landing_small", 80, coins=3)
    c.deck(80, 70, width=16)
    c.coin_row(8, 24, 3)
    c.finish(36)
