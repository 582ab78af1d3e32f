#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as the repository's
# .clang-format says; names those that are not and fails. `clang-format -i FILE` mends one.
set -euo pipefail
TESSRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TESSRA_ROOT/scripts/setup.sh"
tessra_install_packages
cd "$TESSRA_ROOT"

unformatted=()
while IFS= read -r -d '' file; do
  clang-format --style=file "$file" | cmp -s - "$file" || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says:"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "Every C++ file is formatted."
