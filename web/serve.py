#!/usr/bin/env python3
"""Serves the browser edition's page folder on the loopback, as a phone should be served it.

  python3 web/serve.py [--port N] [--log FILE] FOLDER

A file with a compressed copy beside it (NAME.br, NAME.gz, written when the page is built) is sent
compressed when the browser accepts that encoding, with its own Content-Encoding and the content
type of the plain file. Every answer carries a validator (ETag) and asks the browser to check back
(Cache-Control: no-cache), so a new build is seen at once and an unchanged file costs a 304. Port 0
picks a free port; the first line on standard output names the address. With --log, every answer
is written to FILE as one line: method, path, status, encoding ("-" for none) and body bytes.
"""

import argparse
import http.server
import mimetypes
import os
import posixpath
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".txt": "text/plain; charset=utf-8",
}
# Best first: what the page's build writes beside a file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The encodings an Accept-Encoding header allows (those given a weight of 0 left out)."""
    allowed = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        weight = params.strip()
        if weight.startswith("q="):
            try:
                if float(weight[2:]) == 0:
                    continue
            except ValueError:
                continue
        if name:
            allowed.add(name.strip().lower())
    return allowed


class PageHandler(http.server.BaseHTTPRequestHandler):
    folder = "."
    log_file = None
    log_lock = threading.Lock()
    server_version = "CrateSwitchPage"
    # Kept-alive connections: a phone fetches the page's files over a few connections.
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def plain_file(self):
        """The file a request names inside the folder, or None (never a path out of it)."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        parts = [part for part in posixpath.normpath(path).split("/") if part not in ("", ".", "..")]
        file = os.path.join(self.folder, *parts)
        return file if os.path.isfile(file) else None

    def choose_variant(self, file):
        allowed = accepted_encodings(self.headers.get("Accept-Encoding"))
        for encoding, suffix in ENCODINGS:
            if encoding in allowed and os.path.isfile(file + suffix):
                return file + suffix, encoding
        return file, None

    def answer(self, send_body):
        file = self.plain_file()
        if file is None:
            self.finish_answer(404, None, b"not found\n", {"Content-Type": "text/plain"}, send_body)
            return
        variant, encoding = self.choose_variant(file)
        about = os.stat(variant)
        tag = '"%x-%x%s"' % (about.st_mtime_ns, about.st_size, "-" + encoding if encoding else "")
        headers = {
            "Content-Type": TYPES.get(os.path.splitext(file)[1]) or mimetypes.guess_type(file)[0]
            or "application/octet-stream",
            "Cache-Control": "no-cache",
            "ETag": tag,
            "Vary": "Accept-Encoding",
        }
        if encoding:
            headers["Content-Encoding"] = encoding
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.finish_answer(304, encoding, b"", headers, False)
            return
        with open(variant, "rb") as body:
            self.finish_answer(200, encoding, body.read(), headers, send_body)

    def finish_answer(self, status, encoding, body, headers, send_body):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        if status != 304:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        sent = len(body) if send_body and status != 304 else 0
        if sent:
            self.wfile.write(body)
        self.note(status, encoding, sent)

    def note(self, status, encoding, sent):
        if not self.log_file:
            return
        path = urllib.parse.urlsplit(self.path).path
        with self.log_lock:
            self.log_file.write("%s %s %d %s %d\n" % (self.command, path, status, encoding or "-", sent))
            self.log_file.flush()

    def log_message(self, format, *args):
        # The answers go to --log; standard error stays for real trouble.
        pass


def main():
    parser = argparse.ArgumentParser(description="Serves the browser edition's page on the loopback.")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free port (default 8080)")
    parser.add_argument("--log", help="a file to write one line per answer to")
    options = parser.parse_args()
    if not os.path.isdir(options.folder):
        sys.exit("serve.py: no folder %s" % options.folder)
    PageHandler.folder = os.path.realpath(options.folder)
    if options.log:
        PageHandler.log_file = open(options.log, "a", encoding="utf-8")
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), PageHandler)
    except OSError as error:
        sys.exit("serve.py: cannot listen on 127.0.0.1:%d (%s); try --port N" % (options.port, error.strerror))
    print("http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
