# Sourced by ./play, ./check and the CI script: installs the packages in packages.txt, builds a preset and runs
# its tests. On Debian 12 the missing packages are installed with apt-get (through sudo when not root);
# anywhere else the list is printed, since package names differ.

# The package names of a list: one a line, each may be followed by a comment after "#".
kerbside_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$1"
}

kerbside_missing_packages() {
    local package
    for package in $(kerbside_packages "$1"); do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$package"
        fi
    done
}

kerbside_is_debian_12() {
    [ -r /etc/os-release ] && . /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]
}

kerbside_ensure_packages() {
    local list="$1"
    if ! command -v dpkg-query >/dev/null || ! kerbside_is_debian_12; then
        echo "Kerbside is built on Debian 12. On this system, install the equivalents of:" >&2
        kerbside_packages "$list" | tr '\n' ' ' >&2
        echo >&2
        return 0
    fi

    local missing
    missing=$(kerbside_missing_packages "$list")
    [ -z "$missing" ] && return 0

    echo "Installing missing packages:" $missing
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and sudo is not available:" $missing >&2
            return 1
        fi
        sudo=sudo
    fi
    # The package lists may be stale or absent on a fresh machine.
    $sudo apt-get update -qq || return 1
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing || return 1
}

# Configures a preset's build folder once, then builds it; later runs are incremental.
kerbside_build() {
    local preset="$1"
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null || return 1
    fi
    cmake --build --preset "$preset"
}

# Runs a test preset; when a test fails, its output is printed once more at the end, where a long log is read.
kerbside_test() {
    local preset="$1" log status=0
    log="$(mktemp)"
    ctest --preset "$preset" 2>&1 | tee "$log" || status=$?
    if [ "$status" -ne 0 ]; then
        echo
        echo "What the failing tests printed:"
        awk '/Test +#[0-9]+:/ { keep = !/ Passed / && !/Skipped/ } /^ +Start +[0-9]+:/ { keep = 0 } keep' "$log"
    fi
    rm -f "$log"
    return "$status"
}
