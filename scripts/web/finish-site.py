#!/usr/bin/env python3
"""Makes the linked web game an installable, offline site: its install icons and manifest, its
service worker (named by a version made from the files' contents), and a brotli and a gzip copy of
every file that shrinks, for serve.py to send as they are.

usage: finish-site.py SITE_DIR NATIVE_ASSET_ROOT
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WEB_HOST = os.path.join(HERE, "..", "..", "src", "app", "web")
# What the service worker keeps: everything the page needs to start and play.
GAME_FILES = ["vantrobel.html", "vantrobel.js", "vantrobel.wasm", "vantrobel.data"]
ICONS = {"icon-192.png": "web/icon_192.png", "icon-512.png": "web/icon_512.png"}
MANIFEST = "manifest.webmanifest"
WORKER = "sw.js"
# Pictures are compressed already; their copies would only cost room.
NOT_COMPRESSED = (".png",)


def precompress(path):
    with open(path, "rb") as source:
        data = source.read()
    # mtime 0: the same file gives the same copy, build after build.
    with open(path + ".gz", "wb") as target:
        target.write(gzip.compress(data, compresslevel=9, mtime=0))
    if shutil.which("brotli"):
        subprocess.run(["brotli", "--force", "--quality=11", "--output=" + path + ".br", path], check=True)
    elif os.path.exists(path + ".br"):
        os.remove(path + ".br")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: finish-site.py SITE_DIR NATIVE_ASSET_ROOT")
    site, assets = sys.argv[1], sys.argv[2]
    for name, source in ICONS.items():
        path = os.path.join(assets, source)
        if not os.path.isfile(path):
            sys.exit("finish-site.py: no install icon " + path + " (the asset generator draws it)")
        shutil.copyfile(path, os.path.join(site, name))
    shutil.copyfile(os.path.join(WEB_HOST, MANIFEST), os.path.join(site, MANIFEST))

    kept = GAME_FILES + [MANIFEST] + sorted(ICONS)
    digest = hashlib.sha256()
    for name in kept:
        with open(os.path.join(site, name), "rb") as source:
            digest.update(name.encode() + b"\0" + source.read())
    version = digest.hexdigest()[:16]
    with open(os.path.join(WEB_HOST, "service-worker.js"), encoding="utf-8") as source:
        worker = source.read()
    worker = worker.replace("@VANTROBEL_VERSION@", version).replace("@VANTROBEL_FILES@", json.dumps(kept))
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as target:
        target.write(worker)
    with open(os.path.join(site, "version.txt"), "w", encoding="utf-8") as target:
        target.write(version + "\n")

    for name in kept + [WORKER]:
        if not name.endswith(NOT_COMPRESSED):
            precompress(os.path.join(site, name))
    print(version)


if __name__ == "__main__":
    main()
