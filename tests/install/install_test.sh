#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary folder as a package would (DESTDIR, prefix /usr) and checks
# what the desktop needs: the program and the simulator, the resource files, a valid desktop
# entry and its icon; then starts the installed program offscreen far enough to load all its
# panels from the installed resource files, and without them.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log" ||
  { cat "$stage/install.log" >&2; fail "cmake --install failed"; }
root="$stage/usr"
for f in bin/zanr2q bin/zanr2q-sim "share/zanr2q/resources/ZAN R2Q.uir" \
  share/zanr2q/resources/companel.uir share/applications/zanr2q.desktop \
  share/icons/hicolor/scalable/apps/zanr2q.svg share/zanr2q/translations/zanr2q_en.qm \
  share/zanr2q/translations/zanr2q_de.qm; do
  [ -e "$root/$f" ] || fail "$f was not installed"
done
[ -x "$root/bin/zanr2q" ] && [ -x "$root/bin/zanr2q-sim" ] || fail "the programs are not executable"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/setup)"
desktop-file-validate "$root/share/applications/zanr2q.desktop" ||
  fail "the desktop entry is not valid"
grep -qx 'Exec=zanr2q' "$root/share/applications/zanr2q.desktop" || fail "Exec is not zanr2q"
grep -qx 'Icon=zanr2q' "$root/share/applications/zanr2q.desktop" || fail "Icon is not zanr2q"
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/zanr2q.svg" || fail "the icon is no SVG"

export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$stage/config"
XDG_RUNTIME_DIR="$stage/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

# The installed program reads the installed resource files, wherever the install was put.
out=$("$root/bin/zanr2q" --check 2>"$stage/check.err") ||
  { cat "$stage/check.err" >&2; fail "the installed program did not load its panels"; }
[ "$out" = "$root/share/zanr2q/resources/ZAN R2Q.uir" ] ||
  fail "the installed program read '$out', not its own resource file"
if grep -v 'does not support raise()' "$stage/check.err" | grep -q .; then
  cat "$stage/check.err" >&2
  fail "the installed program printed warnings on start"
fi
# In either language it finds its own catalogue (a missing one is said on standard error).
for lang in de en; do
  "$root/bin/zanr2q" --lang "$lang" --check >/dev/null 2>"$stage/check.err" ||
    { cat "$stage/check.err" >&2; fail "the installed program did not start with --lang $lang"; }
  if grep -v 'does not support raise()' "$stage/check.err" | grep -q .; then
    cat "$stage/check.err" >&2
    fail "the installed program did not find its catalogue for --lang $lang"
  fi
done
"$root/bin/zanr2q-sim" --help >/dev/null || fail "the installed simulator does not start"
# The command-line program loads the same panels without any display: it gets as far as the
# port, which is not there (status 1, the device named).
status=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$root/bin/zanr2q-cli" --port /dev/zan-no-device --address 3 version 2>&1 >/dev/null) ||
  status=$?
[ "$status" -eq 1 ] && grep -q '/dev/zan-no-device' <<<"$err" ||
  { echo "$err" >&2; fail "the installed zanr2q-cli did not reach its port"; }

# Without its catalogue it says so and shows the source texts, instead of reading the build's.
mv "$root/share/zanr2q/translations/zanr2q_de.qm" "$stage/zanr2q_de.qm"
"$root/bin/zanr2q" --lang de --check >/dev/null 2>"$stage/check.err" ||
  fail "the installed program did not start without its German catalogue"
grep -q 'share/zanr2q/translations/zanr2q_de.qm: the catalogue cannot be read' "$stage/check.err" ||
  { cat "$stage/check.err" >&2; fail "a missing catalogue was not told"; }
mv "$stage/zanr2q_de.qm" "$root/share/zanr2q/translations/zanr2q_de.qm"

# Without its resource files it fails, instead of reading the source tree's.
rm "$root/share/zanr2q/resources/ZAN R2Q.uir"
if "$root/bin/zanr2q" --check >/dev/null 2>&1; then
  fail "the installed program started without its resource files"
fi
echo "install test: passed"
