#!/usr/bin/env bash
# Checks the install of an existing build (default build/): installs into a staging
# prefix, validates the desktop files, moves the prefix elsewhere and starts the
# moved program on a pattern on a virtual screen, where F1 must show its help window
# and closing the window must end it cleanly. Builds the Debian package last.
#   scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
TESSRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TESSRA_ROOT/scripts/setup.sh"
tessra_install_packages
build="$(cd "${1:-$TESSRA_ROOT/build}" && pwd)"
stage="$(mktemp -d /tmp/tessra-install-XXXXXX)"
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/first" > /dev/null
desktop-file-validate "$stage/first/share/applications/tessra.desktop"
mkdir -p "$stage/mime/packages"
cp "$stage/first/share/mime/packages/tessra.xml" "$stage/mime/packages/"
update-mime-database "$stage/mime" 2> /dev/null
grep -q '^application/x-tessra-document:\*\.tvx$' "$stage/mime/globs"

# Moved, the program still finds its data folder.
mv "$stage/first" "$stage/moved"
printf '#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n' > "$stage/glider.rle"
export HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/config" XDG_DATA_HOME="$stage/home/data"
export TESSRA_NO_FILE_TYPES=1
mkdir -p "$HOME"
cat > "$stage/run-on-screen.sh" <<'SCREEN'
#!/usr/bin/env bash
# On the virtual screen: a window manager, the program, F1, then the window closed.
set -euo pipefail
stage="$1"
openbox > /dev/null 2>&1 &
wm=$!
# The window manager answers before the program's window is activated through it.
for _ in $(seq 100); do wmctrl -m > /dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m > /dev/null 2>&1 || { echo "The window manager did not start."; exit 1; }
"$stage/moved/bin/tessra" "$stage/glider.rle" > "$stage/out.txt" 2>&1 &
program=$!
window() { for _ in $(seq 100); do xdotool search --name "$1" 2> /dev/null | head -1 && return 0; sleep 0.1; done; return 1; }
main=$(window 'glider\.rle$') || { echo "The program's window with the pattern did not appear."; exit 1; }
xdotool windowactivate --sync "$main" key --clearmodifiers F1
window '^Tessra Help$' > /dev/null || { echo "F1 did not show the help window."; exit 1; }
wmctrl -i -c "$main"
status=0
wait "$program" || status=$?
kill "$wm"
[ "$status" -eq 0 ] || { echo "The program ended with status $status."; exit 1; }
SCREEN
if ! QT_QPA_PLATFORM=xcb timeout 120 xvfb-run -a bash "$stage/run-on-screen.sh" "$stage"; then
  cat "$stage/out.txt"
  exit 1
fi

(cd "$build" && cpack -G DEB > /dev/null)
deb="$(ls -t "$build"/tessra_*.deb | head -1)"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6'
echo "The install works: $(basename "$deb")"
