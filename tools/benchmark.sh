#!/usr/bin/env bash
# Measures the game's speed on its busiest street and prints each figure beside its limit.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    cat <<'EOF'
Usage: tools/benchmark.sh [--clean-build] [--keep]

Builds the release build if needed, bakes the busy street (tests/content/levels/busy-level.json: 60 vehicles,
30 pedestrians, 8 riders) into a copy of the data folder, once as it is and once five times as long, and rides
it with the playtest: software rendering at 540 x 960 with shadows and the edge filter. Prints one table: each
figure, its limit and whether it is met. Every figure comes from the runs it makes; the rides' JSON lines are
kept under build/benchmark/.

  --clean-build  Also build everything afresh, baking included, in build/benchmark-clean (without the compiler
                 cache, 8 jobs) and time it, then time the tests after it. This takes many minutes.
  --keep         Reuse the baked data folders of an earlier run instead of baking them again.
EOF
}

clean_build=0
keep=0
for argument in "$@"; do
    case "$argument" in
    --clean-build) clean_build=1 ;;
    --keep) keep=1 ;;
    -h | --help)
        usage
        exit 0
        ;;
    *)
        usage >&2
        exit 2
        ;;
    esac
done

. tools/packages.sh
kerbside_ensure_packages packages.txt
export CCACHE_BASEDIR="$PWD"
kerbside_build release >/dev/null

bin=build/release/bin
out=build/benchmark
mkdir -p "$out"

# The busy street is baked under the scene of the fifth level, with the second level's quiet lane before it, so
# that winning that lane loads the busy street as the next level.
bake_street() {
    local folder="$1" stretch="$2"
    rm -rf "$folder"
    cp -r "$bin/data" "$folder"
    sed 's/"scene": "BusyLevel"/"scene": "Level05"/' tests/content/levels/busy-level.json >"$out/busy.json"
    sed 's/"scene": "Level02"/"scene": "Level04"/' content/levels/level-02.json >"$out/quiet.json"
    "$bin/bake" --level "$out/busy.json" --stretch "$stretch" --out "$folder" >/dev/null
    "$bin/bake" --level "$out/quiet.json" --out "$folder" >/dev/null
}
if [ "$keep" = 0 ] || [ ! -d "$out/busy" ] || [ ! -d "$out/long" ]; then
    echo "Baking the busy street and the long one" >&2
    bake_street "$out/busy" 1
    bake_street "$out/long" 5
fi

# One ride of the playtest; its JSON lines go to build/benchmark/NAME.json.
ride() {
    local name="$1"
    shift
    echo "Riding: $name" >&2
    if ! "$bin/playtest" "$@" >"$out/$name.json" 2>"$out/$name.log"; then
        echo "The ride $name failed; see $out/$name.log" >&2
        exit 1
    fi
}

# A field of every line of a ride, one to a line.
field() {
    grep -o "\"$2\":[^,}]*" "$out/$1.json" | cut -d: -f2 | tr -d '"'
}
# The field of the lines whose `load` is KIND.
field_of_load() {
    paste -d' ' <(field "$1" load) <(field "$1" "$3") | awk -v kind="$2" '$1 == kind { print $2 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR > 0) print v[int((NR + 1) / 2)] }'; }
largest() { sort -g | tail -1; }

busy=(--data "$out/busy" --draw --size 540x960)
ride drawn "${busy[@]}" --level 4 --levels 3
ride undrawn --data "$out/busy" --level 4 --levels 3
ride long --data "$out/long" --draw --size 540x960 --level 4 --levels 2
ride next "${busy[@]}" --fps 30 --level 3 --levels 3
# Levels in a row: the reckless pilot falls soon, and each fall unloads the street and loads it again. Without
# drawing and at 15 frames a second, so that a hundred levels take a minute or two rather than half an hour.
ride row --data "$out/busy" --fps 15 --pilot reckless --level 4 --levels 100

frame_median=$(field drawn frameMsMedian | median)
frame_p99=$(field drawn frameMsP99 | largest)
undrawn_median=$(field undrawn frameMsMedian | median)
triangles=$(cat <(field drawn triangles) <(field long triangles) <(field next triangles) | largest)
draw_calls=$(cat <(field drawn drawCalls) <(field long drawCalls) <(field next drawCalls) | largest)
start_panel=$(field_of_load drawn first startPanelMs | median)
next_load=$(field_of_load next next loadMs | median)
restart_load=$(cat <(field_of_load drawn restart loadMs) <(field_of_load long restart loadMs) | median)
long_median=$(field long frameMsMedian | median)
# The long street is a measuring aid, not a level: its memory is not the game's.
peak=$(cat <(field drawn rssMb) <(field next rssMb) <(field row rssMb) | largest)
resident_20=$(field row residentMb | sed -n 20p)
resident_100=$(field row residentMb | sed -n 100p)
shipped_bytes=$(du -cb "$bin/kerbside" "$bin/data" | tail -1 | cut -f1)

clean_seconds=""
tests_seconds=""
if [ "$clean_build" = 1 ]; then
    clean=build/benchmark-clean
    rm -rf "$clean"
    echo "Building afresh in $clean" >&2
    start=$(date +%s.%N)
    CCACHE_DISABLE=1 cmake -S . -B "$clean" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$out/clean-build.log" 2>&1
    CCACHE_DISABLE=1 cmake --build "$clean" -j8 >>"$out/clean-build.log" 2>&1
    clean_seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
    echo "Running the tests in $clean" >&2
    start=$(date +%s.%N)
    ctest --test-dir "$clean" -j8 --timeout 300 >"$out/clean-tests.log" 2>&1 || echo "Some tests failed; see $out/clean-tests.log" >&2
    tests_seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
fi

# One row: what, the figure as shown, the limit as shown, and whether figure <= limit.
row() {
    local met
    if [ -z "$3" ]; then
        printf '| %-44s | %14s | %14s | %-8s |\n' "$1" "not measured" "$5" "-"
        return
    fi
    met=$(awk -v value="$3" -v limit="$4" 'BEGIN { print (value <= limit) ? "met" : "NOT MET" }')
    printf '| %-44s | %14s | %14s | %-8s |\n' "$1" "$2" "$5" "$met"
}
ms() { awk -v v="$1" 'BEGIN { printf "%.1f ms", v }'; }

load=$(cut -d' ' -f1-3 /proc/loadavg)
echo
echo "Kerbside on $(nproc) logical cores, load average $load (1, 5, 15 minutes)"
printf '| %-44s | %14s | %14s | %-8s |\n' "" "Measured" "At most" ""
printf '|%s|%s|%s|%s|\n' "----------------------------------------------" "----------------" "----------------" "----------"
row "Frame while riding: median" "$(ms "$frame_median")" "$frame_median" 12 "12 ms"
row "Frame while riding: 99th percentile" "$(ms "$frame_p99")" "$frame_p99" 16.7 "16.7 ms"
row "The same without drawing: median" "$(awk -v v="$undrawn_median" 'BEGIN { printf "%.2f ms", v }')" \
    "$undrawn_median" 0.6 "0.6 ms"
row "Triangles in any frame" "$triangles" "$triangles" 70000 "70000"
row "Draw calls in any frame" "$draw_calls" "$draw_calls" 400 "400"
row "From starting the program to the start panel" "$(ms "$start_panel")" "$start_panel" 800 "800 ms"
row "Loading the next level" "$(ms "$next_load")" "$next_load" 150 "150 ms"
row "Restarting a level" "$(ms "$restart_load")" "$restart_load" 50 "50 ms"
ratio=$(awk -v a="$long_median" -v b="$frame_median" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }')
row "A drawn frame, street five times as long" "$ratio times" "$ratio" 1.3 "1.3 times"
row "Peak memory" "$(awk -v v="$peak" 'BEGIN { printf "%.0f MB", v }')" "$peak" 200 "200 MB"
growth=$(awk -v a="$resident_20" -v b="$resident_100" 'BEGIN { printf "%.1f", b - a }')
row "Memory growth, 20th level in a row to 100th" "$growth MB" "$growth" 5 "5 MB"
shipped_mb=$(awk -v v="$shipped_bytes" 'BEGIN { printf "%.1f", v / 1048576 }')
row "Binary and data" "$shipped_mb MB" "$shipped_mb" 40 "40 MB"
clean_minutes=""
[ -n "$clean_seconds" ] && clean_minutes=$(awk -v v="$clean_seconds" 'BEGIN { printf "%.1f", v / 60 }')
tests_minutes=""
[ -n "$tests_seconds" ] && tests_minutes=$(awk -v v="$tests_seconds" 'BEGIN { printf "%.1f", v / 60 }')
row "Clean build with baking (8 jobs)" "$clean_minutes min" "$clean_minutes" 6 "6 min"
row "The tests after it (8 jobs)" "$tests_minutes min" "$tests_minutes" 3 "3 min"
echo
echo "The rides' lines are in $out/; --clean-build adds the clean build's figures."
