#!/usr/bin/python3
"""serve-site.py DIR [PORT]: serves the built web site on 127.0.0.1 only,
with the types a browser needs for WebAssembly and the manifest."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}


def main():
    directory = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=directory))
    print(f"serving {directory} at http://127.0.0.1:{port}/ (Ctrl+C ends)")
    server.serve_forever()


if __name__ == "__main__":
    main()
