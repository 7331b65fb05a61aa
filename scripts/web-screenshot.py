#!/usr/bin/python3
"""Screenshots of the web page in headless Chromium: the worked example of
mode 1 on a wide screen (docs/web.png) and on a phone (docs/web-phone.png)."""
import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_test  # noqa: E402


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
    server = page_test.serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    for width, height, out in ((1024, 800, "docs/web.png"), (390, 844, "docs/web-phone.png")):
        driver = page_test.browser(width, height)
        try:
            p = page_test.Page(driver, url)
            p.click("Edit1")
            for value in ("22", "10", "30", "10", "50"):
                p.keys(value, Keys.ENTER)
            p.click("Edit10")
            p.keys("44", Keys.ENTER)
            driver.execute_script("window.scrollTo(0, 0)")
            driver.save_screenshot(out)
            # The yarn window with the pullover of the worked examples.
            p.keys(Keys.F3)
            p.click("SwatchWidth")
            for value in ("10", "10", "4,5", "100", "250", "2", "50", "", "62", "2", "24", "38", "47"):
                p.keys(value, Keys.ENTER)
            p.click("AmountCalc")
            driver.save_screenshot(out.replace("web", "web-yarn"))
        finally:
            driver.quit()
    print("wrote docs/web*.png and docs/web-yarn*.png")


if __name__ == "__main__":
    main()
