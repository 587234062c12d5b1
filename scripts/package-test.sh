#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the release build, installs it with apt-get, runs the
# installed diveved-cli on a pattern of the built-in catalogue, checks that the package
# holds every file a desktop needs, and removes it again. Needs root or sudo. A machine
# where the package is already installed is left alone: the check is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  if ! sudo -n true 2>/dev/null; then
    echo "package test skipped: installing a package needs root or sudo" >&2
    exit 0
  fi
  sudo_cmd=(sudo -n)
fi
if dpkg-query -W -f='${Status}' diveved 2>/dev/null | grep -q "install ok installed"; then
  echo "package test skipped: diveved is already installed on this machine" >&2
  exit 0
fi

rm -f "$build"/diveved_*.deb
(cd "$build" && cpack -G DEB)
debs=("$PWD/$build"/diveved_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one diveved_*.deb in $build" >&2; exit 1; }
deb=${debs[0]}

version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package $(basename "$deb"), version $version, depends: $depends"
# dpkg-shlibdeps found the libraries, so Qt must be among them.
[[ $depends == *libqt6widgets6* ]] || { echo "Depends lacks Qt Widgets: $depends" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in /usr/bin/diveved /usr/bin/diveved-cli /usr/libexec/diveved/diveved-cli-pictures \
  /usr/share/applications/org.diveved.Diveved.desktop \
  /usr/share/metainfo/org.diveved.Diveved.metainfo.xml \
  /usr/share/mime/packages/org.diveved.Diveved.xml \
  /usr/share/icons/hicolor/scalable/apps/org.diveved.Diveved.svg \
  /usr/share/icons/hicolor/256x256/apps/org.diveved.Diveved.png \
  /usr/share/man/man1/diveved-cli.1.gz \
  /usr/share/doc/diveved/copyright; do
  grep -qxF ".$file" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  if dpkg-query -W -f='${Status}' diveved 2>/dev/null | grep -q "install ok installed"; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq diveved >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# apt reads the local file as its unprivileged user; a copy it can reach spares the warning.
cp "$deb" "$work/" && chmod 755 "$work" && chmod 644 "$work/$(basename "$deb")"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$work/$(basename "$deb")"

expect() {
  local what=$1 expected=$2 actual=$3
  if [[ $actual != "$expected" ]]; then
    printf '%s: expected\n%s\ngot\n%s\n' "$what" "$expected" "$actual" >&2
    exit 1
  fi
}
expect "diveved-cli --version" "diveved-cli $version" "$(/usr/bin/diveved-cli --version)"
expect "diveved --version" "diveved $version" "$(/usr/bin/diveved --version)"

# The Gosper glider gun of the built-in catalogue, as RLE.
cat >"$work/gosper-gun.rle" <<'RLE'
#N Gosper gun
x = 36, y = 9, rule = B3/S23
24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$2o8bo3bob2o4b
obo$10bo5bo7bo$11bo3bo$12b2o!
RLE
expect "diveved-cli info" "board infinite
rule B3/S23
generation 0
population 36" "$(cd "$work" && /usr/bin/diveved-cli info gosper-gun.rle)"
# The picture commands run in the helper the package installs under libexec.
(cd "$work" && /usr/bin/diveved-cli image gosper-gun.rle gosper-gun.png --cell 2)
[[ $(head -c 8 "$work/gosper-gun.png" | od -An -c | tr -d ' ') == *PNG* ]] ||
  { echo "the installed diveved-cli image wrote no PNG" >&2; exit 1; }
gzip -t /usr/share/man/man1/diveved-cli.1.gz

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq diveved
[[ ! -e /usr/bin/diveved-cli ]] || { echo "diveved-cli is left after the removal" >&2; exit 1; }
echo "package test passed: $(basename "$deb") installs, runs and removes"
