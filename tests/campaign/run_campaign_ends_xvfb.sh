#!/usr/bin/env bash
# The ends of the hospitals in the real program under Xvfb, windowed and
# without sound, from profiles written here; the pack's last stages of the
# first and the last hospital are made short (75 s with a goal of two of five
# patients; 100 s with two of three). The program is the test build that adds
# the scripted player, which plays the first day it sees by injected pointer
# input; everything else is real clicks and keys.
#
# (a) A player at the first hospital's last stage: Play, the day caption, the
# objectives' OK, the workshop (its lesson answered if the stage has one)
# and Next day; the day is won and closed with Done; the hospital is covered
# and the next hospital's letter shown, answered with OK; the plane flies
# from the first hospital to the second on the map and the next hospital's
# caption follows. The program is then ended as a window is closed (SDL
# turns SIGTERM into its quit event) and ends with status 0; the file holds
# the second hospital's first stage and day and its start money.
#
# (b) A player at the last hospital's last stage, in a second start of the
# program: the day is won and closed with Done; the final letter, answered;
# the helicopter leaves the roof, the final flight on the map, the closing
# cutscene with its subtitle, the credits and their OK lead to the main menu;
# Quit and Yes end the program with status 0. The file holds the last
# hospital's last stage with the won day's score on its funds.
#
# Each screen is kept as a screenshot in <build>/test-pictures/, each unlike
# the one before.
#
# Usage: run_campaign_ends_xvfb.sh <velorin-scripted> <build folder>
set -u
scripted=$1
build=$2
pictures=$build/test-pictures
prefix=hospital-ends
. "$(dirname "$0")/../game/xvfb_session.sh"
. "$(dirname "$0")/campaign_session.sh"

media=$(dirname "$0")/../../media/Media
stages=$(sed -n 's:.*<StageCount>\([0-9]*\)</StageCount>.*:\1:p' "$media/globals.xml" | head -n 1)
[ -n "$stages" ] || fail "no StageCount in globals.xml"
# The hospitals of the levels file, Hospital1 to HospitalN.
hospitals=$(grep -c '^ *<Hospital[0-9]*>' "$media/levels.xml")
[ "$hospitals" -ge 2 ] || fail "$hospitals hospitals in levels.xml"
last=$((hospitals - 1))
# The start money of HospitalN.
start_money() {
  awk -v h="<Hospital$1>" '
    index($0, h) { inside = 1 }
    inside && /<StartMoney>/ { gsub(/[^0-9.]/, ""); print; exit }' "$media/levels.xml"
}
install_program "$scripted" "$build" \
  "Hospital1:$stages:75:2:5 Hospital$hospitals:$stages:100:2:3"

# profile_at HOSPITAL STAGE DAY FUNDS: Ada is the current player, at that
# stage with those funds, and has seen the tutor's low-health lesson.
profile_at() {
  write_profiles "
            <DoneAngryPatientTutorial>1</DoneAngryPatientTutorial>
            <hospitalNumber>$1</hospitalNumber>
            <stageNumber>$2</stageNumber>
            <dayNumber>$3</dayNumber>
            <totalFunds>$4</totalFunds>"
  sed -i 's:</ProfileNames>:</ProfileNames>\n    <DefaultProfile>Ada</DefaultProfile>:' "$profiles"
}

# workshop_free FILE: the workshop's panel is in, undimmed, with its Next
# day; a tutor's window on the way is answered with OK.
workshop_free() {
  passes "$1" $panel_probe "$panel_light" && passes "$1" $next_day_probe "$button_blue" &&
    return 0
  if passes "$1" $tutor_ok_probe "$ok_purple"; then
    click $tutor_ok
    sleep 0.5
  fi
  return 1
}
# is_letter FILE: a letter's paper over the hospital, its lines empty in
# three places.
is_letter() {
  local cream='r > 235 && g > 225 && b > 190'
  passes "$1" 300 420 "$cream" && passes "$1" 480 440 "$cream" && passes "$1" 560 330 "$cream"
}
# is_map FILE: the map's sea in the upper left corner and on the left edge.
is_map() {
  local sea='r < 60 && g > 60 && g < 120 && b > 110'
  passes "$1" 5 5 "$sea" && passes "$1" 20 400 "$sea"
}
# is_subtitle FILE: the cutscene's dark road along the bottom, with the lit
# letters of a subtitle on it.
is_subtitle() {
  passes "$1" 400 590 'r < 40 && g < 40 && b < 40' || return 1
  local lit
  lit=$(convert "$1" -crop 400x20+200+553 +repage -colorspace gray -threshold 70% \
    -format "%[fx:mean]" info:)
  awk "BEGIN { exit !($lit > 0.01) }"
}
# play_last_day NAME: from the main menu, Play, the caption, the objectives,
# the workshop and Next day; the scripted player wins the day; Done.
play_last_day() {
  local name=$1
  until_pixel 5 5 'b > 150' 60
  keep $name-menu
  click $play
  until_caption
  keep $name-caption
  until_pixel $objectives_ok_probe "$ok_purple" 30
  # The panel flies in under its OK: a click before it has landed is not
  # taken, and the OK is clicked again.
  for _ in 1 2 3 4 5; do
    sleep 1
    click $objectives_ok
    sleep 1
    shot "$home/probe.png"
    passes "$home/probe.png" $objectives_ok_probe "$ok_purple" || break
  done
  until_shown "free Next day in the workshop" 30 workshop_free
  keep $name-workshop
  click $next_day
  until_end_screen 400
  sleep 4
  keep $name-won 560x260+120+170
  click $end_done
}
credits_ok="530 488"; credits_ok_probe="560 478"; letter_ok="660 575"

start_xvfb

# (a) The first hospital's last stage.
profile_at 0 "$stages" 12 3000
start_game
play_last_day first
until_shown letter 30 is_letter
keep first-letter
click $letter_ok
until_shown map 30 is_map
shot "$home/map.png"
keep_shot first-flight "$home/map.png"
until_caption
keep first-next-caption
kill -TERM $pid
wait_exit
[ "$(value hospitalNumber)" = 1 ] || fail "hospital $(value hospitalNumber), not the second"
[ "$(value stageNumber)" = 1 ] || fail "stage $(value stageNumber), not 1"
[ "$(value dayNumber)" = 1 ] || fail "day $(value dayNumber), not 1"
money=$(start_money 2)
awk "BEGIN { exit !($(value totalFunds) == $money) }" ||
  fail "funds $(value totalFunds) are not the second hospital's start money $money"

# (b) The last hospital's last stage.
profile_at $last "$stages" 40 5000
start_game
play_last_day last
until_shown letter 30 is_letter
keep last-letter
click $letter_ok
# The nurse walks to the helicopter on the roof and it takes off.
sleep 1.5
shot "$home/helicopter.png"
keep_shot last-helicopter "$home/helicopter.png"
until_shown map 30 is_map
shot "$home/map.png"
keep_shot last-flight "$home/map.png"
until_shown "cutscene subtitle" 40 is_subtitle
shot "$home/cutscene.png"
keep_shot last-cutscene "$home/cutscene.png"
# The credits roll over the menu's picture: kept where they do not roll.
until_pixel $credits_ok_probe "$ok_purple" 60
sleep 3
keep last-credits 200x600+0+0
click $credits_ok
until_pixel 5 5 'b > 150' 30
keep last-menu
click $quit
sleep 1
click 295 398  # Yes
wait_exit
[ "$(value hospitalNumber)" = $last ] || fail "hospital $(value hospitalNumber), not $last"
[ "$(value stageNumber)" = "$stages" ] || fail "stage $(value stageNumber), not $stages"
# The won day's score, at least its funds goal of 3 x 120, is more than the
# workshop's expenses.
awk "BEGIN { exit !($(value totalFunds) > 5000) }" ||
  fail "funds $(value totalFunds): the won day's score was not added to 5000"
echo "the hospitals' ends under Xvfb: clean, $count screenshots in $pictures"
