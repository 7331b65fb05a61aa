#!/usr/bin/python3
"""Screenshots of the web page in headless Chromium: the worked examples on a
wide screen (docs/web*.png), and every window on phones of 390x844 and
320x568 held as a person holds them, driven by touch (docs/phone-*.png)."""
import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_test  # noqa: E402


def worked_examples(p):
    p.click("Edit1")
    for value in ("22", "10", "30", "10", "50"):
        p.keys(value, Keys.ENTER)
    p.click("Edit10")
    p.keys("44", Keys.ENTER)


def pullover(p):
    p.click("SwatchWidth")
    for value in ("10", "10", "4,5", "100", "250", "2", "50", "", "62", "2", "24", "38", "47"):
        p.keys(value, Keys.ENTER)
    p.click("AmountCalc")


def wide(url):
    driver = page_test.browser(1024, 800)
    try:
        p = page_test.Page(driver, url)
        worked_examples(p)
        driver.save_screenshot("docs/web.png")
        p.keys(Keys.F3)
        pullover(p)
        driver.save_screenshot("docs/web-yarn.png")
    finally:
        driver.quit()


def phone(url, width, height):
    driver = page_test.browser(1024, 800)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        p = page_test.Page(driver, url)
        shot = lambda state: driver.save_screenshot(f"docs/phone-{width}-{state}.png")
        worked_examples(p)
        driver.execute_script("window.scrollTo(0, 0)")
        shot("mode1")
        p.click("RadioButton2")
        driver.execute_script("window.scrollTo(0, 0)")
        shot("mode2")
        p.click("Button2")
        shot("box")
        p.keys(Keys.ENTER)
        p.keys(Keys.F2)
        p.click("RowFrom")
        for value in ("48", "56"):
            p.keys(value, Keys.ENTER)
        driver.execute_script("document.getElementById('RowHead').scrollIntoView({block: 'center'})")
        shot("shaping")
        p.keys(Keys.ESCAPE)
        p.keys(Keys.F3)
        shot("yarn")
        pullover(p)
        driver.execute_script("document.getElementById('AmountHead').scrollIntoView({block: 'center'})")
        shot("yarn-result")
        p.keys(Keys.ESCAPE)
        p.keys(Keys.F1)
        shot("about")
    finally:
        driver.quit()


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
    server = page_test.serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    wide(url)
    for width, height in ((390, 844), (320, 568)):
        phone(url, width, height)
    print("wrote docs/web.png, docs/web-yarn.png and docs/phone-*.png")


if __name__ == "__main__":
    main()
