#!/usr/bin/python3
"""The web page as a person uses it: the built site served from 127.0.0.1,
opened in Debian's headless Chromium, driven by real key events and clicks
through ChromeDriver, read back from the DOM.

page_test.py SITE_DIR -- prints one line per failure and "N passed, N failed".
"""
import functools
import http.server
import os
import socketserver
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The built site: the first argument, or VORELLE_SITE under the test runner.
SITE = os.path.abspath(os.environ.get("VORELLE_SITE") or (sys.argv[1] if __name__ == "__main__" and len(sys.argv) > 1
                                                           else "build-web/site"))
passed = failed = 0


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def serve(site):
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=site))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(width=1024, height=768):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--window-size={width},{height}",
                 f"--user-data-dir={tempfile.mkdtemp()}"):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def check(what, expected, probe, timeout=10.0):
    global passed, failed
    end = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except WebDriverException as error:
            found = f"<{error.msg}>"
        if found == expected:
            passed += 1
            return True
        if time.monotonic() > end:
            failed += 1
            print(f"FAIL {what}: expected {expected!r}, found {found!r}")
            return False
        time.sleep(0.05)


class Page:
    def __init__(self, driver, url):
        self.d = driver
        self.url = url
        self.open()

    def open(self):
        """The page as in a new tab: the tab's kept session is dropped first."""
        self.d.get(self.url)
        self.ready()
        if self.d.execute_script("const kept = sessionStorage.length; sessionStorage.clear(); return kept"):
            self.d.refresh()
            self.ready()

    def ready(self):
        end = time.monotonic() + 30
        while self.d.execute_script("return document.body && document.body.dataset.ready") != "true":
            if time.monotonic() > end:
                raise TimeoutError("the page did not become ready")
            time.sleep(0.05)

    def el(self, name):
        return self.d.find_element(By.ID, name)

    def text(self, name):
        """What the control shows; a plan's no-break spaces (a number kept
        with its unit) read as the blanks they stand for."""
        e = self.el(name)
        shown = e.get_property("value") if e.tag_name in ("input", "textarea") else e.get_property("textContent")
        return shown.replace("\xa0", " ") if e.tag_name == "textarea" else shown

    def focus(self):
        return self.d.execute_script("return document.activeElement && document.activeElement.id")

    def keys(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

    def click(self, name):
        ActionChains(self.d).move_to_element(self.el(name)).click().perform()

    def tap(self, name):
        """A touch tap in the middle of the control, through the DevTools Input domain."""
        # As a finger does, where the control is: scrolled to it first.
        r = self.d.execute_script("arguments[0].scrollIntoView({block: 'nearest'});"
                                  "return arguments[0].getBoundingClientRect().toJSON()", self.el(name))
        x, y = r["x"] + r["width"] / 2, r["y"] + r["height"] / 2
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def focus_button(self, name):
        """Tab until the button has the focus."""
        for _ in range(80):
            if self.focus() == name:
                return
            self.keys(Keys.TAB)
        raise AssertionError(f"Tab never reached {name}")

    def box(self):
        return self.d.execute_script(
            "const b = document.getElementById('Box'); return b.open ? "
            "[document.getElementById('BoxCaption').textContent, document.getElementById('BoxText').textContent] : null")

    def paste(self, name, text):
        """The context menu's Paste: the text replaces the field's, no key filter."""
        self.d.execute_script(
            "const e = document.getElementById(arguments[0]); e.focus(); e.select();"
            "e.setRangeText(arguments[1], 0, e.value.length, 'end');"
            "e.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste', bubbles: true}));",
            name, text)


def typical_use(p):
    check("focus at start", "RadioButton1", p.focus)
    p.keys(Keys.TAB)
    check("Tab leaves the radio group", "Edit1", p.focus)
    for value in ("22", "10", "30", "10", "50"):
        p.keys(value, Keys.ENTER)
    check("gauge of stitches", "22.0 петель ", lambda: p.text("Label3"))
    check("gauge of rows", "30.0 рядов ", lambda: p.text("Label5"))
    check("stitches and rows", "= 110 петель или 150 рядов", lambda: p.text("Label7"))
    check("focus on Вычислить", "Button1", p.focus)
    # The same keys again replace what was typed.
    p.click("Edit1")
    p.d.execute_script("document.getElementById('Edit1').select()")
    for value in ("24", "10", "32", "10", "60"):
        p.keys(value, Keys.ENTER)
    check("a second sample replaces the first", "= 144 петель или 192 рядов", lambda: p.text("Label7"))


def information_box(p):
    p.click("Button3")
    check("Reset empties the fields", "", lambda: p.text("Edit1"))
    p.click("Edit5")
    p.keys(Keys.ENTER)
    check("information box", ["Information", "Укажите размеры связанного образца"], p.box)
    p.keys(Keys.ENTER)
    check("the box closes", None, p.box)
    check("focus on the stitch count", "Edit1", p.focus)


def pasted_letter(p):
    p.paste("Edit1", "12a")
    check("pasted text", "12a", lambda: p.text("Edit1"))
    p.click("Edit2")
    p.keys("10")
    p.click("Button1")
    title = p.d.execute_script("return JSON.parse(document.body.dataset.settings).title")
    check("exception box", [title, "'12a' is not a valid floating point value."], p.box)
    p.click("BoxOk")
    check("no second box", None, p.box)
    p.click("Button3")


def mode_two(p):
    p.click("RadioButton2")
    check("mode 2 shows the given sample", True, lambda: p.el("Edit6").is_displayed())
    p.click("Edit1")
    for value in ("22", "10", "30", "10"):
        p.keys(value, Keys.ENTER)
    p.click("Edit6")
    for value in ("20", "10", "28", "10"):
        p.keys(value, Keys.ENTER)
    p.keys("100", Keys.TAB, "50", Keys.TAB, "40", Keys.ENTER)
    check("focus on Преобразовать", "Button2", p.focus)
    p.keys(Keys.ENTER)
    check("stitches to knit", "- вяжите 110 петель, получится 50.0 См.", lambda: p.text("Label10"))
    check("rows to knit", "- вяжите 54 рядов, получится 17.9 См.", lambda: p.text("Label11"))
    check("width", " - 44.0 См. ширина (петли) ", lambda: p.text("Label12"))
    check("length", "   или 42.9 См. длина (ряды) ", lambda: p.text("Label14"))
    p.click("Button3")
    check("Reset in mode 2", "", lambda: p.text("Edit6"))
    check("Reset puts the prompt back", "  Укажите количество петель ", lambda: p.text("Label10"))
    p.click("RadioButton1")


def about_window(p):
    p.click("ToolButton2")
    check("About is open", True, lambda: p.el("About").get_property("open"))
    check("About text", True, lambda: "Все размеры указываются в сантиметрах." in p.text("AboutMemo1"))
    check("mail link", True, lambda: p.el("AboutLabel2").get_attribute("href").startswith("mailto:"))
    p.click("AboutButton1")
    check("About closed by OK", False, lambda: p.el("About").get_property("open"))
    p.keys(Keys.F1)
    check("F1 opens About", True, lambda: p.el("About").get_property("open"))
    p.keys(Keys.ESCAPE)
    check("Escape closes it", False, lambda: p.el("About").get_property("open"))


def shaping_window(p):
    p.click("Edit1")
    p.keys(Keys.F2)
    check("F2 opens the shaping window", True, lambda: p.el("Shaping").get_property("open"))
    check("focus on its first field", "RowFrom", p.focus)
    p.keys("48", Keys.ENTER, "56", Keys.ENTER)
    check("row plan", "кром., 3 п., прибавить 1 п., 5 п., (прибавить 1 п., 6 п.) — 5 раз, прибавить 1 п., 5 п., "
          "прибавить 1 п., 3 п., кром.", lambda: p.text("RowPlan"))
    head = "Прибавить 8 петель равномерно: было 48 п., станет 56 п."
    announcer = "return document.querySelector('#Shaping .announcer[role=status]')"
    check("the window's status line says the head", head, lambda: p.d.execute_script(announcer + ".textContent"))
    check("which is not said twice by the head itself", None, lambda: p.el("RowHead").get_attribute("aria-live"))
    # Every text the line takes from now on, as a reader would hear it change.
    p.d.execute_script("window.said = []; const line = arguments[0]; new MutationObserver(() => "
                       "window.said.push(line.textContent)).observe(line, {childList: true, characterData: true, "
                       "subtree: true})", p.d.execute_script(announcer))
    check("focus on Рассчитать", "RowCalc", p.focus)
    p.keys(Keys.ENTER)
    check("the same head again is said again", ["", head], lambda: p.d.execute_script("return window.said"))
    p.click("SlopePage")
    check("the slope page", "SlopeFrom", p.focus)
    p.keys(Keys.ESCAPE)
    check("Escape closes it", False, lambda: p.el("Shaping").get_property("open"))


def yarn_window(p):
    p.click("Edit1")
    p.keys(Keys.F3)
    check("F3 opens the yarn window", True, lambda: p.el("Yarn").get_property("open"))
    check("only the current page shows from the first frame", [True, False, False],
          lambda: [p.el(n).is_displayed() for n in ("AmountPanel", "SubstitutePanel", "LengthPanel")])
    check("focus on the first piece", "PieceCount1", p.focus)
    p.keys(Keys.F2)
    check("F2 does nothing in it", False, lambda: p.el("Shaping").get_property("open"))
    p.click("SwatchWidth")
    for value in ("10", "10", "4,5", "100", "250", "2", "50", "", "62", "2", "24", "38", "47"):
        p.keys(value, Keys.ENTER)
    check("Enter walks the grid to the next row", "PieceCount3", p.focus)
    p.click("AmountCalc")
    check("balls to buy", "Нужно 5 мотков: 452 г, 1128 м с запасом 10 %.", lambda: p.text("AmountHead"))
    check("the plan", "Образец 10 × 10 см, 4.5 г: 4.5 г на 100 см².\nДеталь 1: 2 × 50 × 62 = 6200 см², 279 г.\n"
          "Деталь 2: 2 × (24 + 38) / 2 × 47 = 2914 см², 131.1 г.\nВсего: 9114 см², 410.1 г без запаса.",
          lambda: p.text("AmountPlan"))
    check("a result is named by what it shows and its value",
          "Итог: Нужно 5 мотков: 452 г, 1128 м с запасом 10 %.", lambda: p.el("AmountHead").accessible_name)
    p.click("LengthPage")
    p.click("LengthCalc")
    check("a field that cannot be read carries its message", ["true", "Есть пряжи, г: нужно число от 0.1 до 9999.99."],
          lambda: [p.el("HaveGrams").get_attribute("aria-invalid"), p.el("HaveGrams").get_attribute("aria-description")])
    p.keys("300")
    p.click("LengthCalc")
    check("and loses it once it can be read", None, lambda: p.el("KnitWidth").get_attribute("aria-invalid") and
          p.el("HaveGrams").get_attribute("aria-invalid"))
    p.click("SubstitutePage")
    check("the swatch is disabled for substituting", False, lambda: p.el("SwatchWidth").is_enabled())
    check("its first field", "OldBalls", p.focus)
    p.keys("8.5")
    check("a count field takes digits only", "85", lambda: p.text("OldBalls"))
    p.keys(Keys.ESCAPE)
    check("Escape closes it", False, lambda: p.el("Yarn").get_property("open"))
    check("the focus back where it was", "Edit1", p.focus)
    p.keys(Keys.F3)
    check("it opens again on the page it showed, texts kept", ["OldBalls", "85"], lambda: [p.focus(), p.text("OldBalls")])
    p.focus_button("YarnClose")
    p.keys(" ")
    check("Space presses the focused Закрыть", False, lambda: p.el("Yarn").get_property("open"))


def tab_order(p):
    """Tab walks the shaping window as on the desktop, tab bar and Закрыть
    included; the arrows on the tab bar switch pages and stay there."""
    check("no positive tabindex", [], lambda: p.d.execute_script(
        "return [...document.querySelectorAll('[tabindex]')].filter(e => e.tabIndex > 0).map(e => e.id)"))
    p.click("Edit1")
    p.keys(Keys.F2)
    p.click("RowPage")
    walk = ["RowTo", "RowCalc", "RowPlan", "RowNote", "ShapingClose", "ShapeFlat", "ShapeEdges", "RowPage", "RowFrom"]
    found = []
    for _ in walk:
        p.keys(Keys.TAB)
        found.append(p.focus())
    check("Tab through every control", walk, lambda: found)
    ActionChains(p.d).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
    check("Shift+Tab back to the tab bar", "RowPage", p.focus)
    p.keys(Keys.ARROW_RIGHT)
    check("Right shows the next page, the focus on its tab", ["SlopePage", True],
          lambda: [p.focus(), p.el("SlopeFrom").is_displayed()])
    p.keys(Keys.ESCAPE)


def radio_state(p):
    """A tap or click on a radio button or check box shows the calculator's
    state once the event has run, not the browser's restored one."""
    p.click("RadioButton2")
    check("mode 2 is shown checked", [False, True],
          lambda: [p.el("RadioButton1").get_property("checked"), p.el("RadioButton2").get_property("checked")])
    p.tap("RadioButton1")
    check("a tap on mode 1 shows it checked", [True, False],
          lambda: [p.el("RadioButton1").get_property("checked"), p.el("RadioButton2").get_property("checked")])
    p.keys(Keys.F2)
    p.click("SlopePage")
    p.click("SlopeRightSide")
    check("the check box shows unticked", False, lambda: p.el("SlopeRightSide").get_property("checked"))
    p.click("ShapeRound")
    check("in the round", [False, True], lambda: [p.el("ShapeFlat").get_property("checked"),
                                                 p.el("ShapeRound").get_property("checked")])
    p.click("ShapeFlat")
    p.click("SlopeCalc")
    check("still unticked after Рассчитать", False, lambda: p.el("SlopeRightSide").get_property("checked"))
    p.keys(Keys.ESCAPE)


def reload_keeps_the_session(driver, url):
    """A phone reloads a discarded tab: everything comes back as it was,
    without its boxes; a new tab starts afresh."""
    p = Page(driver, url)
    p.click("RadioButton2")
    p.click("Edit1")
    for value in ("22", "10", "30", "10", "50"):
        p.keys(value, Keys.ENTER)
    p.click("Edit5")
    p.keys(Keys.ENTER)  # Вычислить with the size already there: no box, a result
    p.click("Button3")
    p.click("Edit1")
    p.keys("22", Keys.ENTER)
    p.click("Button1")
    check("a box before the reload", ["Information", "Укажите размеры связанного образца"], p.box)
    p.keys(Keys.ENTER)
    p.keys(Keys.F3)
    p.click("LengthPage")
    p.keys("300")
    driver.refresh()
    p.ready()
    check("the yarn window is open again on its page", [True, True],
          lambda: [p.el("Yarn").get_property("open"), p.el("HaveGrams").is_displayed()])
    check("its text and the focus", ["300", "HaveGrams"], lambda: [p.text("HaveGrams"), p.focus()])
    check("no box again", None, p.box)
    p.keys(Keys.ESCAPE)
    check("the main form as it was", ["22", True], lambda: [p.text("Edit1"), p.el("RadioButton2").get_property("checked")])
    driver.switch_to.new_window("tab")
    Page(driver, url)
    check("a new tab starts as the program starts", ["", True],
          lambda: [p.text("Edit1"), p.el("RadioButton1").get_property("checked")])
    driver.close()
    driver.switch_to.window(driver.window_handles[0])


def input_method(driver, url):
    """Text an input method commits passes the key filter as typed text does;
    text it composes (a phone keyboard's usual path) is read as a paste is:
    kept as it came and refused when the calculation reads it."""
    p = Page(driver, url)
    p.click("Edit1")
    driver.execute_cdp_cmd("Input.insertText", {"text": "12a"})
    check("a committed text through the key filter", "12", lambda: p.text("Edit1"))
    p.click("Edit2")
    driver.execute_cdp_cmd("Input.imeSetComposition", {"text": "1x0", "selectionStart": 3, "selectionEnd": 3})
    driver.execute_cdp_cmd("Input.insertText", {"text": "1x0"})
    check("a composed text kept as it came", "1x0", lambda: p.text("Edit2"))
    p.click("Button1")
    title = p.d.execute_script("return JSON.parse(document.body.dataset.settings).title")
    check("and refused by the calculation", [title, "'1x0' is not a valid floating point value."], p.box)
    p.keys(Keys.ENTER)


def touch_selects(driver, url):
    """A tap into a field selects its whole text, as the keyboard's focus
    does: typing replaces a start value. A mouse click does not."""
    p = Page(driver, url)
    p.keys(Keys.F2)
    p.tap("SwitchPage")
    p.tap("SwitchMultiple")
    p.keys("8")
    check("a tap, then 8, replaces the 1", "8", lambda: p.text("SwitchMultiple"))
    p.click("SwitchPlus")
    p.keys(Keys.END, "2")
    check("a click keeps the text and types at the caret", "02", lambda: p.text("SwitchPlus"))
    p.keys(Keys.ESCAPE)


AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core", "axe.min.js")


def axe_violations(driver, target_size):
    """axe-core's findings on the page as it is now, one 'rule: element' each."""
    with open(AXE, encoding="utf-8") as axe:
        driver.execute_script(axe.read())
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {rules: {'target-size': {enabled: arguments[0]}}})"
        ".then(r => done(r.violations.flatMap(v => v.nodes.map(n => v.id + ': ' + n.target.join(' ')))));",
        target_size)


def accessibility(driver, url):
    """No axe-core finding in any state, on a wide screen and on a phone,
    where the size of every touch target counts too. The wide layout keeps
    the desktop window's exact geometry, whose radio buttons are small."""
    for width, height, phone in ((1024, 768, False), (390, 844, True)):
        driver.set_window_size(width, height)
        p = Page(driver, url)
        states = []

        def look(state):
            states.append((state, axe_violations(driver, phone)))
        look("mode 1")
        p.click("RadioButton2")
        look("mode 2")
        p.click("Button2")
        look("a box")
        p.keys(Keys.ENTER)
        p.keys(Keys.F2)
        for page in ("RowPage", "SlopePage", "SwitchPage"):
            p.click(page)
            look(page)
        p.keys(Keys.ESCAPE)
        p.keys(Keys.F3)
        for page in ("AmountPage", "SubstitutePage", "LengthPage"):
            p.click(page)
            look(page)
        p.keys(Keys.ESCAPE)
        p.keys(Keys.F1)
        look("About")
        p.keys(Keys.ESCAPE)
        check(f"axe-core at {width}x{height}", [], lambda: [(s, v) for s, v in states if v])
    driver.set_window_size(1024, 768)


def small_phone(driver, url):
    """A 320 px phone held upright and on its side, and at twice the text
    size: nothing scrolls sideways in any window; on a phone the fields
    offer the right keypad and label Enter for where it goes."""
    def sideways():
        return driver.execute_script(
            "const d = document.querySelector('dialog[open]') || document.scrollingElement;"
            "return d.scrollWidth - d.clientWidth")
    for width, height, text in ((320, 568, 16), (568, 320, 16), (320, 568, 32)):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": text}})
        p = Page(driver, url)
        check(f"no sideways scroll at {width}x{height}, text {text}px: the main window", 0, sideways)
        for key, window in ((Keys.F2, "shaping"), (Keys.F3, "yarn")):
            p.keys(key)
            check(f"no sideways scroll at {width}x{height}, text {text}px: {window}", 0, sideways)
            p.keys(Keys.ESCAPE)
    driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": 16}})
    p = Page(driver, url)
    p.keys(Keys.F2)
    p.click("SwitchPage")
    check("whole numbers get the numeric keypad, sizes the decimal one", ["numeric", "decimal", "next", "done"],
          lambda: [p.el("SwitchFrom").get_attribute("inputmode"), p.el("SwitchGaugeA").get_attribute("inputmode"),
                   p.el("SwitchFrom").get_attribute("enterkeyhint"), p.el("SwitchPlus").get_attribute("enterkeyhint")])
    p.keys(Keys.ESCAPE)
    # The back gesture closes a window and stays in the calculator.
    p.keys(Keys.F3)
    check("the yarn window is open", True, lambda: p.el("Yarn").get_property("open"))
    driver.back()
    check("back closes it", [False, True], lambda: [p.el("Yarn").get_property("open"),
                                                     driver.execute_script("return document.body.dataset.ready === 'true'")])
    # A tap on the button brings its results into view.
    p.tap("RadioButton2")
    p.click("Edit1")
    for value in ("22", "10", "30", "10"):
        p.keys(value, Keys.ENTER)
    p.click("Edit6")
    for value in ("20", "10", "28", "10"):
        p.keys(value, Keys.ENTER)
    p.keys("100")
    p.tap("Button2")
    in_view = "const r = document.getElementById('Label10').getBoundingClientRect(); return r.top >= 0 && r.bottom <= innerHeight"
    check("the results below a tapped button come into view", True, lambda: driver.execute_script(in_view))
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def dark_scheme(driver, url):
    """The system's dark scheme: dark faces, and still no axe-core finding
    (contrast included), on a wide screen and a phone."""
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    findings = []
    for width, height, phone in ((1024, 768, False), (390, 844, True)):
        driver.set_window_size(width, height)
        p = Page(driver, url)
        findings += axe_violations(driver, phone)
        p.keys(Keys.F3)
        findings += axe_violations(driver, phone)
        p.keys(Keys.ESCAPE)
    face = driver.execute_script("return getComputedStyle(document.getElementById('Calc')).backgroundColor")
    check("a dark face", "rgb(45, 45, 45)", lambda: face)
    check("axe-core in the dark scheme", [], lambda: findings)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    driver.set_window_size(1024, 768)


def phone_layout(driver, url):
    driver.set_window_size(390, 844)
    p = Page(driver, url)
    width = driver.execute_script("return document.documentElement.clientWidth")
    boxes = driver.execute_script("""
      const out = [];
      for (const e of document.querySelectorAll('#Calc input, #Calc button, #Calc output, #Calc .label')) {
        if (!e.offsetParent) continue;
        const target = e.type === 'radio' || e.type === 'checkbox' ? e.closest('label') : e;
        const r = target.getBoundingClientRect();
        out.push([e.id || e.textContent, r.left, r.top, r.right, r.bottom,
                  ['INPUT','BUTTON'].includes(e.tagName) ? r.height : 99]);
      }
      return out;""")
    check("every control within the screen's width", [], lambda: [b[0] for b in boxes if b[1] < 0 or b[3] > width + 1])
    check("touch targets at least 44 px", [], lambda: [b[0] for b in boxes if b[5] < 43.5 and b[0] not in ("",)])
    overlaps = []
    targets = [b for b in boxes if b[5] != 99]
    for i, a in enumerate(targets):
        for b in targets[i + 1:]:
            if a[1] < b[3] - 1 and b[1] < a[3] - 1 and a[2] < b[4] - 1 and b[2] < a[4] - 1:
                overlaps.append((a[0], b[0]))
    check("nothing overlapping", [], lambda: overlaps)
    check("numeric keyboard", "decimal", lambda: p.el("Edit1").get_attribute("inputmode"))
    p.click("Edit1")
    for value in ("22", "10", "30", "10", "50"):
        p.keys(value, Keys.ENTER)
    check("the phone computes too", "= 110 петель или 150 рядов", lambda: p.text("Label7"))
    driver.set_window_size(1024, 768)


def comma_separator(driver, url):
    driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "ru-RU"})
    p = Page(driver, url)
    p.click("Edit1")
    p.keys("12.5", Keys.ENTER, "10", Keys.ENTER, Keys.ENTER, Keys.ENTER, Keys.ENTER)
    check("a full stop types the separator", "12,5", lambda: p.text("Edit1"))
    check("gauge with a comma", "12,5 петель ", lambda: p.text("Label3"))
    p.click("Edit2")
    p.keys(Keys.END, ".5,")
    check("a second point of either kind is refused", "10,5", lambda: p.text("Edit2"))
    driver.execute_cdp_cmd("Emulation.setLocaleOverride", {})


def offline(driver, url, server):
    p = Page(driver, url)
    check("the service worker controls the page", True, lambda: driver.execute_script(
        "return !!navigator.serviceWorker.controller"), timeout=20)
    server.shutdown()
    server.server_close()
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                           {"offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
    p.open()
    p.click("Edit1")
    for value in ("22", "10", "30", "10", "50"):
        p.keys(value, Keys.ENTER)
    check("offline, the page still computes", "= 110 петель или 150 рядов", lambda: p.text("Label7"))


def main():
    server = serve(SITE)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    driver = browser()
    global failed
    try:
        p = Page(driver, url)
        for step in (typical_use, information_box, pasted_letter, mode_two, about_window, shaping_window, yarn_window,
                     radio_state, tab_order):
            try:
                step(p)
            except Exception as error:
                failed += 1
                print(f"FAIL {step.__name__}: {error!r}")
        for step in (phone_layout, comma_separator, touch_selects, reload_keeps_the_session, accessibility,
                     input_method, small_phone, dark_scheme):
            try:
                step(driver, url)
            except Exception as error:
                failed += 1
                print(f"FAIL {step.__name__}: {error!r}")
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        check("no errors in the console", [], lambda: [e["message"] for e in errors])
        try:
            offline(driver, url, server)
        except Exception as error:
            failed += 1
            print(f"FAIL offline: {error!r}")
    finally:
        driver.quit()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


class PageTest(unittest.TestCase):
    """The whole run under Python's test runner, which runs every Python test
    of the project with one command (README: "Python tests")."""

    @unittest.skipUnless(os.environ.get("VORELLE_SITE"), "VORELLE_SITE names no built site")
    def test_the_page_as_a_person_uses_it(self):
        self.assertEqual(main(), 0)


if __name__ == "__main__":
    sys.exit(main())
