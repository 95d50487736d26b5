#!/usr/bin/env bash
# Runs the quad renderer's pixel tests in a real window under Xvfb, where SDL
# picks OpenGL (Mesa), so batched frames are compared there too.
set -u
tests=$1
home=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
# -noreset: the server would otherwise reset when its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3> "$home/display" 2> "$home/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$home/display" ] && break
  sleep 0.1
done
[ -s "$home/display" ] || { echo "Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$home/display")
# X11 only: no quiet fall-back to the dummy driver.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
out=$("$tests" --gtest_filter='EngineGfx.*' 2>&1)
rc=$?
printf '%s\n' "$out"
[ $rc -eq 0 ] || exit 1
if ! printf '%s\n' "$out" | grep -q '^# renderer opengl'; then
  echo "the tests did not draw with OpenGL" >&2
  exit 1
fi
