# What the desktop benchmarks share (sourced, not run): installing what a benchmark needs, a
# virtual X display, and the 1000 x 1000 board. Each script sets `bench` to its own name first.

# install_package PACKAGE: installs what a benchmark lacks (never on CI, which fails instead).
install_package() {
    if [[ -n "${CI:-}" ]]; then
        echo "$bench: $1 is missing" >&2
        exit 1
    fi
    echo "$bench: installing $1" >&2
    apt-get install -y "$1" >/dev/null
}
# need COMMAND PACKAGE: the package that brings a command, when the command is missing.
need() { command -v "$1" >/dev/null || install_package "$2"; }
# need_library MODULE PACKAGE: the package that brings a pkg-config module, when it is missing.
need_library() { pkg-config --exists "$1" || install_package "$2"; }

# Starts Xvfb on a free display of size $screen, sets DISPLAY and xvfb_pid.
start_xvfb() {
    local display
    for display in $(seq 90 140); do
        [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
        Xvfb ":$display" -screen 0 "${screen:-1280x1200x24}" -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [[ -e /tmp/.X11-unix/X$display ]] && { export DISPLAY=":$display"; return; }
            sleep 0.05
        done
        kill "$xvfb_pid" 2>/dev/null || true
    done
    echo "$bench: cannot start Xvfb" >&2
    exit 1
}

# write_big_board FILE: a 1000 x 1000 level with 83 250 crates: walls around, a crate every
# fourth column of every third row with its switch beside it, the player in the middle, and a
# camera that shows the board's height.
write_big_board() {
    awk -v side=1000 'BEGIN {
        printf "{\n\"star3\": 1,\n\"star2\": 2,\n\"star1\": 3,\n\"cameraSize\": %d,\n", side / 2 + 1
        printf "\"cameraHorizontal\": %d,\n\"cameraVertical\": %d,\n", side / 2, side / 2
        printf "\"startPositionX\": 0,\n\"startPositionY\": %d\n}\n", side - 1
        for (y = 0; y < side; ++y) {
            line = ""
            for (x = 0; x < side; ++x) {
                if (x == 0 || y == 0 || x == side - 1 || y == side - 1) c = "#"
                else if (x == side / 2 && y == side / 2) c = "P"
                else if (x % 4 == 1 && y % 3 == 1) c = "R"
                else if (x % 4 == 2 && y % 3 == 1) c = "r"
                else c = ""
                line = line (x ? ";" : "") c
            }
            print line
        }
    }' >"$1"
}
