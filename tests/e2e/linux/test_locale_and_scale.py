"""The face under a German locale, at the desktop's scale (Xft.dpi, Qt's scale factors), at
Qt's scale factor 2 and at a saved face size."""

import pytest

from conftest import GREEN, NUMBER_LINE, OFF_KEYS, area_difference, settle, wait_for

SCALE_2 = {"QT_SCALE_FACTOR": "2"}
# The full face's keys in the order a click on each (but close) changes the result.
ALL_KEYS = ["7", "8", "9", "BS", "4", "5", "6", "1", "2", "3", "0", ".", "5", "+/-", "MS", "C",
            "2", "x", "3", "=", "-", "1", "=", "/", "4", "=", "sqrt", "1/x", "M+", "+", "MR",
            "=", "MC", "MR", "%", "7", "CE", "6"]


def test_german_locale_types_and_shows_a_comma(calc, desktop, tools):
    c = calc.start("1#1500#1500", env={"LANG": "de_DE.UTF-8"})
    c.click_keys("1", ".", "5", "+", "1", "=")
    assert c.wait_lines("2,5", "1,5 + 1 = 2,5 ") == ("2,5", "1,5 + 1 = 2,5 ")
    g, k = c.geometry(), c.keys["."]
    comma_face = tools.art("face-full-comma.bmp")
    assert settle(lambda: area_difference(desktop.screenshot("german"), g.x + k.l, g.y + k.t,
                                          comma_face, k.l, k.t, k.r - k.l, k.b - k.t),
                  0) == 0


# The desktop's scale: GNOME's Xft.dpi, Plasma's QT_SCREEN_SCALE_FACTORS, a user's own
# QT_SCALE_FACTOR. The face takes the nearest art; (1200, 1200) twips are 80 logical pixels.
DESKTOP_SCALES = [
    # id, Xft.dpi, environment, art scale, window size, place (device pixels)
    ("xft-96", 96, {}, 100, (173, 211), (80, 80)),
    ("xft-120", 120, {}, 125, (216, 265), (100, 100)),
    ("xft-144", 144, {}, 150, (261, 318), (120, 120)),
    ("gnome-200", 192, {}, 200, (346, 422), (160, 160)),
    ("plasma-200", None, {"QT_SCREEN_SCALE_FACTORS": "2"}, 200, (346, 422), (160, 160)),
    ("user-150", None, {"QT_SCALE_FACTOR": "1.5"}, 150, (261, 318), (120, 120)),
]


@pytest.mark.parametrize("dpi, env, scale, size, place", [row[1:] for row in DESKTOP_SCALES],
                         ids=[row[0] for row in DESKTOP_SCALES])
def test_the_face_follows_the_desktops_scale(calc, desktop, tools, dpi, env, scale, size, place):
    if dpi:
        desktop.set_xft_dpi(dpi)
    c = calc.start("1#1200#1200", env=env)
    c.aim(1, scale)
    assert c.wait_size(*size) == size
    assert c.wait_at(*place) == place
    # The art one to one below the display lines, corners and the cut edges left out.
    g = c.geometry()
    art = tools.art("face-full-dot.bmp" if scale == 100 else f"face-full-dot@{scale}.bmp")
    top, width, height = 56 * scale // 100, art.width - 1, 140 * scale // 100
    assert settle(lambda: area_difference(desktop.screenshot(f"scale-{scale}"), g.x, g.y + top,
                                          art, 0, top, width, height), 0) == 0
    c.click_keys("7", "x", "8", "=")
    assert c.wait_lines("56", "7 x 8 = 56 ") == ("56", "7 x 8 = 56 ")


def test_scale_factor_2_draws_the_2x_art_cut_at_device_pixels(calc, desktop, tools):
    c = calc.start("1#1500#1500", env=SCALE_2)
    c.aim(1, 200)
    assert c.wait_size(346, 422) == (346, 422)
    g = c.geometry()
    art = tools.art("face-full-dot@200.bmp")
    # Everything but the two display lines (above y 112) and the corners the region cuts.
    assert settle(lambda: area_difference(desktop.screenshot("scale2"), g.x, g.y + 112, art, 0,
                                          112, 345, 280), 0) == 0
    shot = desktop.screenshot()
    assert area_difference(shot, g.x + 30, g.y, art, 30, 0, 280, 8) == 0, "above the lines"
    # The shape, odd insets included: in each corner row the root shows left of the region's
    # left edge and not at it; the right column and the bottom row show the root.
    wrong = [(left - 1, y) for y, left in c.keys.region.items()
             if shot.getpixel((g.x + left - 1, g.y + y)) != GREEN]
    wrong += [(left, y) for y, left in c.keys.region.items()
              if shot.getpixel((g.x + left, g.y + y)) == GREEN]
    wrong += [p for p in [(345, 200), (200, 421)] if shot.getpixel((g.x + p[0], g.y + p[1])) != GREEN]
    assert c.keys.region and wrong == []


def test_scale_factor_2_keys_at_their_scaled_centres_and_pressed_look(calc, desktop, tools):
    c = calc.start("1#1500#1500", env=SCALE_2)
    c.aim(1, 200)
    assert c.wait_size(346, 422) == (346, 422)
    expected = tools.core_lines(1, *ALL_KEYS)
    c.click_keys(*ALL_KEYS)
    assert c.wait_lines(*expected) == expected
    # The pressed look: the key's image moves two device pixels right and down.
    g, k = c.geometry(), c.keys["5"]
    art = tools.art("face-full-dot@200.bmp")
    shift = 2
    w, h = k.r - k.l - shift, k.b - k.t - shift
    pressed = art.copy()
    pressed.paste(art.crop((k.l, k.t, k.l + w, k.t + h)), (k.l + 2, k.t + 2))
    desktop.press(*c.key_point("5"))
    assert settle(lambda: area_difference(desktop.screenshot("pressed2"), g.x + k.l - 2,
                                          g.y + k.t - 2, pressed, k.l - 2, k.t - 2, w + 6, h + 6),
                  0) == 0
    desktop.release()


def test_scale_factor_2_ctrl_wheel_grows_the_face_and_saves_its_size(calc, desktop, tools):
    # The face size steps to 150 %, 3 x the 1x face at this factor, from the top-left corner.
    # Qt sizes a window in whole logical pixels (260 x 317, so 520 x 634); the shape cuts the
    # face's own 519 x 633.
    c = calc.start("1#1500#1500", env=SCALE_2)
    assert c.wait_size(346, 422) == (346, 422)
    g = c.geometry()
    desktop.move(g.x + 100, g.y + 300)
    desktop.xdotool("keydown", "ctrl", "click", "4", "keyup", "ctrl")
    assert c.wait_size(520, 634) == (520, 634)
    art = tools.art("face-full-dot@300.bmp")
    assert settle(lambda: area_difference(desktop.screenshot("scale2-150"), g.x, g.y + 170, art,
                                          0, 170, 518, 420), 0) == 0
    # Column 518 shows what lies behind the window (as column 530 does), column 517 the rim.
    shot = desktop.screenshot()
    assert shot.getpixel((g.x + 518, g.y + 300)) == shot.getpixel((g.x + 530, g.y + 300))
    assert shot.getpixel((g.x + 517, g.y + 300)) == (58, 60, 64)
    assert c.geometry().at == g.at, "grown from its top-left corner"
    assert c.terminate()
    assert desktop.settings().get("Scale") == "150"


def test_a_saved_face_size_opens_at_that_size_and_ctrl_down_returns(calc, desktop):
    # 1x pixels: 150 % of 173 x 211. A click on the number line makes it the active window and
    # presses nothing.
    desktop.write_settings(Left=1500, Top=1500, Type=1, Scale=150)
    c = calc.start()
    assert c.wait_size(260, 317) == (260, 317)
    c.click_face(*(v * 3 // 2 for v in NUMBER_LINE))
    assert c.wait_active()
    desktop.xdotool("keydown", "ctrl", "key", "Down", "keyup", "ctrl")
    assert c.wait_size(173, 211) == (173, 211)


def test_the_popup_fits_its_pictures_where_qt_scales_nothing(calc, desktop):
    # At 120 dpi with Qt's scaling switched off the face is the 1x art, and so is the pop-up:
    # 188 x 138 pixels centred under the pointer, its top 20 above it, its border black. (It
    # once grew with the density, 235 x 173 with a grey band right and below its pictures.)
    desktop.set_xft_dpi(120)
    c = calc.start("1#1200#1200", env={"QT_ENABLE_HIGHDPI_SCALING": "0"})
    assert c.wait_size(173, 211) == (173, 211)
    px, py = c.face_point(*OFF_KEYS)
    desktop.click(px, py, button=3)
    left, top = px - 94, py - 20
    assert wait_for(lambda: desktop.pixel(left + 3, top + 50) == (128, 128, 128)), \
        "the pop-up opens centred under the pointer"
    shot = desktop.screenshot("popup-unscaled-120-dpi")
    edges = [shot.getpixel(p) for p in ((left, top + 50), (left + 187, top + 50), (left + 60, top),
                                         (left + 60, top + 137))]
    assert edges == [(0, 0, 0)] * 4, "its border runs round 188 x 138 pixels"
    desktop.keys("Escape")
    assert wait_for(lambda: desktop.pixel(left + 3, top + 50) != (128, 128, 128))
