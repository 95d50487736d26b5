#!/usr/bin/env bash
# Starts the game without any display, which must refuse in one line; then
# headless, then a second copy, which must end at once and write nothing,
# also with a damaged profiles file in the data folder (the first copy's to
# handle); then asks the first to quit (SIGTERM) and expects a clean exit (0:
# no sanitizer report, no leak).
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"

# With no display at all (and no video driver chosen) the game says so in one
# line and ends with status 1 instead of running in a window nobody sees.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$game" > "$home/nodisplay.out" 2> "$home/nodisplay.err"
status=$?
if [ $status -ne 1 ] || [ "$(wc -l < "$home/nodisplay.err")" -ne 1 ] || ! grep -q "needs a display" "$home/nodisplay.err"; then
  echo "without a display: status $status, output:"; cat "$home/nodisplay.out" "$home/nodisplay.err"; exit 1
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

"$game" > "$home/first.log" 2>&1 &
first=$!
# Wait until the first copy holds the single-instance lock.
for _ in $(seq 1 100); do
  [ -e "$XDG_RUNTIME_DIR/Lumras_Velorin_MUTEX" ] && break
  sleep 0.1
done
sleep 0.5
kill -0 $first 2>/dev/null || { echo "first copy ended early"; cat "$home/first.log"; exit 1; }

profiles="$XDG_DATA_HOME/Lumra's Velorin/Media/profiles.xml"
mkdir -p "$(dirname "$profiles")"
printf '<Profiles><ProfileNames><Name>Ann' > "$profiles"
before=$(find "$XDG_DATA_HOME" "$XDG_CACHE_HOME" -type f -printf '%p %s %T@\n' | sort)
timeout 30 "$game" > "$home/second.log" 2>&1
second=$?
after=$(find "$XDG_DATA_HOME" "$XDG_CACHE_HOME" -type f -printf '%p %s %T@\n' | sort)
if [ $second -ne 0 ]; then echo "second copy exited with $second"; cat "$home/second.log"; exit 1; fi
if [ "$before" != "$after" ]; then echo "second copy wrote files:"; diff <(echo "$before") <(echo "$after"); exit 1; fi
kill -0 $first 2>/dev/null || { echo "first copy did not survive the second"; cat "$home/first.log"; exit 1; }

kill -TERM $first
wait $first
status=$?
cat "$home/first.log"
if [ $status -ne 0 ]; then echo "game exited with $status"; exit 1; fi
echo "headless run: clean"
