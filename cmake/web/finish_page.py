#!/usr/bin/env python3
"""Finishes a linked web page in its folder: writes the sizes of its files and
a version made from their contents into the page (for its loading bar) and
into its service worker (which caches them under that version).

    finish_page.py FOLDER NAME [FILE...]

NAME.html, .js, .wasm and .data are the linked page; the FILEs of the folder
beside them (icons, the manifest) go with it as they are.
"""
import hashlib
import json
import pathlib
import re
import sys

MARK = re.compile(r"/\*FB_PAGE_FILES\*/.*?/\*FB_PAGE_FILES\*/", re.S)


def main():
    folder, name = pathlib.Path(sys.argv[1]), sys.argv[2]
    page = folder / f"{name}.html"
    worker = folder / "service-worker.js"
    html = page.read_text(encoding="utf-8")
    # The version is of everything but the page's own list, which it holds.
    cached = sorted([f"{name}.{part}" for part in ("html", "js", "wasm", "data")] + sys.argv[3:])
    digest = hashlib.sha256()
    sizes = {}
    for file_name in cached:
        data = MARK.sub("", html).encode() if file_name == page.name else (folder / file_name).read_bytes()
        digest.update(file_name.encode() + b"\0" + hashlib.sha256(data).digest())
        sizes[file_name] = len(data)
    files = {"version": digest.hexdigest()[:16], "sizes": sizes}
    listed = "/*FB_PAGE_FILES*/" + json.dumps(files, sort_keys=True) + "/*FB_PAGE_FILES*/"
    page.write_text(MARK.sub(lambda _: listed, html), encoding="utf-8")
    if worker.exists():
        source = worker.read_text(encoding="utf-8")
        worker.write_text(MARK.sub(lambda _: listed, source), encoding="utf-8")
    print(f"{name}: version {files['version']}, {len(sizes)} files, {sum(sizes.values())} bytes")


if __name__ == "__main__":
    main()
