"""Levels 27, 57, 87: three big leaps in a row, each onto a short landing before a bend, held
level in the air with the tilt."""
TITLE = "Leap of Faith"
CLOCK_TIME = 34  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.island("flak_gun", 16, 20)
    c.climb(65)
    c.climb(70, "ramp_medium")
    c.deck(90, 100)
    c.coin_row(10, 60, 4)
    c.camera(70, "sidePose")
    c.jump("ramp_large", 24, "landing_large", 100, tilt=0.35, coins=5)
    c.deck(40, 55)
    c.camera(10, "sidePose", on=False)
    c.turn(90, 32, coins=3)
    c.deck(20, 65)
    c.climb(70)
    c.deck(80, 100)
    c.jump("ramp_large", 26, "landing_large", 100, tilt=0.35, coins=5, clock=True)
    c.deck(40, 55)
    c.turn(-90, 32, coins=3)
    c.deck(40, 75)
    c.checkpoint(8, 75)
    c.climb(75)
    c.deck(90, 105)
    c.hazard("health", 20, x=4)
    c.camera(70, "sidePose")
    c.jump("ramp_large", 28, "landing_large", 105, tilt=0.4, coins=6, clock=True)
    c.deck(40, 60)
    c.camera(10, "sidePose", on=False)
    c.turn(-60, 35)
    c.deck(20, 65)
    c.turn(60, 35)
    c.deck(80, 70, width=16)
    c.finish(38)
