#!/usr/bin/env bash
# Plays one or more script roads through the real game, headless, one after another on one
# fresh data directory (so a later road sees what an earlier one saved), and fails on the first
# road that does not exit 0.
#   scripts/run_road.sh build/src/dorvalo scripts/roads/first_start.txt scripts/roads/second_start.txt
set -euo pipefail
binary=$1
shift
data=$(mktemp -d "${TMPDIR:-/tmp}/dorvalo-road.XXXXXX")
trap 'rm -rf "$data"' EXIT
for road in "$@"; do
    echo "road: $road"
    "$binary" --headless --autoplay --seed 1 --data-dir "$data" --script "$road"
done
