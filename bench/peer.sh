#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the step workloads in bgolly (Debian package golly), QuickLife stepping one
# generation at a time, beside our own engine benchmark, and prints the ratios. Then the
# far advances: whole processes of `diveved-cli run` against bgolly's HashLife and
# QuickLife advancing the same pattern in one go (-m N -i N). Each figure is the median
# of PEER_RUNS runs (default 5); our runs and bgolly's alternate, so that a change in the
# machine's load falls on both.
# Usage: bench/peer.sh [path to engine_bench [path to diveved-cli]]
#        (defaults: build/release/bench/engine_bench, build/release/src/cli/diveved-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${1:-build/release/bench/engine_bench}
cli=${2:-build/release/src/cli/diveved-cli}
command -v bgolly >/dev/null || { echo "bgolly is not installed (Debian package golly); nothing to compare."; exit 0; }
for built in "$ours" "$cli"; do
  [[ -x $built ]] || { echo "build $built first (cmake --preset release && cmake --build --preset release)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A random soup as RLE: width × height at 25 %, fixed seed.
soup() {
  python3 - "$1" "$2" "$3" <<'PY'
import random, sys
w, h, rule = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
random.seed(1)
print(f"x = {w}, y = {h}, rule = {rule}")
rows = ["".join("o" if random.random() < 0.25 else "b" for _ in range(w)) for _ in range(h)]
print("$".join(rows) + "!")
PY
}
soup 512 512 "B3/S23:T512,512" > "$work/torus.rle"
soup 1000 1000 "B3/S23" > "$work/plane.rle"
# The catalogue's "Gosper gun", in the plain-text cell format.
cat > "$work/gun.cells" <<'CELLS'
........................O...........
......................O.O...........
............OO......OO............OO
...........O...O....OO............OO
OO........O.....O...OO..............
OO........O...O.OO....O.O...........
..........O.....O.......O...........
...........O...O....................
............OO......................
CELLS
runs=${PEER_RUNS:-5}

# Generations per second of one run of bgolly over `generations` single steps.
peer_once() {
  local file=$1 generations=$2 start end
  start=$(date +%s.%N)
  bgolly -a QuickLife -i 1 -m "$generations" -q -q "$file" >/dev/null
  end=$(date +%s.%N)
  python3 -c "print($generations / ($end - $start))"
}

# Generations per second of one run of our benchmark `name`.
ours_once() {
  "$ours" --benchmark_filter="^$1" --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["benchmarks"][0]["generations/s"])'
}

median() {
  python3 -c "import statistics, sys; print(statistics.median(map(float, sys.argv[1:])))" "$@"
}

printf '%-40s %14s %14s %8s\n' workload "ours gen/s" "bgolly gen/s" ratio
row() {
  local name=$1 benchmark=$2 file=$3 generations=$4 mine=() theirs=()
  for ((i = 0; i < runs; ++i)); do
    mine+=("$(ours_once "$benchmark")")
    theirs+=("$(peer_once "$file" "$generations")")
  done
  local a b
  a=$(median "${mine[@]}")
  b=$(median "${theirs[@]}")
  printf '%-40s %14.0f %14.0f %8.2f\n' "$name" "$a" "$b" "$(python3 -c "print($a / $b)")"
}
row "512x512 torus, 25 %" BM_Torus512/record:0 "$work/torus.rle" 2000
row "1000x1000 soup on the plane, 1000 gens" BM_SoupOnThePlane "$work/plane.rle" 1000
row "Gosper gun, 10,000 gens" BM_GosperGun/10000/ "$work/gun.cells" 10000
row "Gosper gun, 100,000 gens" BM_GosperGun/100000/ "$work/gun.cells" 100000

# Seconds of one whole process.
seconds_of() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  python3 -c "print($end - $start)"
}

echo
printf '%-48s %10s %10s %8s\n' "far advance, whole process" "ours s" "bgolly s" ratio
far_row() {
  local name=$1 file=$2 generations=$3 algorithm=$4 mine=() theirs=()
  for ((i = 0; i < runs; ++i)); do
    mine+=("$(seconds_of "$cli" run "$file" --generations "$generations")")
    theirs+=("$(seconds_of bgolly -a "$algorithm" -m "$generations" -i "$generations" "$file")")
  done
  local a b
  a=$(median "${mine[@]}")
  b=$(median "${theirs[@]}")
  printf '%-48s %10.3f %10.3f %8.2f\n' "$name" "$a" "$b" "$(python3 -c "print($b / $a)")"
}
far_row "Gosper gun to 2^20 vs HashLife" "$work/gun.cells" 1048576 HashLife
far_row "Gosper gun to 2^30 vs HashLife" "$work/gun.cells" 1073741824 HashLife
far_row "1000x1000 soup to 2^14 vs QuickLife" "$work/plane.rle" 16384 QuickLife
far_row "1000x1000 soup to 2^14 vs HashLife" "$work/plane.rle" 16384 HashLife
