# Sourced by the scripts that run the Windows build under Wine, from the repository's
# root. Defines:
#   wine_arch              i686 where Wine runs 32-bit programs, else x86_64
#   start_wine_session DIR ARCH
#                          sets $wine to the Wine of the build in DIR, makes (once) and
#                          uses a Wine prefix of our own for ARCH, and starts a virtual
#                          display; both end with the calling script.

# Debian's wine starts its 32-bit loader whenever wine32 is installed; some kernels (and
# some virtual machines) run no 32-bit code at all. There a 64-bit build of the same
# sources runs through wine64.
wine_arch() {
  if wine --version >/dev/null 2>&1 </dev/null; then echo i686; else echo x86_64; fi
}

start_wine_session() {
  local dir=$1 arch=$2
  wine=$(sed -n 's/^TOLVANE_WINE:FILEPATH=//p' "$dir/CMakeCache.txt")

  # A Wine prefix of our own, made once; no dialog asks for Mono or Gecko.
  export WINEPREFIX=$PWD/build/wine-prefix-$arch
  export WINEARCH=$([ "$arch" = i686 ] && echo win32 || echo win64)
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  xvfb_pid=
  finish() {
    # Only our prefix's server and the display we started.
    WINEPREFIX=$WINEPREFIX wineserver -k >/dev/null 2>&1 || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    return 0
  }
  trap finish EXIT

  # A display for the windows: Xvfb picks a free number and tells it on a descriptor.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" </dev/null \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=:$(head -n 1 "$display_file")
  rm -f "$display_file"
  [ "$DISPLAY" != ":" ] || { echo "Xvfb gave no display" >&2; exit 1; }

  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Wine prefix $WINEPREFIX"
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
    wineserver -w
  fi

  # No window manager runs on the display: windows Wine leaves to one would wait for it
  # (two seconds at every window's end) and would not maximise when told.
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}
