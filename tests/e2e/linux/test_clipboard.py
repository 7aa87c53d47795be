"""Copy and paste through the X clipboard. Its other side is xclip: it reads what the
calculator owns, and owns a text the calculator reads (until the next owner takes over)."""

import time

import pytest

from conftest import settle


@pytest.fixture
def clipboard(desktop):
    """`read()`: the clipboard's text, trailing line ends aside; `own(text)`: puts text there
    (an xclip that serves it) and waits until it is."""

    class Clipboard:
        count = 0

        def read(self):
            out = desktop.run(["xclip", "-o", "-selection", "clipboard"], timeout=5)
            return out.stdout.rstrip("\n") if out.returncode == 0 else None

        def own(self, text):
            Clipboard.count += 1
            source = desktop.folder / f"clip-{Clipboard.count}"
            source.write_bytes(text.encode())
            desktop.spawn(["xclip", "-quiet", "-i", "-selection", "clipboard", source],
                          log="xclip.log")
            assert settle(self.read, text.rstrip("\n")) == text.rstrip("\n")

    return Clipboard()


def test_copy_keys_put_a_line_on_the_clipboard(calc, desktop, clipboard):
    c = calc.start("1#1500#1500")
    c.click_keys("2", "/", "4", "=")
    assert c.wait_lines("0.5", "2 ÷ 4 = 0.5 ") == ("0.5", "2 ÷ 4 = 0.5 ")
    assert c.wait_active()
    # The expression line as UTF-8 text, its spaces kept; the number line with Shift.
    desktop.keys("ctrl+c")
    assert settle(clipboard.read, "2 ÷ 4 = 0.5 ") == "2 ÷ 4 = 0.5 "
    desktop.keys("ctrl+shift+c")
    assert settle(clipboard.read, "0.5") == "0.5"
    assert c.lines() == ("0.5", "2 ÷ 4 = 0.5 "), "the copies changed nothing"
    desktop.keys("ctrl+Insert")
    assert settle(clipboard.read, "2 ÷ 4 = 0.5 ") == "2 ÷ 4 = 0.5 "


def test_shift_insert_types_the_number_another_program_put_there(calc, desktop, clipboard):
    c = calc.start("1#1500#1500")
    c.click_keys("3", "x")
    assert c.wait_active()
    clipboard.own(" -1,5\n")
    desktop.keys("shift+Insert")
    assert c.wait_lines("-1.5", "3 x -1.5") == ("-1.5", "3 x -1.5")


# Other texts are refused: a digit typed after the paste shows that it was handled and changed
# nothing.
@pytest.mark.parametrize("text", ["12abc", "1 234", "5+3", "1e5", ".30000909019"])
def test_other_texts_are_refused(calc, desktop, clipboard, text):
    c = calc.start("1#1500#1500")
    c.click_keys("C")
    assert c.wait_active()
    clipboard.own(text)
    desktop.keys("ctrl+v", "1")
    assert c.wait_lines("1", "1") == ("1", "1")


def test_a_held_ctrl_v_pastes_once(calc, desktop, clipboard):
    # Whatever the keyboard's auto-repeat sends meanwhile.
    c = calc.start("1#1500#1500")
    c.click_keys("C")
    assert c.wait_active()
    clipboard.own("25")
    desktop.key_down("ctrl")
    desktop.key_down("v")
    time.sleep(1)
    desktop.key_up("v")
    desktop.key_up("ctrl")
    desktop.keys("KP_Add", "1", "Return")
    assert c.wait_lines("26", "25 + 1 = 26 ") == ("26", "25 + 1 = 26 ")
