#!/usr/bin/python3
"""The web page's figures: bytes sent for a first visit (every file of the
site, which the service worker caches at once, gzip -9), time from
navigation to a page that takes input in headless Chromium (median of
fresh visits), and one calculation's time in the page (a full gesture:
Enter in the required size through to the result on the page).

web_bench.py SITE_DIR
"""
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_test  # noqa: E402

SITE = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"


def main():
    total_raw = total_gzip = 0
    for name in sorted(os.listdir(SITE)):
        data = open(os.path.join(SITE, name), "rb").read()
        total_raw += len(data)
        total_gzip += len(gzip.compress(data, 9))
    print(f"first visit: {len(os.listdir(SITE))} files, {total_raw / 1024:.1f} KB, {total_gzip / 1024:.1f} KB gzip")

    server = page_test.serve(SITE)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    ready = []
    for _ in range(7):
        driver = page_test.browser()
        try:
            page_test.Page(driver, url)
            ready.append(float(driver.execute_script("return document.body.dataset.readyAt")))
        finally:
            driver.quit()
    ready = ready[1:]  # the first warms the disk cache of the server's files
    print(f"navigation to input: median {statistics.median(ready):.0f} ms, range {min(ready):.0f} .. {max(ready):.0f} ms")

    driver = page_test.browser()
    try:
        page_test.Page(driver, url)
        per_calc = driver.execute_script("""
          const set = (id, v) => { const e = document.getElementById(id); e.value = v;
            e.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste', bubbles: true})); };
          [['Edit1','22'],['Edit2','10'],['Edit3','30'],['Edit4','10']].forEach(([i, v]) => set(i, v));
          const runs = 500, t0 = performance.now();
          for (let i = 0; i < runs; i++) {
            set('Edit5', String(40 + i % 20));
            document.getElementById('Button1').click();
          }
          return (performance.now() - t0) / runs;""")
        print(f"one calculation in the page: {per_calc * 1000:.0f} µs")
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
