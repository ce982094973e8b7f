#!/usr/bin/env bash
# Sets up, builds and runs every test, then the same tests and a few simulated matches under the
# sanitizers (scripts/sanitize.sh). Rendering tests run under Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export DORVALO_DATA_DIR="$(mktemp -d)"  # nothing may touch a real player's data
trap 'rm -rf "$DORVALO_DATA_DIR"' EXIT
cd build
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j"$(nproc)"
else
  ctest --output-on-failure -j"$(nproc)"
fi
cd ..
bash scripts/sanitize.sh
