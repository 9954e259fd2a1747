#!/usr/bin/env bash
# Plays the game in a real window on a screen of its own: taps the monster with the mouse, closes the window through
# the window manager, and reads the save that it leaves. Usage: RealWindowTest.sh GAME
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
sleep 3

eval "$(xdotool getwindowgeometry --shell "$window")"
# The monster stands in the middle, a little below half the height.
taps=12
for ((tap = 0; tap < taps; ++tap)); do
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 55 / 100)) click 1
    sleep 0.2
done

xdotool key alt+F4
for ((tenths = 0; tenths < 200; ++tenths)); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game is still running after its window was closed"
status=0
wait "$game_pid" || status=$?
kept=()
for pid in "${started[@]}"; do [[ $pid == "$game_pid" ]] || kept+=("$pid"); done
started=("${kept[@]}")
((status == 0)) || fail "the game ended with $status: $(tail -n 20 "$scratch/game.log")"

save=$data/OstrevanSO.json
[[ -s $save ]] || fail "there is no save in the data folder"
# The slot holds the record as JSON text under one key.
grep -q '^{"json":"{' "$save" || fail "the save is not a record under \"json\": $(head -c 200 "$save")"
clicks=$(grep -o 'totalClicks\\":[0-9]*' "$save" | grep -o '[0-9]*$') || fail "the save counts no taps"
((clicks == taps)) || fail "the save counts $clicks taps, not $taps"
echo "The window took $taps taps and the save in $data kept them"
