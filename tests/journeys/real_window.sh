#!/usr/bin/env bash
# Usage: real_window.sh BUILD_FOLDER
# Starts the real game in a real window, resizes it, and switches the music off with real mouse clicks.
set -euo pipefail
build="$(realpath "$1")"

if [[ -z "${GAOLWICK_IN_XVFB:-}" ]]; then
    data="$(mktemp -d)"
    trap 'rm -rf "$data"' EXIT
    if said="$(SDL_VIDEODRIVER=dummy "$build/gaolwick" --data-dir "$data" 2>&1)" || [[ "$said" != *OpenGL* ]]; then
        echo "Without GL the game must say so and exit non-zero" >&2
        exit 1
    fi
    GAOLWICK_IN_XVFB=1 xvfb-run -a -s "-screen 0 900x700x24" bash "$0" "$build"
    exit
fi

# The same shape as the first window, because the hub is laid out for the shape that it starts in.
width=315 height=560

# The headless game says where the controls are in a window of this size.
# A new game opens with the sign-in, which is closed first.
mapfile -t points < <("$build/gaolwick-dev" drive --greet --size ${width}x$height - <<'SCRIPT' | tr -c '0-9\n' ' '
until SevenDaysPage
locate btnClose
tap btnClose
until MainPage
locate btnSetting
tap btnSetting
until SettingsPage
wait 1
locate btnMusic
SCRIPT
)
if ((${#points[@]} != 3)); then
    echo "The headless game did not find the three controls" >&2
    exit 1
fi

data="$(mktemp -d)"
cd /
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/gaolwick" --data-dir "$data" 2>"$data/log" &
game=$!
trap 'kill "$game" 2>/dev/null && wait "$game" || true; rm -rf "$data"' EXIT
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Gaolwick$')"
xdotool windowsize --sync "$window" $width $height

click() {
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" $((height - y)) sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 1.5
}

# Clicks that come while the game is still loading do nothing, so they are repeated.
for _ in {1..40}; do
    click "${points[0]}"
    click "${points[1]}"
    click "${points[2]}"
    if grep -Eq '"settings_IsMusicEnabled": *(0|false)' "$data/preferences.json" 2>/dev/null; then
        if grep '^error' "$data/log" >&2; then
            exit 1
        fi
        exit 0
    fi
done
echo "The clicks had no effect" >&2
cat "$data/log" >&2
exit 1
