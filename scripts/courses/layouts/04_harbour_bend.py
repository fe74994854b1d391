"""Levels 4, 34, 64: the first bends, wide and walled, between two easy hops."""
TITLE = "Harbour Bend"
CLOCK_TIME = 28  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 75)
    c.coin_row(8, 30, 4)
    c.turn(60, 50, 60, wall=True)
    c.deck(40, 70)
    c.coin_row(6, 30, 4)
    c.jump("ramp_small", 10, "landing_small", 75, coins=3)
    c.deck(40, 70)
    c.turn(-60, 45, 55, wall=True)
    c.deck(50, 75)
    c.checkpoint(20, 75)
    c.clock(30)
    c.turn(-45, 50, 60, wall=True)
    c.deck(30, 70)
    c.turn(45, 50, 60, wall=True)
    c.deck(80, 70, width=16)
    c.finish(36)
