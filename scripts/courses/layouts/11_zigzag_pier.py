"""Levels 11, 41, 71: a zigzag of sharp bends, left and right, barrels waiting on the outside of
each."""
TITLE = "Zigzag Pier"
CLOCK_TIME = 34  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 75)
    c.coin_row(8, 30, 4)
    for i, side in enumerate((1, -1, 1, -1)):
        c.turn(side * 50, 32, width=12, coins=2)
        c.deck(30, 60, width=12)
        c.hazard("barrel", 22, x=side * 4)
        if i == 1:
            c.clock(10, x=-side * 2)
    c.deck(40, 70)
    c.checkpoint(10, 70)
    c.jump("ramp_medium", 14, "landing_small", 85, coins=3)
    c.deck(30, 70)
    for side in (-1, 1):
        c.turn(side * 70, 30, width=12, coins=2)
        c.deck(24, 55, width=12)
        c.hazard("barrel", 16, x=-side * 4)
    c.turn(-20, 60, width=12, sign=False, clock=True)
    c.turn(20, 60, width=12, sign=False)
    c.deck(80, 70, width=16)
    c.finish(38)
