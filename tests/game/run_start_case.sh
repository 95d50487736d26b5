#!/usr/bin/env bash
# Starts the whole program headless the way one user's start can go wrong,
# from a copy of the program in a folder of its own (it finds its pack
# beside itself), and checks the outcome:
#   missing, empty, truncated, wrong-password: a pack that cannot be used;
#   damaged-animations, damaged-objects: a pack with one damaged data file;
#     each ends the start with status 1, a line naming the cause and no
#     sanitizer report, and never logs the pack's password;
#   fifo-profiles: a FIFO in place of profiles.xml is a normal start.
# Usage: run_start_case.sh <velorin> <media source folder> <case>
set -u
game=$1
media=$2
case=$3
build=$(cd "$(dirname "$game")" && pwd)
pack=$build/media.zip
work=$(mktemp -d "$build/start-case.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CACHE_HOME=$work/home/cache
export XDG_RUNTIME_DIR=$work/home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
# A sanitizer report must not pass for the failed start's status 1.
export ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86
ln "$game" "$work/velorin" 2>/dev/null || cp "$game" "$work/velorin"
profiles="$XDG_DATA_HOME/Lumra's Velorin/Media/profiles.xml"

# The pack with one entry's contents replaced (added back unencrypted: the
# program reads such entries as well).
damage() {
  cp "$pack" "$work/media.zip"
  local index
  index=$(ziptool "$work/media.zip" name_locate "$1" 0 | sed -n 's/.*found at index //p')
  [ -n "$index" ] || { echo "no $1 in the pack"; exit 1; }
  ziptool "$work/media.zip" delete "$index" add "$1" "$2" > /dev/null || exit 1
}

case $case in
  missing) cause="cannot be used: there is no such file" ;;
  empty)
    : > "$work/media.zip"
    cause="cannot be used: it is no zip archive"
    ;;
  truncated)
    head -c $(($(stat -c %s "$pack") / 2)) "$pack" > "$work/media.zip"
    cause="cannot be used: it is no zip archive"
    ;;
  wrong-password)
    (cd "$media" && zip -q -r -P "made-by-another-build" "$work/media.zip" Media)
    cause="its password or contents are wrong"
    ;;
  damaged-animations)
    damage Media/animationInfo.xml "<AnimationInfo><animation>1 4 4 1"
    cause='Velorin cannot start: the animation table Media\animationInfo.xml is damaged'
    ;;
  damaged-objects)
    damage Media/objectInfo.xml "<ObjectInfo><object>"
    cause='Velorin cannot start: the object file Media\objectInfo.xml is damaged'
    ;;
  fifo-profiles)
    cp "$pack" "$work/media.zip"
    mkdir -p "$(dirname "$profiles")"
    mkfifo "$profiles"
    "$work/velorin" > "$work/log" 2>&1 &
    first=$!
    for _ in $(seq 1 100); do
      [ -e "$XDG_RUNTIME_DIR/Lumras_Velorin_MUTEX" ] && break
      sleep 0.1
    done
    sleep 1
    kill -0 $first 2>/dev/null || { echo "the game ended early"; cat "$work/log"; exit 1; }
    kill -TERM $first
    wait $first
    status=$?
    cat "$work/log"
    [ $status -eq 0 ] || { echo "game exited with $status"; exit 1; }
    [ -f "$profiles" ] && [ ! -p "$profiles" ] || { echo "no profiles file saved"; exit 1; }
    echo "start with a FIFO as profiles.xml: normal"
    exit 0
    ;;
  *)
    echo "unknown case $case"
    exit 2
    ;;
esac

timeout 30 "$work/velorin" > "$work/log" 2>&1
status=$?
cat "$work/log"
[ $status -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
grep -qF -- "$cause" "$work/log" || { echo "no line saying: $cause"; exit 1; }
grep -q "Velorin cannot start: " "$work/log" || { echo "no line saying the start failed"; exit 1; }
if grep -qF -- "$(cat "$build/generated/pack-password.txt")" "$work/log"; then
  echo "the pack's password was logged"
  exit 1
fi
echo "start with $case: status 1, cause named"
