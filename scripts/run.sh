#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
set -euo pipefail
TESSRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TESSRA_ROOT/scripts/setup.sh"
tessra_install_packages
tessra_build "$TESSRA_ROOT/build"
exec "$TESSRA_ROOT/build/ui/tessra" "$@"
