#!/bin/sh
# Records the scenarios' output and saved files anew from the current build. Run it only for an
# intended change of behaviour, and give the reason in the commit that carries the new records.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
cmake --build --preset default --target regression_tests brightdraw-cli >/dev/null
BRIGHTDRAW_RECORD=1 build/bin/regression_tests --gtest_brief=1
git status --short tests/regression
