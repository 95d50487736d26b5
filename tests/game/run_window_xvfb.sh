#!/usr/bin/env bash
# Opens the game in a real window under Xvfb, finds the window by its title,
# closes it with SIGTERM (SDL turns it into the window's quit request) and
# expects a clean exit. Once with SDL's own choice of renderer (OpenGL on
# Mesa), once with its software renderer.
set -u
game=$1
home=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# X11 only: no quiet fall-back to an off-screen driver.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# Our own server on a free display (the server picks and reports it).
# -noreset: the server would otherwise reset when its last client (a readiness
# probe) disconnects, refusing connections meanwhile.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3> "$home/display" 2> "$home/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$home/display" ] && break
  sleep 0.1
done
[ -s "$home/display" ] || { echo "Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$home/display")
ready=""
for _ in $(seq 1 100); do
  if xdotool getdisplaygeometry > /dev/null 2>&1; then ready=1; break; fi
  sleep 0.1
done
[ -n "$ready" ] || { echo "Xvfb on $DISPLAY does not answer"; cat "$home/xvfb.log"; exit 1; }

run_once() {
  "$game" > "$home/game.log" 2>&1 &
  local pid=$! found=""
  for _ in $(seq 1 150); do
    found=$(xdotool search --name '^Velorin$' 2>/dev/null | head -n 1)
    [ -n "$found" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "$found" ]; then
    echo "no window titled Velorin on $DISPLAY"
    kill -KILL $pid 2>/dev/null
    cat "$home/game.log"
    return 1
  fi
  echo "window $found: $(xdotool getwindowname "$found")"
  sleep 1
  kill -TERM $pid
  wait $pid
  local status=$?
  cat "$home/game.log"
  return $status
}

run_once || { echo "window run (OpenGL) failed"; exit 1; }
SDL_RENDER_DRIVER=software run_once || { echo "window run (software) failed"; exit 1; }
echo "window runs: clean"
