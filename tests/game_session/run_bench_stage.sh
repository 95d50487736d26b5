#!/usr/bin/env bash
# Runs `velorin-bench stage` for a few frames, headless, so the benchmark
# keeps working; its figures are printed, never judged here. Passes when it
# exits 0 and its last two lines are the step median and the draw ratio
# beside their goals.
set -u
bench=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
out=$("$bench" stage --frames 30 --from 20)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then
  echo "velorin-bench stage exited with $rc" >&2
  exit 1
fi
number='[0-9]+(\.[0-9]+)?'
step=$(printf '%s\n' "$out" | tail -n 2 | head -n 1)
ratio=$(printf '%s\n' "$out" | tail -n 1)
if ! [[ $step =~ ^step_ms_median\ $number\ goal\ 0\.17$ ]]; then
  echo "unexpected step line: $step" >&2
  exit 1
fi
if ! [[ $ratio =~ ^draw_ratio\ $number\ goal\ 1\.15$ ]]; then
  echo "unexpected ratio line: $ratio" >&2
  exit 1
fi
# The frames were drawn: the engine handed polygons to SDL.
if ! printf '%s\n' "$out" | grep -Eq '^# per frame \(median\): [1-9][0-9]* polygons'; then
  echo "no polygons drawn" >&2
  exit 1
fi
