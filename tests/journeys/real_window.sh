#!/usr/bin/env bash
# Usage: real_window.sh BUILD_FOLDER
# Starts the real game in a real window, resizes it, and switches the music off with real mouse clicks.
set -euo pipefail
build="$(realpath "$1")"

if [[ -z "${GAOLWICK_IN_XVFB:-}" ]]; then
    if said="$(SDL_VIDEODRIVER=dummy "$build/gaolwick" 2>&1)" || [[ "$said" != *OpenGL* ]]; then
        echo "Without GL the game must say so and exit non-zero" >&2
        exit 1
    fi
    GAOLWICK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 900x700x24" "$0" "$build"
fi

data="$(mktemp -d)"
trap 'kill "$game" 2>/dev/null; rm -rf "$data"' EXIT
cd /
ALSOFT_DRIVERS=null "$build/gaolwick" --data-dir "$data" 2>"$data/log" &
game=$!
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Gaolwick$')"
width=300 height=560
xdotool windowsize --sync "$window" $width $height

# The headless game says where the controls are in a window of this size.
mapfile -t points < <("$build/gaolwick-dev" drive --size ${width}x$height - <<'SCRIPT' | tr -c '0-9\n' ' '
until MainPage
locate settingsBtn
tap settingsBtn
until SettingsPage
wait 1
locate musicToggle
SCRIPT
)

click() {
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" $((height - y)) mousedown 1 sleep 0.2 mouseup 1 sleep 1.5
}

# Clicks that come while the game is still loading do nothing, so they are repeated.
for _ in {1..40}; do
    click "${points[0]}"
    click "${points[1]}"
    if grep -qi '"settings_[a-z_]*music[a-z_]*": 0' "$data/preferences.json" 2>/dev/null; then
        ! grep '^error' "$data/log"
        exit
    fi
done
echo "The clicks had no effect" >&2
cat "$data/log" >&2
exit 1
