"""Moving the window and changing its size: a tap whose jitter reaches past the drag distance
moves nothing once its release is made, a drag over the top edge leaves the number line on the
screen (and that place is saved), and a face size picked near a corner keeps that corner."""

import subprocess

from conftest import NUMBER_LINE, OFF_KEYS, TWIPS_PER_PIXEL, settle

# The full keypad's number line starts 29 pixels below the window's top.
NUMBER_LINE_TOP = 29


def test_a_jittered_tap_released_before_its_moves_are_read_moves_nothing(calc, desktop, tools):
    c = calc.start("1#1500#1500")
    x, y = c.face_point(*OFF_KEYS)
    for jitter in (12, 16, 20, 30):
        # Press, a move past the drag distance, the release and a move away, in one burst under
        # a server grab: by the time the program reads the first move, the button is up.
        subprocess.run([tools.inputburst, "move", str(x), str(y), "down", "1",
                        "move", str(x + jitter), str(y), "up", "1",
                        "move", str(x + 300), str(y + 200)], env=desktop.env, check=True)
    # Keys typed now reach the window after every one of those events: then it stands still.
    desktop.keys("4", "2")
    want = tools.core_lines(1, "4", "2")
    assert c.wait_lines(*want) == want
    assert settle(lambda: c.geometry().at, (100, 100)) == (100, 100)


def test_a_drag_over_the_top_edge_leaves_the_number_line_on_the_screen(calc, desktop):
    c = calc.start("1#7500#3000")
    assert c.wait_at(500, 200) == (500, 200)
    x, y = c.face_point(*OFF_KEYS)
    # Dragged up until the window stands at y = -150: both lines off the screen.
    desktop.drag([(x, y)] + [(x, y - step * 35) for step in range(1, 11)])
    top = -NUMBER_LINE_TOP
    assert c.wait_at(500, top) == (500, top)
    # The face answers, and that place is the one saved.
    c.click_keys("7")
    assert c.wait_lines("7", "7") == ("7", "7")
    assert c.terminate()
    values = desktop.settings()
    assert (values.get("Left"), values.get("Top")) == (str(500 * TWIPS_PER_PIXEL),
                                                       str(top * TWIPS_PER_PIXEL))


def test_a_face_size_picked_near_the_top_right_corner_keeps_that_corner(calc, desktop):
    # 20 pixels from the first monitor's top and right edges.
    c = calc.start(f"1#{1727 * TWIPS_PER_PIXEL}#{20 * TWIPS_PER_PIXEL}")
    assert c.wait_at(1727, 20) == (1727, 20)
    c.click_face(*NUMBER_LINE)
    assert c.wait_active()
    desktop.keys("ctrl+Up", "ctrl+Up", "ctrl+Up")
    assert c.wait_size(519, 633) == (519, 633)
    assert c.wait_at(1900 - 519, 20) == (1381, 20)
    desktop.keys("ctrl+Down", "ctrl+Down", "ctrl+Down")
    assert c.wait_size(173, 211) == (173, 211)
    assert c.wait_at(1727, 20) == (1727, 20)
