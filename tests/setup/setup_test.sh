#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/setup against a stand-in package manager (apt-get, dpkg-query and sudo first on PATH):
# while another program holds the lock of the package lists it waits, says so, and installs once
# the lock is free; it gives up with a message when the wait runs out, and fails at once on any
# other failure of the update. The install always gets apt's own lock timeout.
# Usage: setup_test.sh SOURCE_DIR
set -euo pipefail
setup="$(cd "$1" && pwd)/scripts/setup"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "setup test: $*" >&2
  exit 1
}

mkdir "$work/bin"
# Nothing is installed.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
# Through sudo when the test does not run as root.
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# FAKE_LOCKED: how many updates find the lists locked; FAKE_BROKEN: the update fails otherwise.
cat >"$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo " $* " >>"$FAKE_LOG"
if [[ " $* " == *" update "* ]]; then
  n=$(grep -c ' update ' "$FAKE_LOG")
  if [ "${FAKE_BROKEN:-0}" -eq 1 ]; then
    echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2
    exit 100
  fi
  if [ "$n" -le "${FAKE_LOCKED:-0}" ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    exit 100
  fi
fi
exit 0
FAKE
chmod +x "$work/bin/"*

# name, locked updates, broken, wait (s), expected status, expected updates, installs, expected text
cases=(
  "free|0|0|300|0|1|1|"
  "locked twice|2|0|300|0|3|1|waiting for it"
  "locked longer than the wait|1000|0|0|1|1|0|still busy"
  "update broken|0|1|300|1|1|0|apt-get update failed"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name locked broken wait status updates installs text <<<"$row"
  log="$work/apt.log"
  : >"$log"
  got=0
  out=$(PATH="$work/bin:$PATH" FAKE_LOG="$log" FAKE_LOCKED=$locked FAKE_BROKEN=$broken \
    ZAN_APT_LOCK_WAIT=$wait ZAN_APT_LOCK_POLL=0 bash "$setup" 2>&1) || got=$?
  [ "$got" -eq "$status" ] || fail "$name: status $got, not $status:
$out"
  [ "$(grep -c ' update ' "$log")" -eq "$updates" ] || fail "$name: $(grep -c ' update ' "$log") updates"
  [ "$(grep -c ' install ' "$log")" -eq "$installs" ] || fail "$name: $(grep -c ' install ' "$log") installs"
  [ -z "$text" ] || grep -q "$text" <<<"$out" || fail "$name: no '$text' in:
$out"
  if [ "$installs" -eq 1 ]; then
    grep ' install ' "$log" | grep -Eq -- '-o DPkg::Lock::Timeout=[1-9][0-9]* install' ||
      fail "$name: the install waits for no lock: $(grep ' install ' "$log")"
  fi
  if [ "$locked" -eq 0 ] && grep -q "waiting" <<<"$out"; then fail "$name: it said it waits"; fi
done
echo "setup test: passed"
