#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 only, and prints its address as the first line.

usage: serve.py SITE_DIR [--port N] [--also PREFIX=DIR] [--quiet]
  --port 0 takes a free port; --also serves DIR under /PREFIX/ too (the web test's scripts).
"""
import argparse
import functools
import http.server
import os
import sys
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    extra = {}
    quiet = False

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def translate_path(self, path):
        clean = urllib.parse.unquote(path.split("?", 1)[0].split("#", 1)[0])
        for prefix, folder in self.extra.items():
            if clean.startswith("/" + prefix + "/"):
                root = os.path.realpath(folder)
                full = os.path.realpath(os.path.join(root, clean[len(prefix) + 2:]))
                # Nothing outside the folder, whatever the path says: a name that is not there.
                return full if full.startswith(root + os.sep) else os.path.join(root, ".outside", "refused")
        return super().translate_path(path)

    def end_headers(self):
        # A rebuilt game is always the one loaded.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serve the web build on 127.0.0.1.")
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8017)
    parser.add_argument("--also", action="append", default=[])
    parser.add_argument("--quiet", action="store_true")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.site, "vantrobel.html")):
        sys.exit("serve.py: no web build in " + options.site + " (build it with ./play --web --build-only)")
    for item in options.also:
        prefix, _, folder = item.partition("=")
        if not prefix or not os.path.isdir(folder):
            sys.exit("serve.py: --also needs PREFIX=DIR with an existing folder, not '" + item + "'")
        Handler.extra[prefix.strip("/")] = folder
    Handler.quiet = options.quiet
    handler = functools.partial(Handler, directory=options.site)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as error:
        sys.exit("serve.py: cannot listen on 127.0.0.1:%d (%s); try --port N" % (options.port, error))
    print("http://127.0.0.1:%d/vantrobel.html" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
