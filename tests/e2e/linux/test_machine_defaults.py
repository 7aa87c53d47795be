"""Machine-wide defaults: the same settings file in Qt's system scope (/etc/xdg, here a private
folder named by XDG_CONFIG_DIRS) opens a user who has nothing saved; the user's own values win."""


def test_machine_defaults_open_a_user_with_nothing_saved_and_the_users_values_win(calc, desktop):
    system = desktop.folder / "xdg"
    (system / "ZRLegacy").mkdir(parents=True)
    (system / "ZRLegacy" / "zorvacalc.conf").write_text(
        "[Calc]\nType=2\nScale=200\nLeft=1500\nTop=3000\n")
    machine = {"XDG_CONFIG_DIRS": str(system)}

    c = calc.start(env=machine)
    assert c.wait_size(442, 502) == (442, 502), "the machine's compact keypad at 200 %"
    assert c.wait_at(100, 200) == (100, 200), "... at the machine's place"
    assert c.terminate()
    saved = desktop.settings()
    assert [saved.get(k) for k in ("Type", "Scale", "Left", "Top")] == ["2", "200", "1500", "3000"], \
        "the close saves them as the user's own"

    # The user's own values win; an unreadable one takes the machine's.
    desktop.write_settings(Type=1, Scale="big", Left=750, Top=3000)
    c = calc.start(env=machine)
    assert c.wait_size(346, 422) == (346, 422), "the user's full keypad at the machine's 200 %"
    assert c.wait_at(50, 200) == (50, 200), "... at the user's place"
    assert (system / "ZRLegacy" / "zorvacalc.conf").read_text() == \
        "[Calc]\nType=2\nScale=200\nLeft=1500\nTop=3000\n", "nothing is written to the machine's file"
