#!/usr/bin/env bash
# Plays through the menus of the real program under Xvfb, windowed and
# without sound, with real clicks and typing at the places the menus lay
# their buttons out (an 800 x 600 window). Each screen is awaited until it
# settles and kept as a screenshot in <build>/test-pictures/; each must differ
# from the one before. Starts from a profiles file with one player (no current
# one, a score, a campaign between the medium and hard endless thresholds);
# ends by quitting through the question and checks the file the game left.
set -u
game=$1
pictures=$2/test-pictures
home=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  [ -f "$home/game.log" ] && cat "$home/game.log"
  exit 1
}
mkdir -p "$pictures"
rm -f "$pictures"/xvfb-*.png
export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# X11 only; no audio backend at all, so the game runs with its silent sound.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=no-such-backend

profiles="$XDG_DATA_HOME/Lumra's Velorin/Media/profiles.xml"
mkdir -p "$(dirname "$profiles")"
cat > "$profiles" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<Profiles>
    <ProfileNames>
        <Name>Ada</Name>
    </ProfileNames>
    <ProfileData>
        <Empty></Empty>
        <Profile>
            <Name>Ada</Name>
            <score>4321.000000</score>
            <hospitalNumber>5</hospitalNumber>
        </Profile>
    </ProfileData>
    <Common>
        <SoundFXVolume>0.700000</SoundFXVolume>
        <MusicVolume>0.400000</MusicVolume>
        <Fullscreen>0</Fullscreen>
    </Common>
</Profiles>
XML

# A 4:3 screen: the game opens 800 pixels wide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$home/display" 2> "$home/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$home/display" ] && break
  sleep 0.1
done
[ -s "$home/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$home/display")
for _ in $(seq 1 100); do
  xdotool getdisplaygeometry > /dev/null 2>&1 && break
  sleep 0.1
done

"$game" > "$home/game.log" 2>&1 &
pid=$!
win=""
for _ in $(seq 1 150); do
  win=$(xdotool search --name '^Velorin$' 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  kill -0 $pid 2>/dev/null || fail "the game ended at start"
  sleep 0.2
done
[ -n "$win" ] || fail "no window titled Velorin"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "window is ${WIDTH}x${HEIGHT}"

shot() { import -window "$win" "$1" 2> /dev/null; }
# Pixels that differ between two pictures (within a crop when given).
differ() {
  local a=$1 b=$2 crop=${3:-}
  if [ -n "$crop" ]; then
    compare -metric AE -extract "$crop" "$a" "$b" null: 2>&1 | awk '{print int($1)}'
  else
    compare -metric AE "$a" "$b" null: 2>&1 | awk '{print int($1)}'
  fi
}
# The colour "r,g,b" of a pixel of a picture.
pixel() {
  identify -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" "$1"
}
previous=""
count=0
# keep NAME [CROP]: waits until two shots 0.4 s apart differ in at most a few
# pixels (a blinking caret; within CROP only, for the scrolling credits),
# then keeps the shot and checks it is unlike the one kept before.
keep() {
  local name=$1 crop=${2:-} a="$home/a.png" b="$home/b.png" settled=""
  shot "$a"
  for _ in $(seq 1 60); do
    sleep 0.4
    shot "$b"
    local d
    d=$(differ "$a" "$b" "$crop")
    if [ -n "$d" ] && [ "$d" -le 120 ]; then settled=1; break; fi
    mv "$b" "$a"
  done
  [ -n "$settled" ] || fail "$name never settled"
  count=$((count + 1))
  local kept
  kept=$(printf '%s/xvfb-%02d-%s.png' "$pictures" $count "$name")
  cp "$b" "$kept"
  if [ -n "$previous" ]; then
    local d
    d=$(differ "$previous" "$kept")
    [ "$d" -ge 2000 ] || fail "$name looks like the screen before ($d pixels differ)"
  fi
  previous=$kept
  echo "kept $kept"
}
# until X Y COLOUR-TEST: waits (at most 30 s) until the pixel passes the test
# (an awk condition on r, g, b).
until_pixel() {
  local x=$1 y=$2 test=$3
  for _ in $(seq 1 150); do
    shot "$home/probe.png"
    local rgb
    rgb=$(pixel "$home/probe.png" "$x" "$y")
    if echo "$rgb" | awk -F, "{ r=\$1; g=\$2; b=\$3; exit !($test) }"; then return 0; fi
    kill -0 $pid 2>/dev/null || fail "the game ended"
    sleep 0.2
  done
  fail "pixel $x,$y never passed $test"
}
click() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep 0.3
}

# Where the menus put things in an 800 x 600 window. The main menu's buttons
# sit at x 192 on the clipboard, 41.6 apart from y 296; the player button's
# own part is at (684, 577). The profile screen's list starts at y 120, its
# buttons Rename/New at y 430 and Delete/OK at y 480, x 290 and 510; the name
# dialog's OK at (300, 368); the endless screen's Cancel at (400, 414); the
# options' OK at (510, 378); the best nurses' OK at (568, 507); the credits'
# OK at (530, 488); the quit question's Yes and No at (295, 398), (505, 398).
play="192 296"; endless="192 338"; options="192 379"; best="192 421"; credits="192 463"
quit="192 504"; player="684 577"

# The first logo, on black.
until_pixel 5 5 'r+g+b < 10'
until_pixel 400 300 'r+g+b > 100'
keep logo
# The landed menu: the sky shows where the logos were black.
until_pixel 5 5 'b > 150'
keep menu
click $play
keep profile
click 510 430  # New
sleep 1
xdotool type --delay 150 "Bea"
keep new-name
click 300 368  # OK
keep menu-bea
menubea=$previous
click $player
keep profile-again
click 400 120  # Ada
click 510 480  # OK
keep menu-ada
# Endless is grey for the new player and open for the first one.
[ "$(differ "$menubea" "$previous" 190x30+97+323)" -ge 100 ] ||
  fail "Endless looks the same for both players"
click $endless
keep endless
click 400 414  # Cancel
keep menu-back
click $options
keep options
click 510 378
keep menu-after-options
click $best
keep best-nurses
click 568 507
keep menu-after-best
click $credits
sleep 5  # let some of the credits scroll up
# The credits scroll on: only Ok's row and the sides must settle.
keep credits 800x130+0+470
click 530 488
keep menu-after-credits
click $quit
keep quit
click 505 398  # No
keep menu-stays
kill -0 $pid 2>/dev/null || fail "No quit the game"
click $quit
sleep 1
click 295 398  # Yes
# The menu flies out before the program ends.
kill -0 $pid 2>/dev/null || fail "the game ended before the menu left"
for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "the game did not end after Yes"
wait $pid
status=$?
pid=""
[ $status -eq 0 ] || fail "the game exited with $status"

# Both players, the first one current, the volumes as they were.
grep -q "<Name>Ada</Name>" "$profiles" || fail "Ada is gone"
grep -q "<Name>Bea</Name>" "$profiles" || fail "Bea was not saved"
grep -q "<DefaultProfile>Ada</DefaultProfile>" "$profiles" || fail "Ada is not the current player"
grep -q "<SoundFXVolume>0.700000</SoundFXVolume>" "$profiles" || fail "the sounds volume changed"
grep -q "<MusicVolume>0.400000</MusicVolume>" "$profiles" || fail "the music volume changed"
cat "$home/game.log"
echo "menus under Xvfb: clean, $count screenshots in $pictures"
