"""Places on several monitors: the session's screen is 3200 x 1080, its first monitor the left
1920 x 1080; these tests add a second on the right."""

import pytest

from conftest import settle


def inside(geometry, left, top, right, bottom):
    return (geometry.x >= left and geometry.y >= top and geometry.x + geometry.w <= right
            and geometry.y + geometry.h <= bottom)


def test_a_place_on_a_second_monitor_stays_and_comes_back_when_it_is_gone(calc, desktop):
    desktop.add_monitor("R 1280/338x1024/270+1920+0")
    c = calc.start("1#30000#1500")
    assert c.wait_at(2000, 100) == (2000, 100)
    assert c.terminate()
    desktop.remove_monitor("R")
    # Saved (2000, 100) lies beyond the one monitor left: brought inside, centred on it.
    c = calc.start()
    assert c.wait_at(873, 435) == (873, 435)


# A shorter monitor on the right leaves a strip below it, (1920, 720)-(3200, 1080), inside the
# screen but on neither monitor. A place wholly in the strip, 80 pixels below the right monitor
# and 480 right of the left one, opens centred on the nearer; one with 70 pixels on the left
# monitor and the rest in the strip opens centred on the monitor holding the rest.
@pytest.mark.parametrize("left, top, monitor, centred", [
    (36000, 12000, (1920, 0, 3200, 720), (2473, 255)),
    (27750, 12000, (0, 0, 1920, 1080), (873, 435)),
], ids=["in-the-strip", "half-in-the-strip"])
def test_a_saved_place_below_a_shorter_monitor(calc, desktop, left, top, monitor, centred):
    desktop.add_monitor("R 1280/338x720/190+1920+0")
    desktop.write_settings(Left=left, Top=top, Type=1)
    c = calc.start()
    assert settle(lambda: inside(c.geometry(), *monitor), True), c.geometry()
    assert c.wait_at(*centred) == centred
