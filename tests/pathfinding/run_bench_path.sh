#!/usr/bin/env bash
# Runs `velorin-bench path` with a few queries per graph, headless, so the
# benchmark keeps working; its figures are printed, never judged here. Passes
# when it exits 0 and its last line is the 30 x 30 median beside its goal.
set -u
bench=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
out=$("$bench" path --queries 20)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then
  echo "velorin-bench path exited with $rc" >&2
  exit 1
fi
last=$(printf '%s\n' "$out" | tail -n 1)
if ! [[ $last =~ ^path_us_median_30x30\ [0-9]+(\.[0-9]+)?\ goal\ 5$ ]]; then
  echo "unexpected last line: $last" >&2
  exit 1
fi
