"""Levels 26, 56, 86: the serpent: bend after bend on a narrow unwalled road, each a little
tighter, with hops between the last few."""
TITLE = "Serpent"
CLOCK_TIME = 45  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 80, width=10)
    c.coin_row(8, 32, 3)
    for i, (angle, radius) in enumerate(((70, 45), (-110, 38), (110, 32), (-70, 30))):
        c.turn(angle, radius, width=10, coins=2, clock=i == 2)
        c.deck(22, 60, width=10)
    c.deck(30, 80, width=10)
    c.checkpoint(8, 80)
    c.jump("ramp_small", 10, "landing_small", 75, coins=2, width=10)
    c.deck(26, 60, width=10)
    for i, (angle, radius) in enumerate(((-80, 28), (130, 26), (-50, 30))):
        c.turn(angle, radius, width=10, coins=2)
        c.deck(30, 65, width=10)
        c.hazard("barrel", 20, x=3 if angle > 0 else -3)
    c.climb(65, "ramp_medium", width=10)
    c.deck(40, 75, width=10)
    c.hazard("bomb", 32, x=4)
    c.jump("ramp_small", 10, "landing_small", 75, coins=2, clock=True, width=10)
    c.deck(80, 70, width=16)
    c.finish(38)
