#!/usr/bin/env bash
# Two days of the campaign in the real program under Xvfb, windowed and
# without sound. The program is the test build that adds the scripted player,
# which plays the first day by injected pointer input; everything else is
# real clicks and keys at the places the screens lay their buttons out (an
# 800 x 600 window). The pack is the build's own with shorter first days, so
# that the run stays short: day 1 lasts 75 s with a goal of two patients,
# day 2 lasts 30 s.
#
# A player is picked, Play starts a new campaign (its opening cutscene is
# skipped with Enter, the map flight lands), day 1 is won and closed with
# Done; on day 2 the pause menu is opened with Escape, Options and their Ok,
# Resume, the day is lost by doing nothing and closed with Quit; then Quit
# and Yes in the main menu. Each screen is kept as a screenshot in
# <build>/test-pictures/ once settled, each unlike the one before. The
# program ends with status 0 and the file holds stage 2, day 2 and the start
# money with day 1's score, which is also the campaign's score.
#
# Usage: run_campaign_xvfb.sh <velorin-scripted> <build folder>
set -u
scripted=$1
build=$2
pictures=$build/test-pictures
prefix=campaign
. "$(dirname "$0")/../game/xvfb_session.sh"

# The program and its pack in a folder of their own (it finds the pack
# beside itself); the pack's levels file replaced by one with shorter days
# (an entry added back unencrypted, which the program reads as well).
mkdir -p "$home/program"
ln "$scripted" "$home/program/velorin" 2>/dev/null || cp "$scripted" "$home/program/velorin"
game=$home/program/velorin
cp "$build/media.zip" "$home/program/media.zip"
levels=$home/levels.xml
# Hospital1 comes first: its first Time, Objectives and PatientCount lists.
awk '
  /<Time>/ && !t { sub(/<Time>[0-9]+ [0-9]+ /, "<Time>75 30 "); t = 1 }
  /<Objectives>/ && !o { sub(/<Objectives>[0-9]+ /, "<Objectives>2 "); o = 1 }
  /<PatientCount>/ && !p { sub(/<PatientCount>[0-9]+ /, "<PatientCount>5 "); p = 1 }
  { print }' "$(dirname "$0")/../../media/Media/levels.xml" > "$levels"
grep -q "<Time>75 30 " "$levels" || fail "the short days were not written"
index=$(ziptool "$home/program/media.zip" name_locate Media/levels.xml 0 |
  sed -n 's/.*found at index //p')
[ -n "$index" ] || fail "no Media/levels.xml in the pack"
ziptool "$home/program/media.zip" delete "$index" add_file Media/levels.xml "$levels" 0 0 \
  > /dev/null || fail "the pack could not be changed"

# One player, not the current one yet, with no progress, who has seen the
# tutor's low-health lesson: on the idle second day nobody would answer it.
write_profiles "
            <DoneAngryPatientTutorial>1</DoneAngryPatientTutorial>"

# The mean brightness of a region (0 to 1).
bright() { convert "$1" -crop "$2" +repage -format "%[fx:mean]" info:; }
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
    if pixel "$home/probe.png" $objectives_ok_probe |
        awk -F, "{ r=\$1; g=\$2; b=\$3; exit !($ok_purple) }"; then return 0; fi
    kill -0 $pid 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  fail "no day caption"
}
# Escape held for a moment, as a hand presses it.
press_escape() {
  xdotool keydown Escape
  sleep 0.2
  xdotool keyup Escape
}

# Where the game's screens put things: the objectives panel's OK; the end
# screen's Try again and Quit/Done; the pause menu's Resume and Options
# (its buttons 46 apart from y 180); the in-game options' Ok.
objectives_ok="560 467"; end_done="550 450"
# Where to look for them: beside the pointer, which rests where it clicked.
objectives_ok_probe="605 467"; end_done_probe="605 450"
pause_resume="400 180"; pause_options="400 272"; options_ok="510 378"
# The colours that tell a screen is up: the objectives panel's purple OK,
# the end screen's and the pause menu's blue buttons.
ok_purple='r > 70 && r < 170 && g < 110 && b > 100'
button_blue='b > 110 && r < 100 && g < 140'

start_xvfb
start_game

# The landed menu: the sky shows where the logos were black.
until_pixel 5 5 'b > 150' 60
keep menu
click $play
keep profiles
click 400 120  # Ada
click 510 480  # OK
keep menu-ada
click $play
# A new campaign opens with its cutscene; Enter skips it, then the plane
# flies to the first hospital and the day caption follows.
sleep 3
xdotool key Return
until_caption
keep caption
until_pixel $objectives_ok_probe "$ok_purple" 30
keep objectives
click $objectives_ok
sleep 4
shot "$home/play.png"
keep_shot play "$home/play.png"

# Day 1 ends: the end screen, its rows counted; the confetti over its upper
# corners moves on, so the rest must settle.
until_pixel $end_done_probe "$button_blue" 300
sleep 4
keep won 560x260+120+170
click $end_done

# Day 2.
until_caption
keep caption-day-2
until_pixel $objectives_ok_probe "$ok_purple" 30
sleep 1
click $objectives_ok
sleep 3
press_escape
until_pixel 460 180 "$button_blue" 30
keep pause
click $pause_options
keep options
click $options_ok
# The options slide out and the pause menu flies in again.
sleep 2
until_pixel 460 180 "$button_blue" 30
sleep 2
click $pause_resume
# Nobody plays: the day is lost when its clock runs out.
until_pixel $end_done_probe "$button_blue" 90
sleep 4
keep lost
click $end_done  # Quit after a lost day
until_pixel 5 5 'b > 150' 30
keep menu-again
click $quit
sleep 1
click 295 398  # Yes
wait_exit

value() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$profiles" | head -n 1; }
[ "$(value DefaultProfile)" = Ada ] || fail "Ada is not the current player"
[ "$(value hospitalNumber)" = 0 ] || fail "hospital $(value hospitalNumber)"
[ "$(value stageNumber)" = 2 ] || fail "stage $(value stageNumber), not 2: day 1 was not won"
[ "$(value dayNumber)" = 2 ] || fail "day $(value dayNumber), not 2"
funds=$(value totalFunds)
score=$(value score)
awk "BEGIN { exit !($score > 0 && $funds == 500 + $score) }" ||
  fail "funds $funds are not the start money 500 and day 1's score $score"
cat "$home/game.log"
echo "campaign under Xvfb: clean, $count screenshots in $pictures"
