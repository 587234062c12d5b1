#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (the `fuzz` preset, clang) and runs each one over its
# seed corpus in fuzz/corpus/NAME: every seed once in full, then fuzzing for SECONDS
# each (default 30). Exits non-zero when a target fails to build, crashes, leaks or hangs.
#
#   scripts/fuzz-smoke.sh [SECONDS]
#
# FUZZ_BUILD_DIR overrides the build folder (default build/fuzz). The fuzzers work on a
# copy of the seeds in corpus-work/, so the checked-in corpus never changes.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
work="$root/corpus-work"

(cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
cmake --build "$build" --target fuzz-targets -j2

for corpus in "$root"/fuzz/corpus/*/; do
    name="$(basename "$corpus")"
    seeds="$work/$name"
    rm -rf "$seeds"
    mkdir -p "$seeds"
    cp "$corpus"* "$seeds"/
    # Seeds too large to keep plainly in the repository are stored compressed.
    find "$seeds" -name '*.gz' -exec gunzip {} +

    echo "== $name: every seed once"
    "$build/fuzz/$name" -rss_limit_mb=4096 -timeout=60 "$seeds"/*

    echo "== $name: fuzzing for ${seconds} s"
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
        -artifact_prefix="$work/$name-" "$seeds"
done
echo "fuzz smoke pass: no crash"
