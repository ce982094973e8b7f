#!/usr/bin/env bash
# Pictures of the menu and match screens for docs/, each taken in a virtual display on a fixed
# clock after a short script has walked to the screen.
#   scripts/menu_screenshots.sh [build/src/dorvalo] [docs]
set -euo pipefail
binary=${1:-build/src/dorvalo}
out=${2:-docs}
work=$(mktemp -d "${TMPDIR:-/tmp}/dorvalo-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT

# shot NAME FRAMES "SCRIPT" [extra options...]: a fresh data directory that is past the first
# start (unless NAME is the first start), then the script, then the picture at FRAMES.
shot() {
    local name=$1 frames=$2 steps=$3
    shift 3
    local data="$work/$name"
    mkdir -p "$data"
    [[ $name == *first-start* ]] || "$binary" --headless --data-dir "$data" --frames 2 >/dev/null 2>&1
    printf '%b\n' "$steps" >"$work/$name.txt"
    xvfb-run -a -s "-screen 0 2400x1200x24" "$binary" --data-dir "$data" --clock 2026-12-24T12:00 --seed 5 \
        --script "$work/$name.txt" --frames "$frames" --screenshot "$out/$name.png" "$@" >/dev/null 2>&1
    echo "$out/$name.png"
}

friendly='0.1 click BtnFriendlyMatch'
items="$friendly\n0.2 click BtnNext\n0.3 click NextBall\n0.3 click NextBall\n0.4 click NextField\n0.5 click IncTime"
squad="$items\n0.6 click BtnNext\n0.7 click BtnFormation2\n0.8 click BtnPlayer3"
loading="$items\n0.6 click BtnNext\n0.7 click BtnNext"

shot menu-main 60 ''
shot menu-main-phone 60 '' --window 1560x720
shot menu-main-farsi 60 '' --language fa
shot menu-first-start-tutorial 60 ''
shot menu-friendly 60 "$friendly\n0.3 click TeamSelectPanel1/BtnRight\n0.4 click TeamSelectPanel1/BtnRight"
shot menu-match-items 80 "$items"
shot menu-squad 90 "$squad"
shot menu-loading 150 "$loading"
shot menu-rate-prompt 60 '0.2 click BtnExit'
shot match-line-up 420 "$loading"
shot match-pause 700 "$loading\n7.0 tap Return\n9.0 click BtnPause\n10.0 slide CameraAngleSlider 0.7"
# A knockout stadium whose clock runs out with the human behind: the offer holds the match
# frozen, so the picture is taken the frame the script sees it.
shot match-extra-time 20000 '7.0 tap Return\n7.5 wait-panel ExteraTimeMenuUI 300\n7.6 quit' \
    --match --stadium 7 --minutes 1 --final-score 0:1 --autoplay
