#!/usr/bin/env bash
# Installs the build into a fresh prefix whose name has a space in it, moves the whole tree elsewhere, and starts
# the installed game for a few frames on the offscreen display from an unrelated working folder, with its own
# save folder. Then checks what a desktop needs beside it: the entry, the icons and the fonts' licences.
# Usage: installed-game.sh BUILD_FOLDER
set -euo pipefail
build="$1"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
first="$scratch/first prefix"
moved="$scratch/moved/elsewhere"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$first" >"$scratch/install.log" || {
    cat "$scratch/install.log"
    fail "cmake --install"
}

entry="$first/share/applications/kerbside.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Exec=\"$first/bin/kerbside\"" "$entry" || fail "the desktop entry does not start $first/bin/kerbside"
grep -qx "Icon=kerbside" "$entry" || fail "the desktop entry names no icon"
for size in 48x48 64x64 128x128 256x256; do
    [ -s "$first/share/icons/hicolor/$size/apps/kerbside.png" ] || fail "no $size icon"
done
[ -s "$first/share/icons/hicolor/scalable/apps/kerbside.svg" ] || fail "no scalable icon"
grep -q "License:" "$first/share/doc/kerbside/fonts/fonts-league-spartan/copyright" ||
    fail "no licence for the carried font"
[ ! -e "$first/share/kerbside/data/fonts/wqy-microhei.ttc" ] || fail "the Chinese font was copied"
[ ! -e "$first/share/kerbside/data/.baked" ] || fail "the bake stamp was installed"

mkdir -p "$(dirname "$moved")" "$scratch/somewhere"
mv "$first" "$moved"
cd "$scratch/somewhere"
status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$moved/bin/kerbside" --frames 60 --save-dir "$scratch/saves" \
    >"$scratch/game.log" 2>&1 || status=$?
cat "$scratch/game.log"
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
[ -f "$scratch/saves/prefs.json" ] || fail "the installed game wrote no preferences"
[ -z "$(ls -A "$scratch/somewhere")" ] || fail "the game wrote into the working folder"
echo "The installed game ran 60 frames from $moved"
