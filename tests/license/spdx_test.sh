#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx on a folder of small files, one of each kind: it must put the licence line in the
# file's own comment syntax without moving a #! line or an XML declaration from the top, leave
# other files and files that have the line alone, keep a script executable, add nothing on a
# second run; and --check must fail while a file lacks the line and pass once none does.
# Usage: spdx_test.sh SOURCE_DIR
set -euo pipefail
spdx="$(cd "$1" && pwd)/scripts/spdx"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "spdx test: $*" >&2
  exit 1
}
id="SPDX-License-Identifier: GPL-3.0-or-later"
cd "$work"
mkdir -p src res
printf '// The module.\n#include <x>\n' >src/module.cpp
printf '#pragma once\n' >src/module.h
printf '// @VERSION@\n' >src/version.h.in
printf 'add_library(x)\n' >src/CMakeLists.txt
printf '#!/usr/bin/env bash\necho hi\n' >run && chmod +x run
printf '#!/bin/sh\n' >other.sh
printf '# Panels.\npanel MAIN id=1\n' >"res/Two words.uir"
printf '[Desktop Entry]\nType=Application\n' >res/x.desktop
printf '<?xml version="1.0"?>\n<svg/>\n' >res/icon.svg
printf '<component/>\n' >res/plain.xml
printf '[NAME]\nx \\- y\n' >res/x.h2m
printf 'text\n' >notes.md
printf '#!/usr/bin/env python3\n' >tool
printf '// SPDX-License-Identifier: MIT\nint x;\n' >src/theirs.cpp
: >src/empty.h

if bash "$spdx" --check . >check.out; then fail "--check passed on files without the line"; fi
grep -qx "src/module.cpp" check.out || fail "--check did not name src/module.cpp"
grep -q "Two words.uir" check.out || fail "--check did not name a file with a space in its name"
grep -q "theirs.cpp\|notes.md\|tool" check.out && fail "--check named a file that needs no line"

bash "$spdx" . >/dev/null
expect() { # file, expected content
  [ "$(cat "$1")" = "$(printf '%b' "$2")" ] || fail "$1 is now:
$(cat "$1")"
}
expect src/module.cpp "// $id\n// The module.\n#include <x>"
expect src/module.h "// $id\n#pragma once"
expect src/version.h.in "// $id\n// @VERSION@"
expect src/CMakeLists.txt "# $id\nadd_library(x)"
expect run "#!/usr/bin/env bash\n# $id\necho hi"
expect other.sh "#!/bin/sh\n# $id"
expect "res/Two words.uir" "# $id\n# Panels.\npanel MAIN id=1"
expect res/x.desktop "# $id\n[Desktop Entry]\nType=Application"
expect res/icon.svg "<?xml version=\"1.0\"?>\n<!-- $id -->\n<svg/>"
expect res/plain.xml "<!-- $id -->\n<component/>"
expect res/x.h2m "# $id\n[NAME]\nx \\\\- y"
expect src/empty.h "// $id"
expect notes.md "text"
expect tool "#!/usr/bin/env python3"
expect src/theirs.cpp "// SPDX-License-Identifier: MIT\nint x;"
[ -x run ] || fail "the script lost its executable bit"

sum=$(find . -type f ! -name check.out -exec cat {} + | md5sum)
bash "$spdx" . >/dev/null
[ "$(find . -type f ! -name check.out -exec cat {} + | md5sum)" = "$sum" ] ||
  fail "a second run changed files"
bash "$spdx" --check . >/dev/null || fail "--check failed after the lines were added"
echo "spdx test: passed"
