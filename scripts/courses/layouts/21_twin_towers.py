"""Levels 21, 51, 81: up one tower, across a narrow walkway high over the water to the second,
round it, and a drop jump from the top."""
TITLE = "Twin Towers"
CLOCK_TIME = 32  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(60)
    c.deck(20, 60)
    c.climb(60)
    c.deck(20, 60)
    c.climb(60)
    c.deck(30, 65)
    c.checkpoint(8, 65)
    c.coin_row(14, 26, 2)
    c.deck(100, 60, width=6)
    c.waterfall(50, -1)
    c.camera(2, "CameraOnHight", width=6)
    c.coin_row(8, 92, 8)
    c.clock(50)
    c.deck(30, 60)
    c.camera(4, "CameraOnHight", on=False)
    c.turn(-90, 28, coins=3)
    c.deck(20, 60)
    c.turn(-90, 28, coins=3)
    c.deck(50, 80)
    c.hazard("health", 20, x=4)
    c.camera(30, "sidePose")
    c.jump(None, 22, "landing_large", 80, tilt=0.3, coins=5, clock=True)
    c.deck(40, 70)
    c.camera(20, "sidePose", on=False)
    c.turn(90, 35, coins=3)
    c.deck(30, 70)
    c.turn(90, 35)
    c.deck(80, 70, width=16)
    c.finish(38)
