#!/usr/bin/env bash
# Checks a built Tarnix package: lintian finds no error; the desktop entry and
# the AppStream metainfo validate (its links checked on the network); the
# manual pages and the user guide are there; every file the program reads beside its
# executable in the build tree is installed in share/tarnix; the print module
# is in lib/tarnix/modules and the program does not link printing; and, with the
# package unpacked into a temporary root, the installed tarnix-sim prints what
# the built one prints and the installed tarnix opens its title screen under
# Xvfb, with its window icon set.
# Usage: tests/package/check_package.sh PACKAGE.deb BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "check_package: $*" >&2; exit 1; }
[ $# -eq 2 ] || fail "usage: check_package.sh PACKAGE.deb BUILD_DIR"
deb=$1
build=$2
for tool in dpkg-deb readelf nm lintian desktop-file-validate appstreamcli xvfb-run xwininfo xprop import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup test)"
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

echo "== dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
grep -q -- '-dev\b' <<<"$depends" && fail "the package depends on a development package"
apt-get install -s "$deb" >/dev/null || fail "apt cannot resolve the package's dependencies"

echo "== lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

echo "== desktop entry and metainfo"
entry="$root/usr/share/applications/tarnix.desktop"
[ -r "$entry" ] || fail "the package has no usr/share/applications/tarnix.desktop"
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
[ -r "$root/usr/share/icons/hicolor/scalable/apps/tarnix.svg" ] || fail "the package has no icon"
# With network checks: every link the metainfo names must exist.
appstreamcli validate "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

echo "== manual pages and user guide"
for program in tarnix tarnix-sim; do
    page="$root/usr/share/man/man1/$program.1.gz"
    [ -r "$page" ] || fail "the package has no manual page for $program"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
        fail "man cannot format the page of $program"
    [ -z "$warnings" ] || fail "the manual page of $program: $warnings"
    zcat "$page" | grep -q '^\.SH OPTIONS' || fail "the manual page of $program lists no options"
done
[ -r "$root/usr/share/doc/tarnix/guide.html" ] || fail "the package has no user guide"

echo "== data files"
# What the build puts beside the executable, other than programs and build
# files, is read at run time and must be installed where the program looks.
for f in "$build"/app/*; do
    if [ ! -f "$f" ] || [ -x "$f" ]; then continue; fi
    case "$f" in *.a | *.cmake | *.ninja | */Makefile) continue ;; esac
    name=$(basename "$f")
    cmp -s "$f" "$root/usr/share/tarnix/$name" || fail "$name is not installed in usr/share/tarnix"
    echo "$name"
done

echo "== print module"
# Printing is a module the program loads on its first print, from
# bin/../lib/tarnix/modules; the program itself links neither Qt Print Support nor CUPS.
module="$root/usr/lib/tarnix/modules/tarnix-print.so"
[ -r "$module" ] || fail "the package has no usr/lib/tarnix/modules/tarnix-print.so"
nm -D --defined-only "$module" | grep -qw tarnixPrinterAccess || fail "tarnix-print.so has no entry point"
needed=$(readelf -d "$root/usr/bin/tarnix" | grep NEEDED)
grep -qi 'printsupport\|libcups' <<<"$needed" && fail "the installed tarnix links printing: $needed"
readelf -d "$module" | grep NEEDED | grep -q PrintSupport || fail "tarnix-print.so does not link Qt Print Support"
echo "usr/lib/tarnix/modules/tarnix-print.so"

echo "== installed tarnix-sim"
sim="$root/usr/bin/tarnix-sim"
for args in "" "--mechanism 3 --cycles 2" "--mechanism 5 --format json"; do
    # shellcheck disable=SC2086
    cmp -s <("$sim" $args) <("$build/tools/tarnix-sim" $args) ||
        fail "installed tarnix-sim $args differs from the built one"
done

echo "== installed tarnix, title screen under Xvfb"
# -noreset: a server with no other client resets when its last one leaves,
# and refuses connections meanwhile; the program's first application (which
# measures the screen) must not be that last client.
runtime=$(mktemp -d)
chmod 700 "$runtime"
status=0
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    "$here/start_title.sh" "$root/usr/bin/tarnix" || status=$?
rm -rf "$runtime"
[ "$status" -eq 0 ] || fail "the installed tarnix did not open its title screen"
echo "package checks passed"
