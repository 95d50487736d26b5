#!/usr/bin/env bash
# One short fuzz run: the target over its seeds and then its own mutations,
# for a fixed number of inputs with a fixed seed, so the run is the same each
# time. New inputs and crash files go to a fresh folder in the build tree.
# Usage: run_short.sh <fuzz target> <seed folder> <work folder> <runs>
set -u
target=$1
seeds=$2
work=$3
runs=$4
[ -d "$seeds" ] && [ -n "$(ls -A "$seeds")" ] || { echo "no seeds in $seeds"; exit 1; }
rm -rf "$work"
mkdir -p "$work/corpus"
exec "$target" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "$seeds"
