#!/usr/bin/python3
"""Vorelle used as a person uses it: the real program on a private X server,
driven by real key presses and mouse clicks (xdotool), every result read
through the accessibility tree (AT-SPI), as a screen reader reads it.

user_test.py PROGRAM  -- prints one line per failure and "N passed, N failed".
Everything it starts it ends, by process group, also when it fails.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The program: the first argument, or VORELLE_PROGRAM under the test runner.
PROGRAM = os.path.abspath(os.environ.get("VORELLE_PROGRAM") or (sys.argv[1] if __name__ == "__main__" and len(sys.argv) > 1
                                                                 else "build/bin/vorelle"))
MAIN_TITLE = r"\( Vorelle V1.0 \)$"
BOX_TITLE = "^Vorelle V1.0"

started = []  # process groups to end
passed = failed = 0


def start(argv, env=None, **kwargs):
    proc = subprocess.Popen(argv, env=env, start_new_session=True, **kwargs)
    started.append(proc)
    return proc


def end_all():
    for proc in reversed(started):
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    for proc in started:
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
    started.clear()


def wait_for(what, probe, timeout=40.0):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError(what)
        time.sleep(0.05)


def check(what, expected, probe, timeout=20.0):
    """Passes once probe() returns expected; waits a little for the window."""
    global passed, failed
    end = time.monotonic() + timeout
    found = None
    while True:
        try:
            found = probe()
        except Exception as error:  # a window not there yet
            found = f"<{error}>"
        if found == expected:
            passed += 1
            return True
        if time.monotonic() > end:
            failed += 1
            print(f"FAIL {what}: expected {expected!r}, found {found!r}")
            return False
        time.sleep(0.05)


# --- the private session: X server, D-Bus session bus, accessibility bus ---

def start_session():
    """The X server and session bus come from scripts/with-session.sh."""
    if "DISPLAY" not in os.environ or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        raise SystemExit("run me under scripts/with-session.sh")
    wait_for("the X server", lambda: subprocess.run(
        ["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0)
    subprocess.run(["setxkbmap", "-layout", "us,ru"], check=True)
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    from gi.repository import Gio, GLib
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def a11y_bus_up():
        reply = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", "NameHasOwner",
                                     GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                     Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]
    wait_for("the accessibility bus", a11y_bus_up)


# --- the program and its accessibility tree ---

import gi  # noqa: E402
gi.require_version("Atspi", "2.0")


class App:
    def __init__(self, locale_env):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for key in ("LC_ALL", "LC_NUMERIC", "LANG"):
            env.pop(key, None)
        env.update(locale_env)
        self.proc = start([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = self.x_window(MAIN_TITLE)
        from gi.repository import Atspi
        self.Atspi = Atspi
        self.app = wait_for("the program on the accessibility bus", self.find_app)
        self.focus_main()

    def close(self):
        try:
            os.killpg(self.proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.proc.wait(timeout=5)
        started.remove(self.proc)

    # X side
    def x_window(self, title, timeout=40.0):
        def search():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                 capture_output=True, text=True).stdout.split()
            return out[-1] if out else None
        return wait_for(f"the window {title}", search, timeout)

    def focus(self, window):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    def focus_main(self):
        self.focus(self.window)

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)
        time.sleep(0.15)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
        time.sleep(0.1)

    def click(self, obj, button=1):
        x, y, w, h = self.extents(obj)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2),
                        "click", str(button)], check=True)
        time.sleep(0.2)

    # accessibility side
    def find_app(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and (app.get_name() or "").lower() == "vorelle":
                for j in range(app.get_child_count()):
                    if (app.get_child_at_index(j).get_name() or "").startswith("Ворелле"):
                        return app
        return None

    def walk(self, obj=None):
        obj = obj or self.app
        yield obj
        try:
            children = [obj.get_child_at_index(i) for i in range(obj.get_child_count())]
        except Exception:  # gone while we walked: it has no children to read
            children = []
        for child in children:
            if child is not None:
                yield from self.walk(child)

    def find(self, role, name=None, under=None):
        for obj in self.walk(under):
            if obj.get_role_name() == role and (name is None or obj.get_name() == name):
                return obj
        raise LookupError(f"no {role} {name!r}")

    def top(self, name_start):
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if (child.get_name() or "").startswith(name_start) and \
                    child.get_state_set().contains(self.Atspi.StateType.SHOWING):
                return child
        raise LookupError(f"no window {name_start!r}")

    def extents(self, obj):
        r = obj.get_extents(self.Atspi.CoordType.SCREEN)
        return r.x, r.y, r.width, r.height

    def field(self, name):
        for obj in self.walk():
            if obj.get_name() == name and obj.get_role_name() in ("text", "entry"):
                return obj
        raise LookupError(f"no field {name!r}")

    def field_text(self, name):
        return self.field(name).get_text(0, -1)

    def focused(self, obj):
        return obj.get_state_set().contains(self.Atspi.StateType.FOCUSED)

    def label_at(self, dx, dy, what="caption"):
        """The caption of the result label whose top-left corner is (dx, dy) in
        the window: its description; its name says what it shows."""
        main = self.top("Ворелле")
        wx, wy, _, _ = self.extents(main)
        for obj in self.walk(main):
            if obj.get_role_name() == "label":
                x, y, _, _ = self.extents(obj)
                if abs(x - wx - dx) <= 2 and abs(y - wy - dy) <= 2:
                    return obj.get_description() if what == "caption" else obj.get_name()
        raise LookupError(f"no label at {dx},{dy}")

    def alert_text(self, caption):
        for i in range(self.app.get_child_count()):
            box = self.app.get_child_at_index(i)
            if box.get_role_name() == "alert" and box.get_name() == caption and \
                    box.get_state_set().contains(self.Atspi.StateType.SHOWING):
                texts = [o.get_name() for o in self.walk(box) if o.get_role_name() == "label"]
                return [t for t in texts if t]
        raise LookupError(f"no alert {caption!r}")

    def dismiss_box(self):
        box = self.x_window(BOX_TITLE + "|^Information$")
        self.focus(box)
        self.keys("Return")
        wait_for("the box to close", lambda: not self.box_shown())
        self.focus_main()

    def box_shown(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", BOX_TITLE + "|^Information$"],
                             capture_output=True, text=True).stdout.split()
        return bool(out)


# Result labels by their place in the window (left, top of the client area).
LABEL3, LABEL5, LABEL7 = (299, 118), (299, 142), (131, 201)
LABEL10, LABEL11, LABEL12, LABEL14 = (75, 282), (75, 314), (94, 346), (94, 372)
STITCHES = "Связанный образец: количество петель"


def typical_use(app):
    app.keys("Tab")
    for value in ("22", "10", "30", "10", "50"):
        app.type(value)
        app.keys("Return")
    check("gauge of stitches", "22.0 петель ", lambda: app.label_at(*LABEL3))
    check("gauge of rows", "30.0 рядов ", lambda: app.label_at(*LABEL5))
    check("stitches and rows for 50 cm", "= 110 петель или 150 рядов", lambda: app.label_at(*LABEL7))
    check("focus on Вычислить", True, lambda: app.focused(app.find("push button", "Вычислить")))


def information_box(app):
    app.click(app.find("push button", "Сброс"))
    check("Reset empties the fields", "", lambda: app.field_text(STITCHES))
    app.click(app.field("Нужный размер в сантиметрах"))
    app.keys("Return")
    check("information box", ["Укажите размеры связанного образца"], lambda: app.alert_text("Information"))
    app.dismiss_box()
    check("focus on the stitch count", True, lambda: app.focused(app.field(STITCHES)))


class FocusEvents:
    """What a screen reader hears: the focus events on the accessibility bus
    (or, with `kind` and `role`, other events of objects in that role)."""

    def __init__(self, app, kind="object:state-changed:focused", role=None):
        from gi.repository import GLib
        self.GLib = GLib
        self.kind, self.role = kind, role
        self.last = None
        self.heard = []
        self.listener = app.Atspi.EventListener.new(self.on_event)
        self.listener.register(kind)

    def on_event(self, event):
        if event.detail1 != 1:
            return
        try:
            if self.role is not None and event.source.get_role_name() != self.role:
                return
            self.last = event.source.get_name()
        except Exception:
            self.last = "<gone>"
        self.heard.append(self.last)

    def settle(self, seconds=1.5):
        context = self.GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def close(self):
        self.listener.deregister(self.kind)


def focus_after_a_box(app):
    """After a box, the last focus event names the control with the focus."""
    events = FocusEvents(app)
    try:
        app.click(app.find("push button", "Сброс"))
        for trial in range(4):
            app.click(app.find("push button", "Вычислить"))
            app.x_window("^Information$")
            app.dismiss_box()
            events.settle()
            check(f"last focus event after the box, trial {trial + 1}", STITCHES, lambda: events.last, timeout=0)
    finally:
        events.close()


def mode_two(app):
    app.click(app.find("radio button", "Переход с заданного образца на связанный"))
    check("mode 2 prompt", "  Укажите количество петель ", lambda: app.label_at(*LABEL10))
    check("an empty result is named for what it shows", "Результат по размеру, длина",
          lambda: app.label_at(*LABEL14, what="name"))
    check("and reads as empty", "", lambda: app.label_at(*LABEL14))
    app.click(app.field(STITCHES))
    for value in ("22", "10", "30", "10"):
        app.type(value)
        app.keys("Return")
    app.click(app.field("Заданный образец: количество петель"))
    for value in ("20", "10", "28", "10"):
        app.type(value)
        app.keys("Return")
    app.type("100")
    app.keys("Tab")
    app.type("50")
    app.keys("Tab")
    app.type("40")
    app.keys("Return")
    check("focus on Преобразовать", True, lambda: app.focused(app.find("push button", "Преобразовать")))
    app.keys("Return")
    check("stitches to knit", "- вяжите 110 петель, получится 50.0 См.", lambda: app.label_at(*LABEL10))
    check("rows to knit", "- вяжите 54 рядов, получится 17.9 См.", lambda: app.label_at(*LABEL11))
    check("width", " - 44.0 См. ширина (петли) ", lambda: app.label_at(*LABEL12))
    check("length", "   или 42.9 См. длина (ряды) ", lambda: app.label_at(*LABEL14))
    app.click(app.find("push button", "Сброс"))
    check("Reset in mode 2", "", lambda: app.field_text("Заданный образец: количество петель"))
    check("Reset puts the prompt back", "  Укажите количество петель ", lambda: app.label_at(*LABEL10))


def pasted_letter(app):
    app.click(app.find("radio button", "Расчет по связанному образцу"))
    clip = start(["xclip", "-selection", "clipboard"], stdin=subprocess.PIPE)
    clip.stdin.write(b"12a")
    clip.stdin.close()
    time.sleep(0.2)
    app.click(app.field(STITCHES), button=3)   # the field's context menu
    time.sleep(0.3)
    app.keys("Cyrillic_es")                     # the mnemonic of its "В&ставить"
    check("pasted text", "12a", lambda: app.field_text(STITCHES))
    app.click(app.field("Связанный образец: ширина в сантиметрах"))
    app.type("10")
    app.click(app.find("push button", "Вычислить"))
    caption = app.x_window(BOX_TITLE)
    title = subprocess.run(["xdotool", "getwindowname", caption], capture_output=True, text=True).stdout.strip()
    check("exception box", ["'12a' is not a valid floating point value."], lambda: app.alert_text(title))
    app.dismiss_box()
    check("no second box", False, app.box_shown)


def about_window(app):
    toolbar = app.find("tool bar")
    check("the tool bar holds its buttons", True,
          lambda: app.find("push button", "О программе", toolbar) is not None and
          app.find("push button", "Прибавки и убавки", toolbar) is not None)
    app.keys("F1")
    about = app.x_window("^О программе$")
    links = lambda: [o for o in app.walk(app.top("О программе")) if o.get_role_name() == "link"]
    check("two links", 2, lambda: len(links()))
    check("links are pressed by an action", [True, True], lambda: [
        "press" in [o.get_action_name(i).lower() for i in range(o.get_n_actions())] or
        [o.get_action_name(i) for i in range(o.get_n_actions())] for o in links()])
    check("links take the focus", True, lambda: all(
        o.get_state_set().contains(app.Atspi.StateType.FOCUSABLE) for o in links()))
    check("the picture has a name", True,
          lambda: app.find("image", "Рисунок к программе", app.top("О программе")) is not None)
    app.focus(about)
    app.keys("Escape")
    wait_for("the About window to close", lambda: not subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^О программе$"],
        capture_output=True, text=True).stdout.split())
    app.focus_main()
    app.click(app.find("push button", "О программе"))
    about = app.x_window("^О программе$")
    check("About text", True, lambda: "Все размеры указываются в сантиметрах." in
          app.find("text", None, app.top("О программе")).get_text(0, -1))
    app.focus(about)
    app.keys("Return")
    check("About closed by OK", False, lambda: bool(subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^О программе$"],
        capture_output=True, text=True).stdout.split()))
    app.focus_main()


def showing_text(app, name, under):
    """What the shown result called `name` reads (hidden pages hold results
    of the same names): a plan's or a note's text, or a result label's
    caption. A result label is named "name: what it shows", and its
    description is the caption itself."""
    for obj in app.walk(under):
        try:
            if not obj.get_state_set().contains(app.Atspi.StateType.SHOWING):
                continue
            label_name = obj.get_name() or ""
            if obj.get_role_name() == "label" and (label_name == name or label_name.startswith(name + ": ")):
                return obj.get_description()
            if obj.get_role_name() != "label" and label_name == name:
                # A plan keeps each number with its unit: no-break spaces on screen.
                return obj.get_text(0, -1).replace("\xa0", " ")
        except Exception:  # an object of a page that was just hidden
            continue
    raise LookupError(f"no showing {name!r}")


def shaping_window(app):
    app.click(app.find("push button", "Прибавки и убавки"))
    window = app.x_window("^Прибавки и убавки$")
    app.focus(window)
    shaping = lambda: app.top("Прибавки и убавки")
    check("focus on the first field", True, lambda: app.focused(app.field("Было петель в ряду")))
    # A notification that comes to show is what a reader says unasked.
    announced = FocusEvents(app, "object:state-changed:showing", role="notification")
    try:
        for value in ("48", "56"):
            app.type(value)
            app.keys("Return")
        check("row head", "Прибавить 8 петель равномерно: было 48 п., станет 56 п.",
              lambda: showing_text(app, "Итог", shaping()))
        app.keys("Return")
        announced.settle()
    finally:
        announced.close()
    check("the head announced once for each calculation", ["Прибавить 8 петель равномерно: было 48 п., станет 56 п."] * 2,
          lambda: announced.heard, timeout=0)
    check("row plan", "кром., 3 п., прибавить 1 п., 5 п., (прибавить 1 п., 6 п.) — 5 раз, "
          "прибавить 1 п., 5 п., прибавить 1 п., 3 п., кром.", lambda: showing_text(app, "План", shaping()))
    tab_walk_and_messages(app, shaping)
    app.keys("ctrl+Tab")
    check("slope page, its first field", True, lambda: app.focused(app.field("Петель в начале")))
    for value in ("52", "72", "56"):
        app.type(value)
        app.keys("Return")
    check("slope note", "Ряды с прибавками: 5, 11, 17, 23, 29, 35, 41, 47, 51, 55.",
          lambda: showing_text(app, "Примечание", shaping()))
    app.keys("ctrl+Tab")
    for value in ("100", "22", "28", "8", "4"):
        app.type(value)
        app.keys("Return")
    check("switch head", "Ширина полотна 44.5 см. Узором Б на эту ширину нужно 124.7 п., ближайшее подходящее "
          "число — 124 п. (кратно 8 + 4), с кромочными 126 п. Ширина станет 44.3 см (−0.2 см).",
          lambda: showing_text(app, "Итог", shaping()))
    app.keys("Escape")
    check("Escape closes it", False, lambda: bool(subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Прибавки и убавки$"],
        capture_output=True, text=True).stdout.split()))
    app.focus_main()


def tab_walk_and_messages(app, shaping):
    """Tab never traps the keyboard: from the button through the plan, the
    note, Закрыть, the common controls and the tab bar back into the page,
    as a screen reader hears the focus move. A field that cannot be read
    carries its message, and the head is named by what it shows."""
    events = FocusEvents(app)
    heard = []
    try:
        for _ in range(7):
            app.keys("Tab")
            events.settle(0.6)
            heard.append(events.last)
    finally:
        events.close()
    check("Tab through the whole window", ["План", "Примечание", "Закрыть", "Поворотными рядами",
                                           "Кромочных петель с каждой стороны", "В одном ряду", "Было петель в ряду"],
          lambda: heard, timeout=0)
    tab_states(app, shaping)
    app.keys("BackSpace", "BackSpace", "Tab", "Tab", "Return")
    message = "Было петель в ряду: нужно целое число от 1 до 9999."
    field = lambda: app.field("Было петель в ряду")
    check("the refused field has the focus", True, lambda: app.focused(field()))
    check("and carries its message", message, lambda: field().get_description())
    check("the head is named by what it shows", "Итог: " + message, lambda: next(
        o.get_name() for o in app.walk(shaping()) if o.get_role_name() == "label" and
        (o.get_name() or "").startswith("Итог: ") and o.get_state_set().contains(app.Atspi.StateType.SHOWING)))
    app.type("48")
    app.keys("Return", "Return")


def tab_states(app, shaping):
    """The current tab is selected, and focused only while the tab bar has the
    focus; a tab's press action shows its page."""
    def states():
        wanted = (app.Atspi.StateType.SELECTED, app.Atspi.StateType.FOCUSED)
        return {o.get_name(): [o.get_state_set().contains(s) for s in wanted]
                for o in app.walk(shaping()) if o.get_role_name() == "page tab"}
    row_tab_only = {"В одном ряду": [True, False], "Скосы": [False, False], "Смена узора": [False, False]}
    check("a field has the focus, no tab has", row_tab_only, states)
    app.keys("shift+Tab")
    check("the tab bar has it", dict(row_tab_only, **{"В одном ряду": [True, True]}), states)
    app.keys("Tab")
    check("the field has it again", row_tab_only, states)
    slopes = app.find("page tab", "Скосы", shaping())
    slopes.do_action(0)
    check("pressed, a tab shows its page", True, lambda: app.field("Петель в начале").get_state_set().contains(
        app.Atspi.StateType.SHOWING))
    check("and is the selected one", [True, False], lambda: states()["Скосы"])
    app.find("page tab", "В одном ряду", shaping()).do_action(0)
    check("back on the first page", [True, False], lambda: states()["В одном ряду"])
    check("with its first field focused", True, lambda: app.focused(app.field("Было петель в ряду")))


def comma_separator():
    app = App({"LANG": "ru_RU.UTF-8"})
    try:
        app.keys("Tab")
        app.type("1.2,5")
        app.keys("Return")
        app.type("10")
        app.keys("Return", "Return", "Return", "Return")
        check("comma typed, full stop refused", "12,5", lambda: app.field_text(STITCHES))
        check("gauge with a comma", "12,5 петель ", lambda: app.label_at(*LABEL3))
    finally:
        app.close()


def main():
    start_session()
    try:
        app = App({"LC_ALL": "C.UTF-8"})
        try:
            for step in (typical_use, information_box, focus_after_a_box, mode_two, pasted_letter, about_window, shaping_window):
                try:
                    step(app)
                except Exception as error:
                    global failed
                    failed += 1
                    print(f"FAIL {step.__name__}: {error!r}")
        finally:
            app.close()
        comma_separator()
    finally:
        end_all()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


class UserTest(unittest.TestCase):
    """The whole run under Python's test runner, which runs every Python test
    of the project with one command (README: "Python tests")."""

    @unittest.skipUnless(os.environ.get("VORELLE_PROGRAM"), "VORELLE_PROGRAM names no built program")
    def test_the_program_as_a_person_uses_it(self):
        self.assertEqual(main(), 0)


if __name__ == "__main__":
    sys.exit(main())
