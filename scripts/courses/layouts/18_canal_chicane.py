"""Levels 18, 48, 78: a fast straight into a narrow walled canal of tight bends: brake, or meet
the wall; then a second canal whose walls are gone."""
TITLE = "Canal Chicane"
CLOCK_TIME = 41  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(120, 100)
    c.coin_row(20, 100, 6)
    for side in (1, -1, -1, 1):
        c.turn(side * 45, 22, width=9, wall=True, coins=2)
        c.deck(12, 40, width=9)
        c.walls(0, 12, width=9)
    # The run-up out of the canal is long enough for the slowest car to clear the gap, from the
    # canal and from the checkpoint alike.
    c.deck(70, 80)
    c.checkpoint(6, 80)
    c.clock(30)
    c.jump("ramp_medium", 14, "landing_small", 85, coins=3)
    c.deck(90, 95)
    c.coin_row(10, 70, 5)
    # The second canal has lost its walls.
    for side in (-1, 1, 1, -1):
        c.turn(side * 45, 22, width=9, coins=2)
        c.deck(12, 40, width=9)
    c.deck(30, 70)
    c.hazard("health", 14, x=4)
    c.climb(70, "ramp_medium")
    c.deck(40, 80)
    c.jump("ramp_small", 12, "landing_small", 80, coins=3, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
