#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the release configuration and starts Diveved.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --app
cmake --preset release
cmake --build --preset release --target diveved
exec build/release/src/ui/diveved "$@"
