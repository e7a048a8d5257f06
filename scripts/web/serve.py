#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 only, and prints its address as the first line.

usage: serve.py SITE_DIR [--port N] [--also PREFIX=DIR] [--quiet]
  --port 0 takes a free port; --also serves DIR under /PREFIX/ too (the web test's scripts).

A file with a brotli (.br) or gzip (.gz) copy beside it is sent as that copy, with its
Content-Encoding, to a browser that takes it. Every file is tagged with a digest of its contents and
revalidated on each use: an unchanged file costs a "304 Not Modified", a rebuilt one is loaded anew.
"""
import argparse
import functools
import hashlib
import http.server
import os
import sys
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    extra = {}
    quiet = False

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}

    def translate_path(self, path):
        clean = urllib.parse.unquote(path.split("?", 1)[0].split("#", 1)[0])
        for prefix, folder in self.extra.items():
            if clean.startswith("/" + prefix + "/"):
                root = os.path.realpath(folder)
                full = os.path.realpath(os.path.join(root, clean[len(prefix) + 2:]))
                # Nothing outside the folder, whatever the path says: a name that is not there.
                return full if full.startswith(root + os.sep) else os.path.join(root, ".outside", "refused")
        return super().translate_path(path)

    # The encodings of the copies, best first.
    encodings = ((".br", "br"), (".gz", "gzip"))
    tags = {}  # path -> (size, mtime, tag)

    def tag_of(self, path):
        status = os.stat(path)
        known = self.tags.get(path)
        if known and known[:2] == (status.st_size, status.st_mtime_ns):
            return known[2]
        with open(path, "rb") as source:
            tag = '"' + hashlib.sha256(source.read()).hexdigest()[:20] + '"'
        self.tags[path] = (status.st_size, status.st_mtime_ns, tag)
        return tag

    def send_head(self):
        path = self.translate_path(self.path)
        if not os.path.isfile(path):
            return super().send_head()
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        sent, encoding = path, None
        for suffix, name in self.encodings:
            if name in accepted and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        tag = self.tag_of(sent)
        if tag in [part.strip() for part in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        source = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(source.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        # Always asked again, answered from the browser's copy while the tag holds; offline the
        # service worker answers.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return source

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
