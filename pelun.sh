#!/usr/bin/env bash
# Set-up, build and start of Pelun on Debian 12.
#   ./pelun.sh run    install what is missing, build, start the program
#   ./pelun.sh test   install what is missing, build, run the test suite
#   ./pelun.sh bench  install what is missing, build, run the benchmark (its options follow)
# With CI=true, "test" also runs the suite once more in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"

# What the program and its tests need to build and run. fonts-droid-fallback: a font that
# draws Chinese, Japanese and Korean titles, which the DejaVu fonts leave to empty boxes.
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          librsvg2-bin fonts-dejavu-core fonts-droid-fallback)
# xvfb-run, for a start without a display.
PACKAGES_RUN=(xvfb xauth)
# The benchmark's step section presses keys on an X display and reads its screen back, on an
# Xvfb of its own when no display at hand can fake keys.
PACKAGES_BENCH=(xvfb libx11-dev libxext-dev libxtst-dev)

install_missing() { # install_missing PACKAGE...
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
    local dir=$1; shift
    [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel
}

run_tests() { # run_tests DIR
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)"
}

cmd=${1:-run}
case "$cmd" in
run)
    install_missing "${PACKAGES[@]}" "${PACKAGES_RUN[@]}"
    build build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1920x1080x24" build/pelun
    fi
    exec build/pelun
    ;;
test)
    install_missing "${PACKAGES[@]}"
    echo "== Test pass: normal (build) =="
    build build
    run_tests build
    passes="normal"
    if [ "${CI:-}" = "true" ]; then
        echo "== Test pass: sanitizer, ASan + UBSan (build-sanitize) =="
        build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPELUN_SANITIZE=ON
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-sanitize
        passes="$passes, sanitizer"
    else
        echo "(sanitizer pass skipped: CI is not true)"
    fi
    echo "== Test passes run: $passes =="
    ;;
bench)
    install_missing "${PACKAGES[@]}" "${PACKAGES_BENCH[@]}"
    # A build configured before the X development files were there looks for them again.
    if [ -f build/CMakeCache.txt ] &&
        grep -Eq '^X11_(X11|Xext|Xtst)_(LIB|INCLUDE_PATH):.*NOTFOUND$' build/CMakeCache.txt; then
        cmake build >/dev/null
    fi
    build build
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/bench/pelun_bench "${@:2}"
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
