#!/usr/bin/env bash
# Unpacks the Debian package into a scratch folder, runs its tolvane-cli through the link
# in usr/bin, as a user would, and compares what it prints with a golden file. The
# program finds its tag generators only beside itself, so this also tests the layout.
# Usage: deb_cli_test.sh <package.deb> <golden file> <tolvane-cli arguments...>
set -euo pipefail
deb=$1
golden=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

dpkg -x "$deb" "$scratch"
"$scratch/usr/bin/tolvane-cli" "$@" >"$scratch/output"
if ! cmp -s "$golden" "$scratch/output"; then
  echo "installed tolvane-cli $*: differs from $golden" >&2
  diff -u "$golden" "$scratch/output" | head -n 40 >&2 || true
  exit 1
fi
echo "installed tolvane-cli $*: as $(basename "$golden")"
