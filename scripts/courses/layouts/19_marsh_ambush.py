"""Levels 19, 49, 79: an ambush on the causeway over the marsh: two enemy cars wait beside the
road and give chase; lead them off the bends into the water, or over the barrels, and the level
is won before the finish."""
TITLE = "Marsh Ambush"
CLOCK_TIME = 33  # seconds on mode 3's countdown
BRIEF = "Two enemy cars lie in wait. Lead them into the water or over the barrels, or outrun them to the finish."


def build(c):
    c.road(50, 70)
    c.island("fire_truck", -15, 30, turn=-90)
    c.climb(65)
    c.deck(60, 70)
    c.enemy(44, -4.5, chase=30)
    c.enemy(52, 4.5, chase=30)
    c.turn(-45, 50, coins=3)
    c.deck(30, 70)
    c.hazard("barrel", 20, x=-4.5)
    c.turn(90, 40, coins=4)
    c.deck(30, 70)
    c.hazard("barrel", 20, x=4.5)
    c.turn(-45, 50, clock=True)
    c.deck(50, 75)
    c.checkpoint(10, 75)
    c.hazard("health", 34, x=-4)
    c.jump("ramp_small", 10, "landing_small", 75, coins=3)
    c.deck(30, 70)
    c.hazard("bomb", 26, x=4)
    c.turn(60, 40, coins=3)
    c.deck(20, 65)
    c.turn(-120, 35, coins=4)
    c.deck(20, 65)
    c.hazard("barrel", 12, x=4.5)
    c.turn(60, 40, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
