#!/usr/bin/env python3
"""Finishes a linked web page in its folder: writes the sizes of its files and
a version made from their contents into the page (for its loading bar) and
into its service worker (which caches them under that version); copies the
page to index.html, the folder's own address; and compresses each file but
the pictures beside itself, as FILE.gz (gzip) and FILE.br (brotli), for a
server to send as they are to a browser that takes them.

    finish_page.py FOLDER NAME [FILE...]

NAME.html, .js, .wasm and .data are the linked page; the FILEs of the folder
beside them (icons, the manifest) go with it as they are.
"""
import concurrent.futures
import gzip
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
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
    files = {"version": digest.hexdigest()[:16], "page": page.name, "sizes": sizes}
    listed = "/*FB_PAGE_FILES*/" + json.dumps(files, sort_keys=True) + "/*FB_PAGE_FILES*/"
    page.write_text(MARK.sub(lambda _: listed, html), encoding="utf-8")
    if worker.exists():
        source = worker.read_text(encoding="utf-8")
        worker.write_text(MARK.sub(lambda _: listed, source), encoding="utf-8")
    shutil.copyfile(page, folder / "index.html")
    served = [folder / file_name for file_name in cached + ["index.html", worker.name]
              if not file_name.endswith(".png") and (folder / file_name).exists()]
    with concurrent.futures.ThreadPoolExecutor() as pool:
        packed = list(pool.map(compress, served))
    print(f"{name}: version {files['version']}, {len(sizes)} files, {sum(sizes.values())} bytes; "
          f"compressed {sum(p[0] for p in packed)} bytes with gzip, {sum(p[1] for p in packed)} with brotli")


def compress(file):
    """Writes FILE.gz and FILE.br (brotli's best, Debian's brotli); their sizes."""
    data = file.read_bytes()
    gz = file.with_name(file.name + ".gz")
    gz.write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    br = file.with_name(file.name + ".br")
    subprocess.run(["brotli", "--quality=11", "--force", f"--output={br}", str(file)], check=True)
    return gz.stat().st_size, br.stat().st_size


if __name__ == "__main__":
    main()
