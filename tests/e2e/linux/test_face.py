"""The window, the face's keys by mouse and keyboard, its shape, the pressed look, moving the
window, the keypad pop-up and the close key."""

import pytest

from conftest import GREEN, NUMBER_LINE, OFF_KEYS, TWIPS_PER_PIXEL, area_difference, settle, wait_for

GREY = (128, 128, 128)
WHITE = (255, 255, 255)


def test_window_at_the_command_lines_place_with_the_full_face(calc, desktop):
    c = calc.start("1#1500#1500")
    assert desktop.find_window("ZORVAcalculator") == c.wid
    assert c.wait_at(100, 100) == (100, 100)
    assert c.wait_size(173, 211) == (173, 211)


def test_first_start_shows_the_full_face_and_its_art_in_the_keys_part(calc, desktop, tools):
    # The keys' part of the face, away from the display lines and the rounded corners.
    c = calc.start()
    assert c.wait_size(173, 211) == (173, 211)
    g = c.geometry()
    face = tools.art("face-full-dot.bmp")
    assert settle(lambda: area_difference(desktop.screenshot(), g.x + 10, g.y + 100, face, 10, 100,
                                          150, 100), 0) == 0


# Clicks on the face, and keys once a click has made the window active. Shift is still held
# when 8 and 5 come up (as on Windows, the state at the release counts), so they are multiply
# and percent by the physical keys; the comma key does nothing.
@pytest.mark.parametrize("clicks, xdotool, lines", [
    (["1", "2", "+", "3", "="], [], ("15", "12 + 3 = 15 ")),
    ([], ["key", "--delay", "30", "7", "KP_Multiply", "6", "Return"], ("42", "7 x 6 = 42 ")),
    ([], ["key", "--delay", "30", "2", "0", "0", "keydown", "shift", "key", "8", "keyup", "shift",
          "key", "5", "keydown", "shift", "key", "5", "keyup", "shift"], ("2000", "200 x 5 % = 2000")),
    ([], ["key", "--delay", "30", "4", "comma", "5"], ("45", "45")),
], ids=["clicks", "keys", "shifted-digit-keys", "comma-key"])
def test_clicks_and_keys_reach_the_calculator(calc, desktop, clicks, xdotool, lines):
    c = calc.start("1#1500#1500")
    c.click_keys(*clicks)
    if xdotool:
        c.click_face(*NUMBER_LINE)
        assert c.wait_active()
        desktop.xdotool(*xdotool)
    assert c.wait_lines(*lines) == lines


def test_rounded_shape_cuts_corners_right_column_and_bottom_row(calc, desktop):
    # Cut as the system's rounded-rectangle region: the root shows through.
    c = calc.start("1#1500#1500")
    g = c.geometry()
    root = [(0, 0), (172, 0), (0, 210), (172, 210), (172, 100), (100, 210), (4, 0), (0, 4)]
    face = [(171, 100), (100, 209), (5, 0), (0, 5), (7, 1)]

    def wrong():  # the points that show what they should not, once the face is drawn
        shot = desktop.screenshot("shape")
        return ([p for p in root if shot.getpixel((g.x + p[0], g.y + p[1])) != GREEN],
                [p for p in face if shot.getpixel((g.x + p[0], g.y + p[1])) == GREEN])

    assert settle(wrong, ([], [])) == ([], [])


def test_pressed_look_while_held_and_the_key_at_release(calc, desktop, tools):
    c = calc.start("1#1500#1500")
    g = c.geometry()
    face = tools.art("face-full-dot.bmp")
    k = c.keys["5"]
    # Held: the key's pixels moved one right and one down.
    expected = face.copy()
    expected.paste(face.crop((k.l, k.t, k.r - 1, k.b - 1)), (k.l + 1, k.t + 1))
    w, h = k.r - k.l + 4, k.b - k.t + 4

    def differing(image):
        return area_difference(desktop.screenshot(), g.x + k.l - 2, g.y + k.t - 2, image,
                               k.l - 2, k.t - 2, w, h)

    desktop.press(*c.key_point("5"))
    assert settle(lambda: differing(expected), 0) == 0
    assert c.lines() == ("0", "0")
    desktop.release()
    # Released: the face again, and the key carried out.
    assert settle(lambda: differing(face), 0) == 0
    assert c.wait_lines("5", "5") == ("5", "5")


def test_a_press_off_the_keys_drags_the_window(calc, desktop):
    c = calc.start("1#1500#1500")
    c.click_keys("4")
    c.wait_lines("4", "4")
    x0, y0 = c.geometry().at
    desktop.drag([(x0 + OFF_KEYS[0] + step * 20, y0 + OFF_KEYS[1] + step * 10)
                  for step in range(11)])
    assert c.wait_at(x0 + 200, y0 + 100) == (x0 + 200, y0 + 100)
    assert c.lines() == ("4", "4"), "the move pressed no key"


def test_popup_switches_the_keypad_and_the_close_key_saves_it(calc, desktop):
    c = calc.start("1#1500#1500")
    c.click_keys("1", "2")
    g = c.geometry()

    def popup_shown(left, top):
        return desktop.pixel(left + 3, top + 50) == GREY

    # A right press opens it under the pointer, grey at its left edge; the highlight starts on
    # the full keypad's picture, white 3 pixels out from it.
    px, py = c.face_point(*OFF_KEYS)
    desktop.click(px, py, button=3)
    left, top = px - 94, py - 20
    assert wait_for(lambda: popup_shown(left, top)), "the pop-up opens under the pointer"
    assert settle(lambda: desktop.pixel(left + 1 + 6, top + 1 + 40), WHITE) == WHITE
    # The highlight follows the pointer to the compact picture.
    desktop.move(left + 1 + 96 + 40, top + 1 + 8 + 40)
    assert settle(lambda: desktop.pixel(left + 1 + 93, top + 1 + 40), WHITE) == WHITE
    # Picking it gives the compact face, at the same top-left corner, the calculation cleared.
    desktop.xdotool("click", "1")
    assert c.wait_size(221, 251) == (221, 251)
    assert c.geometry().at == g.at
    assert c.wait_lines("0", "0") == ("0", "0")

    # Opened again, a click outside closes it and changes nothing.
    px, py = c.face_point(100, 90)
    desktop.click(px, py, button=3)
    left, top = px - 94, py - 20
    assert wait_for(lambda: popup_shown(left, top))
    desktop.click(1500, 900)
    assert wait_for(lambda: not popup_shown(left, top)), "a click outside closes the pop-up"
    assert c.geometry().size == (221, 251)

    # The close key ends the program and saves the place and the keypad as text.
    c.aim(2)
    desktop.click(*c.key_point("close"))
    assert c.wait_gone(), "the close key ends the program"
    want = {"Left": str(g.x * TWIPS_PER_PIXEL), "Top": str(g.y * TWIPS_PER_PIXEL), "Type": "2"}
    saved = desktop.settings()
    assert {k: saved.get(k) for k in want} == want


def test_close_key_saves_the_place_and_the_full_keypad(calc, desktop):
    c = calc.start()
    g = c.geometry()
    desktop.click(*c.key_point("close"))
    assert c.wait_gone(), "the close key ends the program"
    want = {"Left": str(g.x * TWIPS_PER_PIXEL), "Top": str(g.y * TWIPS_PER_PIXEL), "Type": "1"}
    saved = desktop.settings()
    assert {k: saved.get(k) for k in want} == want
