#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: the release build, its
# Debian package installed and run (scripts/package-test.sh), the formatting and
# clang-tidy check (scripts/check-style.sh), the AddressSanitizer +
# UndefinedBehaviorSanitizer build, and a short pass of every fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset release
cmake --build --preset release
ctest --preset release
scripts/package-test.sh
scripts/check-style.sh

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

if [[ -x scripts/fuzz-smoke.sh ]]; then
  scripts/fuzz-smoke.sh "${FUZZ_SECONDS:-30}"
fi
