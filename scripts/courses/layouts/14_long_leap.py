"""Levels 14, 44, 74: a run-up along the pier to the longest leap yet, watched from the side,
then brake hard for the bend beyond it."""
TITLE = "Long Leap"
CLOCK_TIME = 26  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.climb(70, "ramp_medium")
    c.deck(60, 80)
    c.coin_row(8, 40, 5)
    c.jump("ramp_small", 10, "landing_small", 80, coins=3)
    c.deck(40, 75)
    c.checkpoint(10, 75)
    c.climb(80, "ramp_medium")
    c.deck(110, 110)
    c.coin_row(20, 80, 5)
    c.camera(88, "sidePose")
    c.jump("ramp_large", 30, "landing_large", 110, tilt=0.25, coins=6, clock=True)
    c.deck(60, 60)
    c.camera(26, "sidePose", on=False)
    c.turn(120, 30, coins=4)
    c.deck(30, 60)
    c.turn(-120, 35, clock=True)
    c.deck(80, 70, width=16)
    c.finish(38)
