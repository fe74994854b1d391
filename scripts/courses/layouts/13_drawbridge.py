"""Levels 13, 43, 73: bridge sections that slide into the road as the car comes, a gate, and the
high camera over a narrow stretch."""
TITLE = "Drawbridge"
CLOCK_TIME = 17  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(60, 75)
    c.coin_row(8, 40, 4)
    c.sliding_deck(30, 70, trigger=70)
    c.coin_row(6, 24, 3)
    c.deck(40, 70)
    c.time_arch(8)
    c.gate(24)
    c.turn(-60, 45, coins=3)
    c.deck(40, 70, width=8)
    c.camera(2, "CameraOnHight", width=8)
    c.coin_row(8, 32, 4)
    c.turn(60, 45, width=8, clock=True)
    c.deck(40, 70)
    c.camera(4, "CameraOnHight", on=False)
    c.checkpoint(12, 70)
    c.sliding_deck(30, 70, trigger=70, slide=-18)
    c.deck(30, 75)
    c.jump("ramp_medium", 14, "landing_small", 85, coins=3, clock=True)
    c.deck(40, 70)
    c.sliding_deck(24, 65, trigger=60)
    c.deck(80, 70, width=16)
    c.finish(38)
