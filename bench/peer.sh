#!/usr/bin/env bash
# Runs the step workloads in bgolly (Debian package golly), QuickLife stepping one
# generation at a time, beside our own engine benchmark, and prints the ratios. Each
# figure is the median of PEER_RUNS runs (default 5).
# Usage: bench/peer.sh [path to engine_bench]   (default: build/release/bench/engine_bench)
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${1:-build/release/bench/engine_bench}
command -v bgolly >/dev/null || { echo "bgolly is not installed (Debian package golly); nothing to compare."; exit 0; }
[[ -x $ours ]] || { echo "build $ours first (cmake --preset release && cmake --build --preset release)"; exit 1; }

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

# Generations per second of bgolly over `generations` single steps.
peer() {
  local file=$1 generations=$2 start end times=()
  for ((i = 0; i < runs; ++i)); do
    start=$(date +%s.%N)
    bgolly -a QuickLife -i 1 -m "$generations" -q -q "$file" >/dev/null
    end=$(date +%s.%N)
    times+=("$(python3 -c "print($end - $start)")")
  done
  python3 -c "import statistics, sys; print($generations / statistics.median(map(float, sys.argv[1:])))" "${times[@]}"
}

"$ours" --benchmark_filter='BM_Torus512/record:0|BM_SoupOnThePlane|BM_GosperGun' \
  --benchmark_repetitions="$runs" --benchmark_format=json > "$work/ours.json" 2>/dev/null
ours_rate() {
  python3 - "$work/ours.json" "$1" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"].startswith(sys.argv[2]) and b.get("aggregate_name", "median") == "median":
        print(b["generations/s"]); break
PY
}

printf '%-40s %14s %14s %8s\n' workload "ours gen/s" "bgolly gen/s" ratio
row() {
  local name=$1 mine=$2 theirs=$3
  printf '%-40s %14.0f %14.0f %8.2f\n' "$name" "$mine" "$theirs" "$(python3 -c "print($mine / $theirs)")"
}
row "512x512 torus, 25 %" "$(ours_rate BM_Torus512/record:0)" "$(peer "$work/torus.rle" 2000)"
row "1000x1000 soup on the plane, 1000 gens" "$(ours_rate BM_SoupOnThePlane)" "$(peer "$work/plane.rle" 1000)"
row "Gosper gun, 10,000 gens" "$(ours_rate BM_GosperGun/10000)" "$(peer "$work/gun.cells" 10000)"
row "Gosper gun, 100,000 gens" "$(ours_rate BM_GosperGun/100000)" "$(peer "$work/gun.cells" 100000)"
