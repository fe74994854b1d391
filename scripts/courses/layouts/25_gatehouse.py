"""Levels 25, 55, 85: through a string of gates on a narrow road, over decks that slide in late,
with hurdles between."""
TITLE = "Gatehouse"
CLOCK_TIME = 24  # seconds on mode 3's countdown


def build(c):
    c.road(50, 70)
    c.climb(65)
    c.deck(40, 75, width=11)
    c.gate(20)
    c.sliding_deck(30, 70, trigger=55, width=11)
    c.deck(50, 70, width=11)
    c.gate(10)
    c.hazard("hurdle", 30)
    c.gate(44)
    c.turn(70, 35, width=11, coins=3)
    c.sliding_deck(26, 60, trigger=50, slide=-16, width=11)
    c.coin_row(4, 22, 3)
    c.deck(30, 60, width=11)
    c.turn(-70, 35, width=11, coins=3, clock=True)
    c.deck(40, 75, width=11)
    c.checkpoint(10, 75)
    c.time_arch(20)
    c.gate(30)
    c.jump("ramp_small", 12, "landing_small", 80, coins=3, width=11)
    c.deck(40, 70, width=11)
    c.hazard("hurdle", 16)
    c.sliding_deck(24, 70, trigger=50, width=11)
    c.deck(20, 70, width=11)
    c.climb(70, "ramp_medium", width=11)
    c.deck(40, 75, width=11)
    c.gate(16)
    c.hazard("health", 30, x=3)
    c.jump("ramp_medium", 14, "landing_small", 85, tilt=0.2, coins=3, width=11)
    c.deck(80, 70, width=16)
    c.finish(38)
