#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree as `cpack -G DEB` does, into a folder of its own,
# and checks it as a distribution would: lintian reports no error and no warning, the AppStream
# file passes appstreamcli and the desktop entry desktop-file-validate, and the version is the
# same everywhere a release names it (the project, the changelog, the AppStream release, each
# program's --version).
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package test: $*" >&2
  exit 1
}
for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work" -maxdepth 1 -name '*.deb')
[ "$(echo "$deb" | wc -w)" -eq 1 ] || fail "cpack made no single .deb: $deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

# Lintian warns when it runs as root, which CI does, and offers --allow-root for it: it reads
# only the package just built here, in a folder of its own.
allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
echo "--- lintian"
lintian "${allow_root[@]}" --display-info --fail-on error,warning "$deb" ||
  fail "lintian found errors or warnings"

root="$work/root"
dpkg-deb -x "$deb" "$root"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] && [ ${#metainfo[@]} -eq 1 ] || fail "no single AppStream file in the package"
echo "--- appstreamcli"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli refuses ${metainfo[0]##*/}"
desktop=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${metainfo[0]}")
[ -f "$root/usr/share/applications/$desktop" ] ||
  fail "the AppStream file launches '$desktop', which the package does not have"
echo "--- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$desktop" || fail "$desktop is not valid"

release=$(grep -o '<release version="[^"]*"' "${metainfo[0]}" | head -n 1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the AppStream file's newest release is $release, not $version"
changelog=$(gzip -dc "$root/usr/share/doc/zanr2q/changelog.gz" | head -n 1)
[[ $changelog == "zanr2q ($version) "* ]] || fail "the changelog's newest entry is: $changelog"
head -n 1 "$root/usr/share/doc/zanr2q/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"

# Every program answers --help and --version without a display, and has its manual page. The
# page is the source text (the build runs --help in the C locale), and so is what is read here.
for program in "$root"/usr/bin/*; do
  name=${program##*/}
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C "$program" --help) ||
    fail "$name --help failed"
  [[ $help == "Usage: $name "* ]] || fail "$name --help does not start with its usage"
  first=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version | head -n 1)
  [ "$first" = "$name (ZAN R2Q Service) $version" ] || fail "$name --version says: $first"
  [ -f "$root/usr/share/man/man1/$name.1.gz" ] || fail "$name has no manual page"
done
echo "package test: passed"
