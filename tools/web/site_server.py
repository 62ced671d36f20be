"""The web build served for a test or a benchmark: tools/web/serve.py on a free port of
127.0.0.1, for as long as a `with` block runs.

    with site_server.serve("build/web") as url: ...
"""
import contextlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Headless chromium draws WebGL on its software rasteriser.
CHROMIUM_ARGS = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"]


@contextlib.contextmanager
def serve(folder):
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "serve.py"), folder, "0"],
                              stdout=subprocess.PIPE, env={**os.environ, "SEISHUN_SERVE_QUIET": "1"}, text=True)
    try:
        line = server.stdout.readline()
        if "http://" not in line:
            raise RuntimeError("the site server did not start: " + line)
        yield line.strip().split(" on ", 1)[1]
    finally:
        server.terminate()
        server.wait(timeout=10)
