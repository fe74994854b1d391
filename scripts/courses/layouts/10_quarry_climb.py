"""Levels 10, 40, 70: up a quarry face in three climbs with a right-angle between each, then down
in steps and off the top of the last one."""
TITLE = "Quarry Climb"
CLOCK_TIME = 31  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.island("fire_truck", 15, 24, turn=90)
    c.climb(65)
    c.deck(30, 70)
    c.coin_row(6, 20, 3)
    c.turn(90, 35, coins=3)
    c.deck(20, 65)
    c.climb(60)
    c.deck(30, 65)
    c.hazard("barrel", 16, x=4)
    c.turn(-90, 35, coins=3)
    c.deck(20, 65)
    c.climb(60)
    c.deck(40, 70)
    c.checkpoint(8, 70)
    c.clock(24)
    c.hazard("health", 30, x=-4)
    c.descend(60)
    c.deck(30, 65)
    c.coin_row(6, 22, 3)
    c.descend(60, "landing_small")
    c.deck(40, 80)
    c.jump(None, 14, "landing_large", 80, coins=4, clock=True)
    c.deck(40, 70)
    c.turn(-70, 45, coins=3)
    c.deck(30, 70)
    c.turn(70, 45)
    c.deck(80, 70, width=16)
    c.finish(38)
