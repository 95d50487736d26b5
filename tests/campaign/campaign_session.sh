# What the campaign's tests under Xvfb share, sourced by them after
# ../game/xvfb_session.sh: the program beside a pack with shorter days, where
# the stage's screens put their buttons in an 800 x 600 window, and the waits
# and gestures of a player on them.

# install_program SCRIPTED BUILD DAYS: the program and its pack in a folder of
# their own (it finds the pack beside itself), the pack's levels file
# replaced by one with shorter days (an entry added back unencrypted, which
# the program reads as well). DAYS lists HospitalN:stage:time:goal:patients,
# blank-separated: that hospital's stage (1 to 9) lasts time seconds, with a
# goal of goal patients of patients planned; a "-" keeps the pack's value.
install_program() {
  local scripted=$1 build=$2 days=$3
  mkdir -p "$home/program"
  ln "$scripted" "$home/program/velorin" 2>/dev/null || cp "$scripted" "$home/program/velorin"
  game=$home/program/velorin
  cp "$build/media.zip" "$home/program/media.zip"
  local levels=$home/levels.xml source
  source="$(dirname "${BASH_SOURCE[0]}")/../../media/Media/levels.xml"
  awk -v days="$days" '
    BEGIN {
      n = split(days, list, " ")
      for (k = 1; k <= n; k++) {
        split(list[k], f, ":")
        hospital[k] = f[1]; stage[k] = f[2]
        value["Time", k] = f[3]; value["Objectives", k] = f[4]; value["PatientCount", k] = f[5]
      }
    }
    /<Hospital[0-9]+>/ { match($0, /Hospital[0-9]+/); current = substr($0, RSTART, RLENGTH) }
    match($0, /<(Time|Objectives|PatientCount)>[0-9 ]*</) {
      name = substr($0, RSTART + 1, index(substr($0, RSTART), ">") - 2)
      open = "<" name ">"
      start = index($0, open) + length(open)
      stop = index($0, "</" name ">")
      m = split(substr($0, start, stop - start), values, " ")
      for (k = 1; k <= n; k++) {
        if (hospital[k] != current || stage[k] > m) continue
        if (value[name, k] != "-") values[stage[k]] = value[name, k]
        done[k] = done[k] + 1
      }
      line = values[1]
      for (i = 2; i <= m; i++) line = line " " values[i]
      $0 = substr($0, 1, start - 1) line substr($0, stop)
    }
    { print }
    END { for (k = 1; k <= n; k++) if (done[k] != 3) exit 1 }' "$source" > "$levels" ||
    fail "the short days were not written"
  local index
  index=$(ziptool "$home/program/media.zip" name_locate Media/levels.xml 0 |
    sed -n 's/.*found at index //p')
  [ -n "$index" ] || fail "no Media/levels.xml in the pack"
  ziptool "$home/program/media.zip" delete "$index" add_file Media/levels.xml "$levels" 0 0 \
    > /dev/null || fail "the pack could not be changed"
}

# Where the game's screens put things: the objectives panel's OK; the end
# screen's Try again and Quit/Done; the pause menu's Resume and Options
# (its buttons 46 apart from y 180); the in-game options' Ok.
objectives_ok="560 467"; end_done="550 450"; end_try_again_probe="200 450"
# Where to look for them: beside the pointer, which rests where it clicked.
objectives_ok_probe="605 467"; end_done_probe="605 450"
pause_resume="400 180"; pause_options="400 272"; options_ok="510 378"
# The end screen's cream panel, left of its nurse.
end_panel_probe="130 300"
# The workshop: the tutor's OK in the middle of the panel (and where it sits
# after a purchase), the tab row, the Buy/Sell button under the item, Next
# day; the head-up display's Cancel, shown in the hospital view.
tutor_ok="400 398"; tutor_ok_probe="440 398"; tutor_ok_placed="509 428"
tutor_ok_placed_probe="545 428"
buy_tab="160 92"; sell_tab="320 92"; expenses_tab="480 92"; outfit_tab="640 92"
buy_or_sell="417 485"; next_day="610 518"; next_day_probe="660 518"
cancel_probe="620 585"
# The panel itself, light while no tutor's window dims it.
panel_probe="250 450"; panel_light='r > 200 && g > 200 && b > 200'
# The colours that tell a screen is up: the objectives panel's purple OK,
# the end screen's and the pause menu's blue buttons.
ok_purple='r > 70 && r < 170 && g < 110 && b > 100'
button_blue='b > 110 && r < 100 && g < 140'

# The mean brightness of a region (0 to 1).
bright() { convert "$1" -crop "$2" +repage -format "%[fx:mean]" info:; }
# passes FILE X Y TEST: the pixel of the picture passes the colour test.
passes() {
  pixel "$1" "$2" "$3" | awk -F, "{ r=\$1; g=\$2; b=\$3; exit !($4) }"
}
# until_caption: the day caption, its text over black, is up.
until_caption() {
  for _ in $(seq 1 300); do
    shot "$home/probe.png"
    local corner text
    corner=$(pixel "$home/probe.png" 5 5)
    text=$(bright "$home/probe.png" 400x160+200+220)
    if [ "$corner" = "0,0,0" ] && awk "BEGIN { exit !($text > 0.005) }"; then return 0; fi
    # A loaded machine may take longer for a screenshot than the caption
    # stays up: the objectives that follow it show it came and went.
    if passes "$home/probe.png" $objectives_ok_probe "$ok_purple"; then return 0; fi
    kill -0 $pid 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  fail "no day caption"
}
# until_shown WHAT SECONDS TEST...: shots of the window, about five a
# second, until the command TEST... succeeds on the shot's file.
until_shown() {
  local what=$1 tries=$(($2 * 5))
  shift 2
  for _ in $(seq 1 $tries); do
    shot "$home/probe.png"
    "$@" "$home/probe.png" && return 0
    kill -0 $pid 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  fail "no $what"
}
# is_end_screen FILE: the day's end screen shows its two blue buttons on its
# cream panel (one blue pixel may be the hospital's).
is_end_screen() {
  passes "$1" $end_done_probe "$button_blue" && passes "$1" $end_try_again_probe "$button_blue" &&
    passes "$1" $end_panel_probe 'r > 240 && g > 225 && b > 190'
}
# until_end_screen [SECONDS]: the end screen is up (30 s unless told).
until_end_screen() { until_shown "end screen" ${1:-30} is_end_screen; }
# drag X1 Y1 X2: the left button held from (X1, Y1) along the row to X2, as a
# hand moves a slider's knob.
drag() {
  local x=$1 y=$2 to=$3 steps=8 i
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for i in $(seq 1 $steps); do
    xdotool mousemove --window "$win" $((x + (to - x) * i / steps)) "$y"
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
# answer_tutor [X Y PROBE_X PROBE_Y]: the tutor's window is up (its purple
# OK), and is answered with OK.
answer_tutor() {
  local x=${1:-400} y=${2:-398} px=${3:-440} py=${4:-398}
  until_pixel $px $py "$ok_purple" 20
  click $x $y
  sleep 1
}
# The value of a profile element in the profiles file.
value() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$profiles" | head -n 1; }
# Escape held for a moment, as a hand presses it.
press_escape() {
  xdotool keydown Escape
  sleep 0.2
  xdotool keyup Escape
}
