#!/usr/bin/env bash
# Re-takes the reference screenshots (tests/references) after a deliberate
# change of the look: builds, renders every screen again and writes the
# pictures over the references. Look at them before committing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
TEESKY_RETAKE_REFERENCES=1 QT_QPA_PLATFORM=offscreen "$build/tests/app/tst_references"
TEESKY_RETAKE_REFERENCES=1 QT_QPA_PLATFORM=offscreen "$build/tests/forecast/tst_comparescreen" references
TEESKY_RETAKE_REFERENCES=1 QT_QPA_PLATFORM=offscreen "$build/tests/server/e2e/tst_serviceendtoend" appShowsMetForecast
git -C "$root" status --short tests/references
