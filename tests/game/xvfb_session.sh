# What the whole-program tests under Xvfb share, sourced by them: a fresh
# home with its XDG folders, an X server of our own, the game started in it
# without sound, its 800 x 600 window found, and the means to look at it and
# act on it: screenshots that wait until the screen settles, pixel probes,
# clicks. Set before sourcing: game (the program), pictures (where kept
# screenshots go) and prefix (their names begin with it).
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
  # The last look at the screen, to see what it showed instead.
  [ -f "$home/probe.png" ] && cp "$home/probe.png" "$pictures/$prefix-failed.png" &&
    echo "the screen then: $pictures/$prefix-failed.png"
  [ -f "$home/game.log" ] && cat "$home/game.log"
  exit 1
}
mkdir -p "$pictures"
rm -f "$pictures/$prefix"-*.png
export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# X11 only; no audio backend at all, so the game runs with its silent sound.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=no-such-backend
profiles="$XDG_DATA_HOME/Lumra's Velorin/Media/profiles.xml"
mkdir -p "$(dirname "$profiles")"
# write_profiles ELEMENTS: a profiles file with one player, Ada, not the
# current one yet, whose profile holds those elements; sounds at 0.7, music
# at 0.4, windowed.
write_profiles() {
  cat > "$profiles" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<Profiles>
    <ProfileNames>
        <Name>Ada</Name>
    </ProfileNames>
    <ProfileData>
        <Empty></Empty>
        <Profile>
            <Name>Ada</Name>$1
        </Profile>
    </ProfileData>
    <Common>
        <SoundFXVolume>0.700000</SoundFXVolume>
        <MusicVolume>0.400000</MusicVolume>
        <Fullscreen>0</Fullscreen>
    </Common>
</Profiles>
XML
}

# start_xvfb: a 4:3 screen, so the game opens 800 pixels wide.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$home/display" \
    2> "$home/xvfb.log" &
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
}

# start_game: the program in the background, its window in $win.
start_game() {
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
}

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
# keep_shot NAME FILE: keeps the picture and checks it is unlike the one kept
# before.
keep_shot() {
  local name=$1 file=$2
  count=$((count + 1))
  local kept
  kept=$(printf '%s/%s-%02d-%s.png' "$pictures" "$prefix" $count "$name")
  cp "$file" "$kept"
  if [ -n "$previous" ]; then
    local d
    d=$(differ "$previous" "$kept")
    [ "$d" -ge 2000 ] || fail "$name looks like the screen before ($d pixels differ)"
  fi
  previous=$kept
  echo "kept $kept"
}
# keep NAME [CROP]: waits until two shots 0.4 s apart differ in at most a few
# pixels (a blinking caret; within CROP only, for a screen that moves
# elsewhere), then keeps the shot as keep_shot does.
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
  keep_shot "$name" "$b"
}
# until_pixel X Y COLOUR-TEST [SECONDS]: waits (30 s unless told) until the
# pixel passes the test (an awk condition on r, g, b).
until_pixel() {
  local x=$1 y=$2 test=$3 tries=$(((${4:-30}) * 5))
  for _ in $(seq 1 $tries); do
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
# wait_exit: the program ends by itself (10 s at most) with status 0.
wait_exit() {
  for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $pid 2>/dev/null && fail "the game did not end"
  wait $pid
  local status=$?
  pid=""
  [ $status -eq 0 ] || fail "the game exited with $status"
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
