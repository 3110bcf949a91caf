#!/usr/bin/env bash
# Usage: real_window.sh BUILD_FOLDER
# Starts the real game in a real window and resizes it; then, with real mouse clicks, follows the comic and the whole
# opening guide as a new player would, and switches the music off.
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
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd /

# The headless game, guided as a new player is, says where each touch of the comic and the opening goes in a window of
# this size, and when it comes; then where the settings and their music button are. It counts the touches first.
headless() {
    "$build/gaolwick-dev" drive --greet --size ${width}x$height "$@" - | tr -c '0-9\n' ' '
}
mkdir "$work/shots"
printf 'locate-guide\nguide\n' | headless --guide-shots "$work/shots" >/dev/null
touches=$(find "$work/shots" -name '*.png' | wc -l)
mapfile -t lines < <(
    {
        for _ in $(seq "$touches"); do printf 'locate-guide\nstats\nguide-touches 1\n'; done
        printf 'wait 2\nrestart\nuntil MainPage\nwait 2\nlocate btnSetting\ntap btnSetting\nuntil SettingsPage\nwait 1\n'
        printf 'locate btnMusic\n'
    } | headless
)
if ((touches < 20 || ${#lines[@]} != 2 * touches + 2)); then
    echo "The headless game did not lead through the opening ($touches touches) or find the settings" >&2
    exit 1
fi

# The touches in runs on one place: the point, how many times, and the seconds from the run's first touch to the next
# run's. Many dialogs in a row are read on by touching the same place.
runs=()
for ((i = 0; i < touches; )); do
    point="${lines[2 * i]}"
    read -r first _ <<<"${lines[2 * i + 1]}"
    count=0
    while ((i < touches)) && [[ "${lines[2 * i]}" == "$point" ]]; do
        ((++count, ++i))
    done
    read -r next _ <<<"${lines[2 * i + 1]:-$first}"
    ((i < touches)) || next=$((first + 60 * count))
    runs+=("$point;$count;$(((next - first) / 60))")
done

data="$work/data"
mkdir "$data"
game=
start_game() {
    SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/gaolwick" --data-dir "$data" 2>>"$work/log" &
    game=$!
    window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Gaolwick$')"
    xdotool windowsize --sync "$window" $width $height
}
trap 'kill "$game" 2>/dev/null && wait "$game" || true; rm -rf "$work"' EXIT
start_game

click() {
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" $((height - y)) sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

# Whether the newest save lists that guide as done; nothing is saved while a guide runs, and a guide saves as it ends.
# The game finds its newest save by the files' times, so the copy keeps them; a copy that met a file being written or
# removed is taken again.
is_done() {
    local tries
    for tries in {1..5}; do
        rm -rf "$work/copy"
        cp -a "$data" "$work/copy" 2>/dev/null && break
        ((tries < 5)) || return 1
        sleep 0.2
    done
    "$build/gaolwick-dev" drive --no-tutorial --data-dir "$work/copy" - <<<record 2>/dev/null |
        grep -o '"CompletedGuide":\[[0-9,]*\]' | grep -Eq "[[,]$1[],]"
}

# A click while the game still loads does nothing, and so does one on any place but the one that the guide asks for.
# The comic's first touch is repeated until the comic is done; the rest of its run then goes on to the opening's
# dialogs. Each run takes a little longer than in the headless game, for a window that draws slower, and is touched a
# few times more than there, since a touch that comes too soon is lost. A busy machine loads the game slowly, so the
# touches go on for some minutes.
IFS=';' read -r point count _ <<<"${runs[0]}"
deadline=$((SECONDS + 300))
until is_done 0; do
    ((SECONDS < deadline)) || fail "The clicks did not get through the comic"
    for _ in {1..5}; do
        click "$point"
        sleep 1
    done
done
# A touch anywhere reads a dialog on, so the touches of the last runs may end the opening early: there each is made
# only while it has not ended, since a touch after it would be the game's own.
for ((r = 0; r < ${#runs[@]}; ++r)); do
    IFS=';' read -r point count seconds <<<"${runs[r]}"
    ((r > 0)) || count=$((count / 2))
    for ((k = 0; k < count + 1 || k < seconds + 2; ++k)); do
        ((r < ${#runs[@]} - 3)) || ! is_done 1 || break 2
        click "$point"
        sleep 1
    done
done
# Whatever came too soon is made up for by touching every place of the opening in turn, until the opening is done:
# after it, those places are the game's own.
for _ in {1..10}; do
    for run in "${runs[@]}"; do
        is_done 1 && break 2
        IFS=';' read -r point _ <<<"$run"
        click "$point"
        sleep 0.5
    done
done
is_done 1 || fail "The clicks did not get through the opening"

# The game quits, as at any moment; it comes back in the gaol with the opening behind it, and with no page open that a
# touch after the opening's end may have opened.
kill "$game" && wait "$game" || fail "The game did not quit cleanly"
start_game

# With the guides done, the settings take the clicks. A page that is still opening loses a click, and a slow window
# opens it slowly, so each try gives it longer.
for attempt in {1..10}; do
    click "${lines[2 * touches]}" && sleep $((1 + attempt))
    click "${lines[2 * touches + 1]}" && sleep 2
    if grep -Eq '"settings_IsMusicEnabled": *(0|false)' "$data/preferences.json" 2>/dev/null; then
        if grep '^error' "$work/log" >&2; then
            exit 1
        fi
        exit 0
    fi
done
fail "The clicks on the settings had no effect"
