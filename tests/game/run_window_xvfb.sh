#!/usr/bin/env bash
# Opens the game in a real window under Xvfb, finds the window by its title,
# closes it with SIGTERM (SDL turns it into the window's quit request) and
# expects a clean exit.
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

cat > "$home/inner.sh" <<'INNER'
game=$1
"$game" > "$HOME/game.log" 2>&1 &
pid=$!
found=""
for _ in $(seq 1 150); do
  found=$(xdotool search --name '^Velorin$' 2>/dev/null | head -n 1)
  [ -n "$found" ] && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
if [ -z "$found" ]; then
  echo "no window titled Velorin"
  kill -KILL $pid 2>/dev/null
  cat "$HOME/game.log"
  exit 1
fi
echo "window $found: $(xdotool getwindowname "$found")"
sleep 1
kill -TERM $pid
wait $pid
status=$?
cat "$HOME/game.log"
exit $status
INNER
# Once with SDL's own choice of renderer (OpenGL on Mesa), once with its
# software renderer.
xvfb-run -a -s "-screen 0 1280x800x24" bash "$home/inner.sh" "$game"
status=$?
if [ $status -ne 0 ]; then echo "window run (OpenGL) failed with $status"; exit 1; fi
SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1280x800x24" bash "$home/inner.sh" "$game"
status=$?
if [ $status -ne 0 ]; then echo "window run (software) failed with $status"; exit 1; fi
echo "window runs: clean"
