#!/usr/bin/env bash
# Checks the install of an existing build (default build/): installs it stripped into
# a staging prefix, whose desktop caches the install rebuilds, validates the desktop
# files, moves the prefix elsewhere and starts the moved program on a pattern on a
# virtual screen, where it binds its own file type for the user, F1 must show its help
# window and closing the window must end it cleanly. Builds the Debian package last,
# which must fail when its dependencies are not worked out.
#   scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
TESSRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TESSRA_ROOT/scripts/setup.sh"
tessra_install_packages
build="$(cd "${1:-$TESSRA_ROOT/build}" && pwd)"
stage="$(mktemp -d /tmp/tessra-install-XXXXXX)"
trap 'rm -rf "$stage"' EXIT

fail() { echo "$1"; exit 1; }
cmake --install "$build" --prefix "$stage/first" --strip > /dev/null 2>&1
desktop-file-validate "$stage/first/share/applications/tessra.desktop"
file "$stage/first/bin/tessra" | grep -q ', stripped' || fail "The installed program is not stripped."
grep -q '^application/x-tessra-document:\*\.tvx$' "$stage/first/share/mime/globs" ||
  fail "The install did not rebuild the prefix's MIME database."
grep -q '^application/x-tessra-document=tessra.desktop;' "$stage/first/share/applications/mimeinfo.cache" ||
  fail "The install did not rebuild the prefix's desktop database."
[ -f "$stage/first/share/icons/hicolor/icon-theme.cache" ] || fail "The install did not rebuild the icon cache."
# A staged install leaves the caches to the system it goes to.
DESTDIR="$stage/staged" cmake --install "$build" --prefix /usr > /dev/null
[ ! -e "$stage/staged/usr/share/mime/mime.cache" ] || fail "A staged install rebuilt the MIME database."

# Moved, the program still finds its data folder.
mv "$stage/first" "$stage/moved"
printf '#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n' > "$stage/glider.rle"
export HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/config" XDG_DATA_HOME="$stage/home/data"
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

# The copy that ran bound .tvx for the user as text, so that a text editor still
# opens the files once the program is gone.
grep -q '<sub-class-of type="text/plain"/>' "$XDG_DATA_HOME/mime/packages/tessra-tvx.xml" ||
  fail "The user's MIME package of .tvx is not text."
grep -q '^application/x-tessra-document text/plain$' "$XDG_DATA_HOME/mime/subclasses" ||
  fail "The user's MIME database was not rebuilt."
grep -q '^application/x-tessra-document=tessra-document.desktop$' "$XDG_CONFIG_HOME/mimeapps.list" ||
  fail "The copy that ran is not the default application of its files."

(cd "$build" && cpack -G DEB > /dev/null)
deb="$(ls -t "$build"/tessra_*.deb | head -1)"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6'
# Dependencies that cannot be worked out fail the package instead of leaving it without any.
if (cd "$build" && cpack -G DEB -B "$stage/no-depends" -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF > /dev/null 2>&1) ||
  ls "$stage/no-depends"/tessra_*.deb > /dev/null 2>&1; then
  fail "A package without dependencies was built."
fi
echo "The install works: $(basename "$deb")"
