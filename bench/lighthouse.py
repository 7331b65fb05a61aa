#!/usr/bin/python3
"""Lighthouse on the built site, served from 127.0.0.1 with gzip and long
cache headers as a real host would: the category scores and LCP, TBT and
CLS, on a phone (Lighthouse's mobile default) and on a desktop.

lighthouse.py SITE_DIR -- run by `make bench` (Lighthouse pinned in bench/package.json).
"""
import functools
import gzip
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.translate_path(self.path.split("?")[0])
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return self.send_error(404)
        body = open(path, "rb").read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        # The page and the service worker are asked for anew; the rest is named by content.
        fresh = os.path.basename(path) in ("index.html", "sw.js")
        self.send_header("Cache-Control", "no-cache" if fresh else "public, max-age=31536000, immutable")
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            body = gzip.compress(body, 9)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def run(url, desktop):
    with tempfile.TemporaryDirectory() as out:
        report = os.path.join(out, "report.json")
        command = [os.path.join(HERE, "node_modules", ".bin", "lighthouse"), url, "--quiet", "--output=json",
                   f"--output-path={report}", "--chrome-flags=--headless=new --no-sandbox --disable-gpu",
                   "--only-categories=performance,accessibility,best-practices,seo"]
        if desktop:
            command.append("--preset=desktop")
        subprocess.run(command, check=True, env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"})
        return json.load(open(report))


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    for name, desktop in (("mobile", False), ("desktop", True)):
        r = run(url, desktop)
        scores = {k: round(v["score"] * 100) for k, v in r["categories"].items()}
        audits = r["audits"]
        print(f"lighthouse {name}: performance {scores['performance']}, accessibility {scores['accessibility']}, "
              f"best practices {scores['best-practices']}, SEO {scores['seo']}; "
              f"LCP {audits['largest-contentful-paint']['numericValue'] / 1000:.2f} s, "
              f"TBT {audits['total-blocking-time']['numericValue']:.0f} ms, "
              f"CLS {audits['cumulative-layout-shift']['numericValue']:.3f}")
        failing = [a["id"] for a in audits.values() if a.get("score") is not None and a["score"] < 0.9 and
                   a.get("scoreDisplayMode") in ("binary", "numeric")]
        if failing:
            print(f"  below 0.9: {', '.join(sorted(failing))}")


if __name__ == "__main__":
    main()
