"""Levels 17, 47, 77: a rhythm of short hops through a pair of sweeping bends to the airfield;
there the car stops at the aircraft, and the level is won by flying it over the lake and parking
it on the runway (not the decoy beside it)."""
TITLE = "Airfield"
CLOCK_TIME = 67  # seconds on mode 3's countdown
BRIEF = "Stop at the aircraft's door, fly it over the lake and park it on the runway your orders name."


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
    c.deck(50, 70)
    c.checkpoint(10, 70)
    c.coin_row(20, 40, 3)
    c.airfield(flight=400)
