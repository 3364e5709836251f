#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started from a shell without a runtime folder in the environment (as over ssh), the program
# makes its private folder itself and prints no warning about it; a folder others can enter is
# not taken.
#   runtime_folder_test.sh ZANR2Q
set -u
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start() {
  env -u XDG_RUNTIME_DIR TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" \
    "$program" --check >"$tmp/out" 2>"$tmp/err" || fail "--check failed: $(cat "$tmp/err")"
  if grep -q XDG_RUNTIME_DIR "$tmp/err"; then fail "a warning: $(cat "$tmp/err")"; fi
}

start
own="$tmp/zanr2q-runtime-$(id -u)"
[ -d "$own" ] || fail "no runtime folder made: $(ls "$tmp")"
[ "$(stat -c %a "$own")" = 700 ] || fail "the folder is open to others: $(stat -c %a "$own")"
start
[ "$(find "$tmp" -maxdepth 1 -name 'zanr2q-runtime-*' | wc -l)" = 1 ] ||
  fail "a second start made another folder"

# Opened to others, it is not used; a fresh private one is.
chmod 755 "$own"
start
[ "$(find "$tmp" -maxdepth 1 -name 'zanr2q-runtime-*' -perm 700 | wc -l)" = 1 ] ||
  fail "no private folder in place of the open one"
echo "ok"
