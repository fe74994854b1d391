"""Levels 3, 33, 63: a rhythm section of quick jumps, a narrow barrel bridge and the big leap."""
TITLE = "Canyon Run"
CLOCK_TIME = 26  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 80)
    c.coin_row(8, 24, 3)
    c.jump("ramp_medium", 14, "landing_small", 85, coins=3)
    c.deck(30, 75)
    c.climb(75, "ramp_medium")
    # Three quick hops, a short deck each.
    for i in range(3):
        c.deck(36, 80)
        c.coin(12)
        c.jump("ramp_small", 9, "landing_small", 80, coins=2, clock=i == 1)
    c.deck(40, 80)
    c.checkpoint(22, 80)
    c.climb(70, "ramp_medium", width=8)
    c.deck(70, 75, width=8)
    c.walls(4, 66, width=8)
    for i, dz in enumerate((18, 34, 50)):
        side = 1 if i % 2 == 0 else -1
        c.hazard("barrel", dz, x=2.2 * side)
        c.coin(dz, x=-1.6 * side)
        c.waypoint(dz, 60, x=-1.6 * side)
    c.climb(70, "ramp_up", width=8)
    c.deck(70, 100)
    c.coin_row(10, 40, 5)
    c.jump("ramp_large", 20, "landing_large", 100, tilt=0.1, coins=6, clock=True)
    c.deck(82, 70, width=16)
    c.hazard("hurdle", 18)
    c.coin_row(20, 34, 3)
    c.finish(40)
