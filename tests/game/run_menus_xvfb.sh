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
prefix=xvfb
. "$(dirname "$0")/xvfb_session.sh"

write_profiles "
            <score>4321.000000</score>
            <hospitalNumber>5</hospitalNumber>"

start_xvfb
start_game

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
wait_exit

# Both players, the first one current, the volumes as they were.
grep -q "<Name>Ada</Name>" "$profiles" || fail "Ada is gone"
grep -q "<Name>Bea</Name>" "$profiles" || fail "Bea was not saved"
grep -q "<DefaultProfile>Ada</DefaultProfile>" "$profiles" || fail "Ada is not the current player"
grep -q "<SoundFXVolume>0.700000</SoundFXVolume>" "$profiles" || fail "the sounds volume changed"
grep -q "<MusicVolume>0.400000</MusicVolume>" "$profiles" || fail "the music volume changed"
cat "$home/game.log"
echo "menus under Xvfb: clean, $count screenshots in $pictures"
