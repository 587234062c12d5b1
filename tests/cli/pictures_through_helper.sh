#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: pictures_through_helper.sh DIVEVED_CLI
# The picture command runs through the helper beside diveved-cli; a copy of diveved-cli
# without the helper fails with status 2 and names what is missing.
set -eu
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'x = 3, y = 1, rule = B3/S23\n3o!\n' >"$work/blinker.rle"

"$cli" image "$work/blinker.rle" "$work/blinker.png" --cell 2
head -c 8 "$work/blinker.png" | od -An -c | grep -q 'P   N   G' || { echo "no PNG written" >&2; exit 1; }

cp "$cli" "$work/alone"
status=0
"$work/alone" image "$work/blinker.rle" "$work/again.png" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || { echo "expected status 2 without the helper, got $status" >&2; exit 1; }
grep -q "diveved-cli-pictures" "$work/err" || { cat "$work/err" >&2; exit 1; }
[ ! -e "$work/again.png" ] || { echo "a picture was written without the helper" >&2; exit 1; }
