#!/usr/bin/env bash
# Records what Universal Ctags writes for the AngelScript 2 fixture headers, run by
# tolvane-cli with its own arguments, beside each header as "<header>.uctags": the
# Windows tests replay them through a stand-in, as Universal Ctags cannot be built for
# Windows here. Run it after changing a fixture header or the arguments; a native test
# fails while a recording is out of date.
# Usage: record-uctags.sh [tolvane-cli]   (default: build/native/app/cli/tolvane-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/native/app/cli/tolvane-cli}")
uctags=$(dirname "$cli")/uctags

# Runs in place of Universal Ctags and keeps a copy of everything it writes (its
# standard error too, as the program's pipe holds both) beside the header, its last
# argument.
wrapper=$(mktemp)
trap 'rm -f "$wrapper"' EXIT
cat >"$wrapper" <<WRAPPER
#!/bin/sh
for header; do :; done
"$uctags" "\$@" 2>&1 | tee "\$header.uctags"
WRAPPER
chmod +x "$wrapper"

for header in testdata/garden.h as2/engine_tests/fixtures/{values,refs,scopes,leftout,members,names,reading,elsewhere,overloads}.h; do
  # From the header's folder, so that the recording names it without a path.
  (cd "$(dirname "$header")" &&
     "$cli" --target=as2 --ctags="$wrapper" "$(basename "$header")" >/dev/null)
  echo "  $header.uctags"
done
