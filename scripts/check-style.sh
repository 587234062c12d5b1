#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the sources against .clang-format, that includes point down the layers only,
# and runs clang-tidy with the checks named in .clang-tidy over src/. Fails on any
# finding. Needs the release build's compile_commands.json (scripts/test.sh configures
# it first).
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z --cached --others --exclude-standard -- \
  'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' |
  xargs -0 clang-format --dry-run -Werror

# Every source names its license in its first lines.
unlicensed=$(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
  'fuzz/*.cpp' 'fuzz/*.h' 'scripts/*.sh' '*CMakeLists.txt' 'cmake/*' |
  xargs grep -L 'SPDX-License-Identifier: GPL-3.0-or-later' || true)
if [[ -n $unlicensed ]]; then
  echo "These files lack the SPDX license line:"
  echo "$unlicensed"
  exit 1
fi

# Includes point down the layers only; each layer names the ones it may include.
declare -A allowed=(
  [engine]="engine"
  [storage]="engine storage"
  [app]="engine storage app"
  [canvas]="engine storage app canvas"
  [picture]="engine storage picture"
  [ui]="engine storage app canvas picture ui"
  [cli]="engine storage app picture cli"
)
for layer in "${!allowed[@]}"; do
  pattern=":#include \"($(tr ' ' '|' <<<"${allowed[$layer]}"))/"
  if grep -HE '^#include "[a-z]+/' src/"$layer"/*.cpp src/"$layer"/*.h | grep -vE "$pattern"; then
    echo "src/$layer includes a layer that is not below it"
    exit 1
  fi
done

database=build/release/compile_commands.json
if [[ ! -f "$database" ]]; then
  cmake --preset release >/dev/null
fi
# Only our own sources: the generated Qt ones (moc, resources) are not ours to tidy.
run-clang-tidy -p build/release -j "${TIDY_JOBS:-2}" -quiet "$PWD/src/.*\.cpp$" >build/release/clang-tidy.log 2>&1 ||
  { sed 's/\x1b\[[0-9;]*m//g' build/release/clang-tidy.log | grep -E "(warning|error):" | sort -u; exit 1; }
echo "clang-format and clang-tidy: clean"
