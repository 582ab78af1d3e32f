#!/usr/bin/env bash
# Installs the Debian packages that building, testing and checking the install need,
# when any is missing. Sourced by test.sh, run.sh and check-install.sh.
set -euo pipefail

TESSRA_PACKAGES=(
  cmake ninja-build g++ clang pkg-config clang-format
  googletest libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev libgl-dev
  xvfb xauth xdotool openbox wmctrl
  desktop-file-utils shared-mime-info gtk-update-icon-cache dpkg-dev file
  golly
)

tessra_install_packages() {
  local missing=()
  for p in "${TESSRA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds into the given folder with any extra CMake arguments.
tessra_build() {
  local dir="$1"; shift
  cmake -S "$TESSRA_ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$(nproc)"
}
