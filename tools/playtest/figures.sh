#!/usr/bin/env bash
# The levels' figures: rides every level under the playtest's pilots over a run of seeds and prints one table.
#
#   tools/playtest/figures.sh [-b BUILD] [-o FOLDER] [-j JOBS] [-s SEEDS] [-l "LEVELS"] [-p "PILOTS"] [-f "RATES"] [-r]
#
#   -b BUILD   the build folder whose bin/playtest rides (default build/release)
#   -o FOLDER  where each ride's output is kept (default build/release/figures)
#   -j JOBS    rides at once (default 3)
#   -s SEEDS   seeds 1 to SEEDS (default 10)
#   -l LEVELS  the levels to ride, such as "0 3 7" (default every level of the data folder); the rides kept of
#              the other levels stay in the table
#   -p PILOTS  the pilots, such as "careful" (default "careful hands-off daring")
#   -f RATES   the careful pilot's frame rates (default "30 60 144")
#   -r         only print the table again from the rides already kept in FOLDER
#
# The careful pilot rides each level at 30, 60 and 144 frames a second, the hands-off and the daring pilot at 60
# (the hands-off pilot skips the lesson, which waits for a finger). Every pilot is 0.25 s late. Each ride keeps its
# JSON lines, its standard error and its exit status under FOLDER/rides/, so a table can be printed again or
# looked into. The table gives the careful wins out of the seeds at each frame rate and the mean length of a won
# ride, the hands-off outcomes, the daring and careful mean scores, the tricks each level gave the daring pilot,
# and the rides that stuck or logged an error.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/release
folder=
jobs=3
seeds=10
levels=
pilots="careful hands-off daring"
rates="30 60 144"
reprint=false
while getopts "b:o:j:s:l:p:f:r" option; do
    case "$option" in
    b) build="$OPTARG" ;;
    o) folder="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    s) seeds="$OPTARG" ;;
    l) levels="$OPTARG" ;;
    p) pilots="$OPTARG" ;;
    f) rates="$OPTARG" ;;
    r) reprint=true ;;
    *)
        sed -n '2,21s/^# \{0,1\}//p' "$0" >&2
        exit 2
        ;;
    esac
done
folder="${folder:-$build/figures}"
playtest="$build/bin/playtest"

everyLevel=false
if [ -z "$levels" ]; then
    count=$(find content/levels -maxdepth 1 -name 'level-*.json' | wc -l)
    levels=$(seq 0 $((count - 1)) | tr '\n' ' ')
    everyLevel=true
fi

ride() {
    local pilot="$1" fps="$2" level="$3" seed="$4"
    local name="$folder/rides/$pilot-$fps-$level-$seed"
    local status=0
    "$playtest" --level "$level" --levels 1 --seed "$seed" --fps "$fps" --pilot "$pilot" --reaction 0.25 \
        >"$name.json" 2>"$name.err" || status=$?
    echo "$status" >"$name.status"
}

if ! $reprint; then
    if [ ! -x "$playtest" ]; then
        echo "figures: no $playtest; build first (cmake --build --preset release)" >&2
        exit 2
    fi
    # A run of every level starts the table afresh; a run of some levels replaces only their rides.
    $everyLevel && rm -rf "$folder/rides"
    mkdir -p "$folder/rides"
    export -f ride
    export folder playtest
    {
        for level in $levels; do
            for seed in $(seq 1 "$seeds"); do
                for pilot in $pilots; do
                    case "$pilot" in
                    careful) for fps in $rates; do echo "careful $fps $level $seed"; done ;;
                    hands-off) [ "$level" -eq 0 ] || echo "hands-off 60 $level $seed" ;;
                    *) echo "$pilot 60 $level $seed" ;;
                    esac
                done
            done
        done
    } | xargs -P "$jobs" -L 1 bash -c 'ride "$@"' ride
fi

# One record a ride: its pilot, frame rate, level, seed and exit status, then its first JSON line.
for status in "$folder"/rides/*.status; do
    [ -e "$status" ] || continue
    name="${status%.status}"
    IFS=- read -r pilot rest <<<"$(basename "$name")"
    [ "$pilot" = hands ] && { pilot=hands-off; rest="${rest#off-}"; }
    IFS=- read -r fps level seed <<<"$rest"
    line=$(head -n 1 "$name.json")
    echo "$pilot $fps $level $seed $(cat "$status") $line"
done | awk -v seeds="$seeds" '
function field(line, key,    at) {
    if (!match(line, "\"" key "\":(\"[^\"]*\"|[-0-9.]+)"))
        return ""
    at = substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 3)
    gsub(/"/, "", at)
    return at
}
{
    pilot = $1; fps = $2; level = $3; status = $5
    line = $0
    outcome = field(line, "outcome"); if (outcome == "") outcome = "none"
    seconds = field(line, "seconds") + 0
    score = field(line, "score") + 0
    levelSeen[level] = 1
    key = pilot SUBSEP fps SUBSEP level
    rides[key]++
    outcomes[key, outcome]++
    if (outcome == "won") { wonSeconds[key] += seconds }
    scores[key] += score
    if (outcome == "stuck" || outcome == "none") { stuck++; stuckRides = stuckRides " " pilot "/" fps "/L" level "/s" $4 }
    if (status != 0 && outcome != "stuck") { failed++; failedRides = failedRides " " pilot "/" fps "/L" level "/s" $4 }
    if (match(line, /"tricks":\{[^}]*\}/)) {
        list = substr(line, RSTART + 10, RLENGTH - 11)
        n = split(list, pairs, ",")
        for (i = 1; i <= n; i++) {
            if (split(pairs[i], kv, ":") != 2) continue
            gsub(/"/, "", kv[1])
            tricks[pilot, level, kv[1]] += kv[2]
            kinds[kv[1]] = 1
            if (pilot == "daring") allDaring[kv[1]] += kv[2]
        }
    }
}
function mean(total, count) { return count > 0 ? sprintf("%.1f", total / count) : "-" }
function wins(pilot, fps, level,    key) {
    key = pilot SUBSEP fps SUBSEP level
    return rides[key] ? outcomes[key, "won"] + 0 "/" rides[key] : "-"
}
END {
    n = 0
    for (level in levelSeen) order[++n] = level + 0
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (order[j] < order[i]) { t = order[i]; order[i] = order[j]; order[j] = t }
    split("dodgeSmall dodgeBig dodgeFixed dodgePasserBy interlane extremeAngle highSpeed", names, " ")
    split("dS dB dF dP iL xA hS", shortNames, " ")

    print "Careful pilot (0.25 s late): wins out of the seeds, and the mean seconds of a won ride at 60 fps"
    printf "%-6s %7s %7s %7s %8s\n", "level", "30 fps", "60 fps", "144 fps", "seconds"
    for (i = 1; i <= n; i++) {
        level = order[i]
        key = "careful" SUBSEP 60 SUBSEP level
        printf "%-6s %7s %7s %7s %8s\n", level, wins("careful", 30, level), wins("careful", 60, level),
            wins("careful", 144, level), mean(wonSeconds[key], outcomes[key, "won"])
    }
    print ""
    print "Hands-off pilot, 60 fps: outcomes out of the seeds"
    printf "%-6s %6s %6s %6s\n", "level", "lost", "won", "stuck"
    for (i = 1; i <= n; i++) {
        level = order[i]
        key = "hands-off" SUBSEP 60 SUBSEP level
        if (!rides[key]) continue
        printf "%-6s %6d %6d %6d\n", level, outcomes[key, "lost"], outcomes[key, "won"], outcomes[key, "stuck"] + outcomes[key, "none"]
    }
    print ""
    print "Daring against careful, 60 fps: mean score and wins; the tricks the daring pilot took (all seeds)"
    printf "%-6s %8s %8s %7s %7s ", "level", "daring", "careful", "d wins", "c wins"
    for (t = 1; t <= 7; t++) printf "%5s", shortNames[t]
    printf "\n"
    for (i = 1; i <= n; i++) {
        level = order[i]
        d = "daring" SUBSEP 60 SUBSEP level
        c = "careful" SUBSEP 60 SUBSEP level
        printf "%-6s %8s %8s %7s %7s ", level, mean(scores[d], rides[d]), mean(scores[c], rides[c]),
            wins("daring", 60, level), wins("careful", 60, level)
        for (t = 1; t <= 7; t++) printf "%5d", tricks["daring", level, names[t]]
        printf "\n"
    }
    seen = 0
    missing = ""
    for (t = 1; t <= 7; t++) if (allDaring[names[t]] > 0) seen++; else missing = missing " " names[t]
    printf "Tricks the daring pilot scored over the levels: %d of 7%s\n", seen, missing == "" ? "" : " (never:" missing ")"
    printf "(dS dodgeSmall, dB dodgeBig, dF dodgeFixed, dP dodgePasserBy, iL interlane, xA extremeAngle, hS highSpeed)\n"
    print ""
    printf "Rides that stuck: %d%s\n", stuck, stuckRides
    printf "Rides that ended with an error status: %d%s\n", failed, failedRides
}'
# What the rides wrote to standard error (warnings; an error also sets the exit status), by how many rides wrote it.
echo "Warnings, by the number of rides that wrote them:"
for file in "$folder"/rides/*.err; do
    [ -e "$file" ] && sort -u "$file"
done | sort | uniq -c | sort -rn | sed 's/^/  /'
