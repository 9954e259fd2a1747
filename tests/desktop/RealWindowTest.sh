#!/usr/bin/env bash
# Plays the game in a real window on a screen of its own: taps the monster with the mouse, gives the focus to another
# window and back, closes the window through the window manager, reads the save that it leaves, and starts the game
# once more on it. Usage: RealWindowTest.sh GAME
set -euo pipefail
game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
started=()

stop_started() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_started EXIT

# Takes an ended process off the list, so that its number, free again, is never signalled.
forget() {
    local pid kept=()
    for pid in "${started[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
    started=("${kept[@]}")
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for SECONDS COMMAND...: until the command succeeds.
wait_for() {
    local tenths=$(($1 * 10))
    shift
    until "$@" 2>/dev/null; do
        ((tenths-- > 0)) || return 1
        sleep 0.1
    done
}

# A screen of our own, on whatever display number is free.
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
wait_for 10 grep -q . "$scratch/display" || fail "the X server did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -n1 "$scratch/display")

LC_ALL=C twm -f "$here/twmrc" >"$scratch/twm.log" 2>&1 &
started+=($!)

data=$scratch/data
SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --verbose 2>"$scratch/game.log" &
game_pid=$!
started+=("$game_pid")

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ostrevan$' | head -n1) ||
    fail "no window came up: $(tail -n 20 "$scratch/game.log")"
wait_for 60 grep -q 'the battle screen fades in' "$scratch/game.log" ||
    fail "the battle did not begin: $(tail -n 20 "$scratch/game.log")"
# The battle comes up under a curtain that fades and takes taps for a while.
wait_for 10 grep -q 'the curtain over the battle lifts' "$scratch/game.log" ||
    fail "the curtain over the battle never lifted: $(tail -n 20 "$scratch/game.log")"

eval "$(xdotool getwindowgeometry --shell "$window")"
# The monster stands in the middle, a little below half the height.
taps=12
for ((tap = 0; tap < taps; ++tap)); do
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 55 / 100)) click 1
    sleep 0.2
done

save=$data/OstrevanSO.json
# The slot holds the record as JSON text under one key; prints the taps that it counts.
counted_taps() { grep -o 'totalClicks\\":[0-9]*' "$save" 2>/dev/null | grep -o '[0-9]*$'; }
saved_taps() {
    [[ -s $save ]] || fail "there is no save in the data folder"
    grep -q '^{"json":"{' "$save" || fail "the save is not a record under \"json\": $(head -c 200 "$save")"
    counted_taps || fail "the save counts no taps"
}
taps_saved_are() { [[ $(counted_taps) == "$1" ]]; }

# Another window takes the focus. The game stays in front and plays on, and what the player did is on the disk at
# once: a machine that fails now loses none of it.
xlogo -geometry 100x100-0-0 >"$scratch/xlogo.log" 2>&1 &
started+=($!)
other=$(timeout 20 xdotool search --sync --onlyvisible --class '^XLogo$' | head -n1) ||
    fail "the other window did not come up: $(cat "$scratch/xlogo.log")"
xdotool windowfocus --sync "$other"
wait_for 5 taps_saved_are "$taps" ||
    fail "giving the focus to another window left $(counted_taps || echo no) taps in the save, not $taps"
xdotool search --onlyvisible --name '^Ostrevan$' >/dev/null || fail "the window went away with the focus"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended when it lost the focus: $(tail -n 20 "$scratch/game.log")"

xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 55 / 100)) click 1
taps=$((taps + 1))
# The game says in its log when a touch reaches it.
touches_are() { [[ $(grep -c 'a touch of the stage' "$scratch/game.log") == "$1" ]]; }
wait_for 5 touches_are "$taps" ||
    fail "the game felt $(grep -c 'a touch of the stage' "$scratch/game.log") touches, not $taps"

xdotool key alt+F4
for ((tenths = 0; tenths < 200; ++tenths)); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game is still running after its window was closed"
status=0
wait "$game_pid" || status=$?
forget "$game_pid"
((status == 0)) || fail "the game ended with $status: $(tail -n 20 "$scratch/game.log")"

clicks=$(saved_taps)
((clicks == taps)) || fail "the save counts $clicks taps, not $taps"

# The game takes the save up again, without a window this time, rather than putting it aside for a new one.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --verbose 2>"$scratch/again.log" &
game_pid=$!
started+=("$game_pid")
wait_for 60 grep -q 'the battle screen fades in' "$scratch/again.log" ||
    fail "the second start did not come to the battle: $(tail -n 20 "$scratch/again.log")"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
forget "$game_pid"
((status == 0)) || fail "the second start ended with $status: $(tail -n 20 "$scratch/again.log")"
compgen -G "$save.unreadable-*" >/dev/null && fail "the second start could not read the save"
clicks=$(saved_taps)
((clicks == taps)) || fail "after a second start the save counts $clicks taps, not $taps"
echo "The window took $taps taps, the save had them as soon as the focus went elsewhere, and kept them through a" \
    "second start"
