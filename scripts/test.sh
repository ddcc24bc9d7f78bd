#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
started=$SECONDS

scripts/install-deps.sh all

# Every suite leaves a JUnit report here; the totals close the run.
reports=build/test-reports
rm -rf "$reports"
mkdir -p "$reports"

echo "== Native build and tests ($(date +%T))"
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BUILD_BENCHMARKS=ON
cmake --build build/native -j "$jobs"
# Qt's tests need no display: they draw offscreen.
QT_QPA_PLATFORM=offscreen ctest --test-dir build/native --output-on-failure -j "$jobs" \
  --output-junit "$PWD/$reports/native.xml"

# Further suites, each in a script of its own.
for suite in scripts/test-windows.sh scripts/test-sanitizers.sh scripts/test-fuzz.sh; do
  echo "== $suite ($(date +%T))"
  TOLVANE_TEST_REPORTS=$PWD/$reports "$suite"
done

python3 - "$reports" <<'PY'
import pathlib, sys, xml.etree.ElementTree as ET
tests = failed = 0
for report in sorted(pathlib.Path(sys.argv[1]).glob("*.xml")):
    suite = ET.parse(report).getroot()
    tests += int(suite.get("tests", 0))
    failed += int(suite.get("failures", 0)) + int(suite.get("errors", 0))
print(f"tests: {tests - failed} passed, {failed} failed")
PY
echo "== Done in $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"
