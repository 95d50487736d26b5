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
# Done. Day 2 begins in the workshop with its lesson: the tutor's windows
# are answered, the offered couch is bought and placed on a blinking place in
# the hospital view, the old couch is sold, the salaries slider is raised
# (the funds go lower) and the outfit's green slider lowered (the preview
# nurse turns purple), then Next day. On day 2 the pause menu is opened with
# Escape, Options and their Ok, Resume, the day is lost by doing nothing and
# closed with Quit; then Quit and Yes in the main menu. Each screen is kept as
# a screenshot in <build>/test-pictures/ once settled, each unlike the one
# before. The program ends with status 0 and the file holds stage 2, day 2
# and the start money with day 1's score, which is also the campaign's score:
# the lost day undid the workshop's spending, and the layout is the one saved
# before the workshop; the outfit chosen there is kept.
#
# Usage: run_campaign_xvfb.sh <velorin-scripted> <build folder>
set -u
scripted=$1
build=$2
pictures=$build/test-pictures
prefix=campaign
. "$(dirname "$0")/../game/xvfb_session.sh"

. "$(dirname "$0")/campaign_session.sh"

# Hospital 0's first day 75 s with a goal of two of five patients, its second
# 30 s.
install_program "$scripted" "$build" "Hospital1:1:75:2:5 Hospital1:2:30:-:-"

# One player, not the current one yet, with no progress, who has seen the
# tutor's low-health lesson: on the idle second day nobody would answer it.
write_profiles "
            <DoneAngryPatientTutorial>1</DoneAngryPatientTutorial>"

# On day 2 in the workshop: a blinking free place (upper right on the ground
# floor) and the couch already standing (lower right, its base); the
# salaries slider's knob and the outfit's green knob.
free_place="635 260"; old_couch="745 440"
salaries_knob="401 242"; green_knob="388 315"
# The funds' value box at the top of the panel; the preview nurse's dress.
funds_box="90x22+445+118"; nurse_dress="30x30+485+354"
# The buy tab's grid of offers, left of the item's card.
offers_grid="230x300+90+220"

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
until_end_screen 300
sleep 4
keep won 560x260+120+170
click $end_done

# Day 2.
until_caption
keep caption-day-2
until_pixel $objectives_ok_probe "$ok_purple" 30
sleep 1
click $objectives_ok
# Closing the objectives saved the layout the day begins with.
until_pixel $tutor_ok_probe "$ok_purple" 30
machines_before=$(value machineInformation)
colour_before=$(value nurseColor)
[ -n "$machines_before" ] || fail "no layout saved before the workshop"

# The workshop slides in and its tutor welcomes the player; after the second
# window the lesson points at Buy (Next day is held until the couch stands).
keep workshop
answer_tutor
answer_tutor
until_pixel $panel_probe "$panel_light" 10
# The lesson's arrow bobs over Buy: settled on the grid of offers.
keep buy-tab $offers_grid
click $buy_or_sell
# The hospital view: the free places blink, the people in it move; the
# tutor's window asks for a place (settled on it).
until_pixel $cancel_probe "$button_blue" 10
sleep 1.5
keep placing 320x220+80+50
click $free_place
# Placed: the panel comes back with the tutor's praise, the price paid.
until_pixel $tutor_ok_placed_probe "$ok_purple" 20
sleep 0.5
keep placed
answer_tutor $tutor_ok_placed $tutor_ok_placed_probe
answer_tutor
until_pixel $panel_probe "$panel_light" 10
# The sell tab offers what stands in the hospital; the old couch is sold.
click $sell_tab
sleep 1
keep sell-tab
click $buy_or_sell
until_pixel $cancel_probe "$button_blue" 10
sleep 1.5
keep selling 180x500+0+100
click $old_couch
until_pixel $cancel_probe 'b < 80' 10
sleep 1.5
keep sold
# Raising the salaries lowers the funds at once.
click $expenses_tab
sleep 1
keep expenses
before=$previous
drag $salaries_knob 430
sleep 1.5
keep expenses-raised
# The funds' box shows another number.
[ "$(differ "$before" "$previous" $funds_box)" -ge 20 ] || fail "the funds did not change"
# Less green: the preview nurse is tinted purple. She moves as she stands:
# the tab is settled on its sliders.
click $outfit_tab
sleep 1
keep outfit 330x600+0+0
before=$previous
drag $green_knob 325
sleep 1
keep outfit-tinted 330x600+0+0
# The preview nurse's dress holds less green than before.
green() { convert "$1" -crop $nurse_dress +repage -format "%[fx:mean.g]" info:; }
awk "BEGIN { exit !($(green "$previous") < $(green "$before") - 0.05) }" ||
  fail "the preview nurse was not tinted"
click $next_day
# The day goes on with the couch where it was placed and the nurse in her
# new colours (patients come and go: a plain shot).
sleep 4
shot "$home/play.png"
keep_shot day-2 "$home/play.png"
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
until_end_screen 90
sleep 4
keep lost
click $end_done  # Quit after a lost day
until_pixel 5 5 'b > 150' 30
keep menu-again
click $quit
sleep 1
click 295 398  # Yes
wait_exit

[ "$(value DefaultProfile)" = Ada ] || fail "Ada is not the current player"
[ "$(value hospitalNumber)" = 0 ] || fail "hospital $(value hospitalNumber)"
[ "$(value stageNumber)" = 2 ] || fail "stage $(value stageNumber), not 2: day 1 was not won"
[ "$(value dayNumber)" = 2 ] || fail "day $(value dayNumber), not 2"
funds=$(value totalFunds)
score=$(value score)
awk "BEGIN { exit !($score > 0 && $funds == 500 + $score) }" ||
  fail "funds $funds are not the start money 500 and day 1's score $score"
[ "$(value machineInformation)" = "$machines_before" ] ||
  fail "layout $(value machineInformation), not the one before the workshop: $machines_before"
colour=$(value nurseColor)
[ -n "$colour" ] && [ "$colour" != "$colour_before" ] ||
  fail "the outfit's colour was not kept: nurseColor '$colour', before '$colour_before'"
cat "$home/game.log"
echo "campaign under Xvfb: clean, $count screenshots in $pictures"
