#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game from another folder, without a window.
# Usage: InstalledGameTest.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
scratch=$(mktemp -d)
game_pid=

stop_started() {
    if [[ -n $game_pid ]]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap stop_started EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "$(cat "$scratch/install.log")"

for file in bin/ostrevan bin/ostrevan-server share/applications/ostrevan.desktop \
    share/icons/hicolor/512x512/apps/ostrevan.png share/metainfo/org.ostrevan.Ostrevan.metainfo.xml \
    share/ostrevan/assets/data/staticdata.json \
    share/ostrevan/assets/images/icon.png; do
    [[ -s $prefix/$file ]] || fail "$file was not installed"
done
# A PNG gives its width and height as the big-endian words at bytes 16 and 20.
size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/512x512/apps/ostrevan.png" | tr -s ' ')
[[ $size == " 0 0 2 0 0 0 2 0" ]] || fail "the icon is not 512 by 512 pixels (bytes:$size)"
entry=$prefix/share/applications/ostrevan.desktop
for line in '[Desktop Entry]' 'Type=Application' 'Exec=ostrevan' 'Icon=ostrevan'; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done

# What a software centre reads: valid by the AppStream rules, and pointing at the desktop entry installed beside it.
metainfo=$prefix/share/metainfo/org.ostrevan.Ostrevan.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "the metainfo file is not valid: $(cat "$scratch/appstream.log")"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ -n $launchable && -s $prefix/share/applications/$launchable ]] ||
    fail "the metainfo file launches '$launchable', which was not installed"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
[[ $(PATH=$prefix/bin:$PATH ostrevan --version) == "Ostrevan $version" ]] || fail "the installed game has another version"

# With nothing beside it, the installed game must find its assets below share/ and come as far as the battle.
data=$scratch/data
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/ostrevan" --data-dir "$data" --verbose 2>"$scratch/game.log" &
game_pid=$!
battle_begins() { grep -q 'the battle screen fades in' "$scratch/game.log"; }
for ((tenths = 0; tenths < 600; ++tenths)); do
    battle_begins && break
    sleep 0.1
done
battle_begins || fail "the installed game did not come to the battle: $(tail -n 20 "$scratch/game.log")"
sleep 0.5
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the installed game ended with $status: $(tail -n 20 "$scratch/game.log")"
grep -q '^{"json":"{' "$data/OstrevanSO.json" || fail "the installed game left no save"
if grep -E 'Cannot (read|open|load)|[Mm]issing' "$scratch/game.log"; then fail "the installed game missed some of its files"; fi
echo "The game installed into a fresh prefix runs from another folder"
