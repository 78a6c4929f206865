"""Runs the benchmark's runs and prints one `name value` line per figure.

Each figure is a ratio against a reference measured in the same run, so that
a loaded or slower machine moves both sides. Raw readings go to stderr.
Usage: bench.py BENCH_BINARY [--quick]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BENCH = sys.argv[1]
QUICK = "--quick" in sys.argv
FLOOD = os.path.join(ROOT, "tests", "bench", "flood.js")


def note(*words):
    print("bench:", *words, file=sys.stderr, flush=True)


def readings(lines):
    out = {}
    for line in lines:
        key, _, value = line.partition(" ")
        out.setdefault(key, value.strip())
    return out


def run(*args, timeout=900):
    """One run to its end; its readings."""
    done = subprocess.run([BENCH, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, timeout=timeout, stdin=subprocess.DEVNULL)
    found = readings(done.stdout.splitlines())
    if "error" in found or done.returncode != 0:
        raise SystemExit(f"bench: the run {args[0]} failed: {found.get('error', done.returncode)}")
    return found


def until_frame(*args):
    """Seconds from the start of a run to its first frame, and its readings."""
    started = time.monotonic()
    child = subprocess.Popen([BENCH, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                             stdin=subprocess.DEVNULL)
    first = child.stdout.readline()
    seconds = time.monotonic() - started
    rest = child.stdout.read()
    child.wait(timeout=60)
    if first.strip() != "frame":
        raise SystemExit(f"bench: the run {args[0]} showed no frame ({first.strip()})")
    return seconds, readings(rest.splitlines())


def devserver():
    server = subprocess.Popen(["node", os.path.join(ROOT, "devserver", "main.js"), "--host", "127.0.0.1",
                               "--port", "0", "--stdin-lifeline", "--quiet"],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    ready = json.loads(server.stdout.readline())
    return server, ready


def main():
    repeats = 3 if QUICK else 5
    reference = [until_frame("reference") for _ in range(repeats)]
    reference_start = statistics.median(s for s, _ in reference)
    reference_kib = statistics.median(int(r["peak_kib"]) for _, r in reference)
    note(f"reference window: first frame {reference_start:.3f} s, peak {reference_kib} KiB")

    server, ready = devserver()
    # The operator's two bases, as the server serves them: the API and the socket server.
    base = f"http://127.0.0.1:{ready['port']}"
    socket_base = f"http://127.0.0.1:{ready['socketPort']}"
    try:
        with tempfile.TemporaryDirectory() as folder:
            config = os.path.join(folder, "config.json")
            with open(config, "w") as f:
                json.dump({"BaseUrl": base + "/", "BaseSocketUrl": socket_base, "TokenLoginHeader": ready["token"],
                           "AviatorToken": ready["aviatorToken"]}, f)
            starts = [until_frame("start", config, os.path.join(folder, f"data{i}"))[0] for i in range(repeats)]
        app_start = statistics.median(starts)
        note(f"app: first frame {app_start:.3f} s")

        flood = subprocess.Popen(["node", FLOOD, "server", socket_base], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True)
        port = flood.stdout.readline().split()[1]
        count = "20000"
        ours = statistics.median(int(run("socket", port, count)["cpu_us"]) for _ in range(3))
        node = []
        for _ in range(3):
            done = subprocess.run(["node", FLOOD, "client", port, count], stdout=subprocess.PIPE, text=True,
                                  stdin=subprocess.DEVNULL, timeout=300)
            node.append(int(readings(done.stdout.splitlines())["cpu_us"]))
        flood.stdin.close()
        flood.wait(timeout=30)
        theirs = statistics.median(node)
        note(f"socket: ours {ours / 1e6:.3f} s CPU, socket.io-client {theirs / 1e6:.3f} s CPU for {count} events")
    finally:
        server.stdin.close()
        server.wait(timeout=30)

    tour = run("tour")
    note(f"tour: slowest scene {tour['slowest_scene']} {tour['scene_open_max_ms']} ms, peak {tour['peak_kib']} KiB")

    bare = run("bare", "4000")
    chips = run("chips")
    note(f"frames: bare {bare['p99_ms']} ms p99 over {bare['frames']}, chips {chips['p99_ms']} ms over {chips['frames']}")

    rounds, changes = ("40", "40") if QUICK else ("200", "200")
    soak = run("soak", rounds, changes, timeout=3600)
    note(f"soak: {soak['early_kib']} KiB after a tenth, {soak['late_kib']} KiB at the end")

    print(f"start_ratio {app_start / reference_start:.3f}")
    print(f"scene_open_ratio {int(tour['scene_open_max_ms']) / 1000 / reference_start:.3f}")
    print(f"memory_ratio {int(tour['peak_kib']) / reference_kib:.3f}")
    print(f"chips_frame_ratio {float(chips['p99_ms']) / max(float(bare['p99_ms']), 0.001):.3f}")
    print(f"soak_growth_ratio {int(soak['late_kib']) / int(soak['early_kib']):.3f}")
    print(f"socket_cpu_ratio {ours / theirs:.3f}")


main()
