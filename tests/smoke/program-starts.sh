#!/usr/bin/env bash
# Starts the real program under Xvfb against the development server and
# checks that it reaches the sign-in scene without a QML warning, that
# --help and --version answer, and that a bad settings file is refused, the
# last three with no display; and that Qt's own options (-platform and the
# like) go beside the program's.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
# The program runs in a process group of its own with its X server, so that
# stopping the group stops all of them.
stop_app() { [ -z "${app:-}" ] || kill -- "-$app" 2>/dev/null || true; }
cleanup() { stop_app; kill "${server:-}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# The command line answers where no display is: no X server, no platform named.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
headless --help >"$work/help" || { echo "--help failed without a display"; exit 1; }
grep -q -- "--config" "$work/help"
headless --version >"$work/version" || { echo "--version failed without a display"; exit 1; }
grep -q "cardroom" "$work/version"
echo '{"BaseUrl": "http://example.org/"}' >"$work/bad.json"
status=0
headless --config "$work/bad.json" --data-dir "$work/data" 2>"$work/bad.err" || status=$?
if [ "$status" -ne 2 ]; then
  echo "a bad settings file ended with $status, not 2:"; cat "$work/bad.err"; exit 1
fi
grep -q "BaseUrl" "$work/bad.err"

mkfifo "$work/lifeline"
node "$here/devserver/main.js" --port 0 --stdin-lifeline <"$work/lifeline" >"$work/ready" 2>"$work/server.log" &
server=$!
exec 3>"$work/lifeline"
for _ in $(seq 100); do [ -s "$work/ready" ] && break; sleep 0.1; done
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
ready = json.loads(open(f"{work}/ready").readline())
base = f"http://127.0.0.1:{ready['port']}"
json.dump({"BaseUrl": base + "/", "BaseSocketUrl": f"http://127.0.0.1:{ready['socketPort']}",
           "TokenLoginHeader": ready["token"]},
          open(f"{work}/config.json", "w"))
PY

# Qt's own options beside the program's, with no display: the platform named
# on the command line is the one that draws.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen -qwindowgeometry 640x360+0+0 \
  -style Basic --config "$work/config.json" --data-dir "$work/offscreen" >"$work/offscreen.log" 2>&1 &
offscreen=$!
for _ in $(seq 200); do
  grep -q "scene Login_Register" "$work/offscreen.log" && break
  kill -0 "$offscreen" 2>/dev/null || break
  sleep 0.1
done
kill "$offscreen" 2>/dev/null || true
wait "$offscreen" 2>/dev/null || true
if ! grep -q "scene Login_Register" "$work/offscreen.log"; then
  echo "the program did not start with Qt's options:"; cat "$work/offscreen.log"; exit 1
fi

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
setsid xvfb-run -a -s "-screen 0 1280x720x24" "$program" --config "$work/config.json" --data-dir "$work/data" \
  >"$work/app.log" 2>&1 &
app=$!
for _ in $(seq 200); do
  grep -q "scene Login_Register" "$work/app.log" && break
  sleep 0.1
done
sleep 1
stop_app
wait "$app" 2>/dev/null || true
if ! grep -q "scene Login_Register" "$work/app.log"; then
  echo "the program did not reach the sign-in scene:"; cat "$work/app.log"; exit 1
fi
if grep -E "qrc:/.*(Error|Warning|warning|is not|Cannot|undefined)" "$work/app.log"; then
  echo "the program's views warned"; exit 1
fi
echo "program started and reached the sign-in scene"
