#!/usr/bin/env bash
# Prints the simulator's detailed view on a real CUPS queue and checks the page.
#
# Usage: run_print_test.sh /path/to/tst_print
#
# Starts a private CUPS scheduler (own config, spool, logs and state in a
# temporary directory, reachable only through its own Unix socket there), adds
# a cups-pdf queue as its default printer, points the test at it with
# CUPS_SERVER and checks the PDF that comes out. Then removes the queue and
# checks that the program reports the missing printer. The system's CUPS is
# never touched.
set -euo pipefail

fail() { echo "real_print: FAIL: $*" >&2; exit 1; }
say() { echo "real_print: $*"; }

[ $# -eq 1 ] || { echo "usage: $0 /path/to/tst_print" >&2; exit 2; }
tst=$(readlink -f "$1")
[ -x "$tst" ] || fail "test program not found: $1"

# cups-pdf runs as root, so cupsd must; so must the mount namespace below.
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n --preserve-env=QT_QPA_PLATFORM,TARNIX_PRINT_MODULE_DIR "$0" "$tst"
    fi
    fail "needs root (or password-less sudo) to run a CUPS scheduler with the cups-pdf backend"
fi

for tool in unshare setpriv mount cupsd lpadmin lpstat pdfinfo pdftoppm pdftocairo tesseract od; do
    command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] || fail "$backend is missing (package printer-driver-cups-pdf)"
[ -r "$ppd" ] || fail "$ppd is missing (package printer-driver-cups-pdf)"

T=$(mktemp -d /tmp/tarnix-print.XXXXXX)
chmod 755 "$T"   # cupsd's filters run as lp and read the spool
cupsd_pid=""
cleanup() {
    local rc=$?
    if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
        kill "$cupsd_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$cupsd_pid" 2>/dev/null || true
    fi
    if [ $rc -ne 0 ]; then
        echo "real_print: scheduler log ($T/log/error_log), last lines:" >&2
        grep -v "cupsdMarkDirty\|cupsdSetBusyState\|Discarding unused" "$T/log/error_log" 2>/dev/null | tail -n 40 >&2 || true
        echo "real_print: cups-pdf log:" >&2
        tail -n 20 "$T"/log/cups-pdf*_log >&2 2>/dev/null || true
    fi
    # KEEP_PRINT_DIR=1 keeps the scheduler's files and the printed PDF to look at.
    if [ -n "${KEEP_PRINT_DIR:-}" ]; then echo "real_print: kept $T" >&2; return; fi
    rm -rf "$T"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

etc=$T/etc sock=$T/cups.sock out=$T/out
mkdir -p "$etc/ppd" "$T/spool/tmp" "$T/cache" "$T/state" "$T/log" "$out" "$T/pdfspool" "$T/home"
chmod 1777 "$out" "$T/pdfspool"

cat >"$etc/cups-files.conf" <<CONF
ServerRoot $etc
RequestRoot $T/spool
TempDir $T/spool/tmp
CacheDir $T/cache
StateDir $T/state
ErrorLog $T/log/error_log
AccessLog $T/log/access_log
PageLog $T/log/page_log
User lp
Group lp
SystemGroup root
FileDevice No
CONF

cat >"$etc/cupsd.conf" <<CONF
Listen $sock
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
LogLevel debug
MaxLogSize 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# cups-pdf reads its settings from /etc/cups, whatever the scheduler's
# ServerRoot. The scheduler therefore runs in a mount namespace of its own in
# which our ServerRoot is bound over /etc/cups: the backend finds this file,
# and the system's /etc/cups stays as it is.
cat >"$etc/cups-pdf.conf" <<CONF
Out $out
AnonDirName $out
Spool $T/pdfspool
Log $T/log
LogType 7
Grp lp
UserUMask 0022
Label 0
CONF

# Clients (lpadmin, lpstat, Qt's CUPS support) talk to this scheduler only.
unset PRINTER LPDEST
export CUPS_SERVER=$sock CUPS_SERVERROOT=$etc HOME=$T/home

# The scheduler gets SIGTERM if this script dies without its trap (ctest's
# timeout kills it).
start_cupsd() {
    # shellcheck disable=SC2016 # $1 expands in the inner shell
    unshare --mount --propagation private -- setpriv --pdeathsig TERM -- sh -c \
        'mount --bind "$1" /etc/cups && exec cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' \
        sh "$etc" &
    cupsd_pid=$!
    for _ in $(seq 100); do
        [ -S "$sock" ] && lpstat -r >/dev/null 2>&1 && return 0
        kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd exited at start"
        sleep 0.1
    done
    fail "cupsd did not answer on $sock within 10 s"
}

# Waits until no job is left on the scheduler and a PDF is in $out.
wait_for_pdf() {
    local deadline=$((SECONDS + 60)) pending
    while :; do
        pending=$(lpstat -o 2>/dev/null || true)
        if [ -z "$pending" ] && compgen -G "$out/*.pdf" >/dev/null; then return 0; fi
        if lpstat -p PDF 2>/dev/null | grep -q disabled; then
            fail "the PDF queue stopped: $(lpstat -p PDF -l 2>&1 | tr '\n' ' ')"
        fi
        ((SECONDS < deadline)) || fail "no PDF arrived within 60 s (jobs left: ${pending:-none})"
        sleep 0.5
    done
}

start_cupsd
say "scheduler up on $sock"
# lpadmin warns that printer drivers are deprecated; only its status counts.
lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" >"$T/lpadmin.log" 2>&1 ||
    fail "lpadmin could not add the PDF queue: $(cat "$T/lpadmin.log")"
lpadmin -d PDF || fail "lpadmin could not make PDF the default printer"
lpstat -d | grep -q 'PDF' || fail "PDF is not the default printer: $(lpstat -d 2>&1)"

say "printing the detailed view on the PDF queue"
"$tst" printsToTheDefaultPrinter || fail "tst_print printsToTheDefaultPrinter failed"
wait_for_pdf

pdfs=("$out"/*.pdf)
((${#pdfs[@]} == 1)) || fail "expected one PDF, got ${#pdfs[@]}: ${pdfs[*]}"
pdf=${pdfs[0]}
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || fail "the print has ${pages:-no} pages, expected 1"

# The printing system's PDF writer turns the text into glyph outlines that
# carry no characters, so the words are read back by OCR. White on dark
# headings and plain text need different page segmentations.
pdftoppm -r 200 -gray -png "$pdf" "$T/ocr"
words=$( (tesseract "$T/ocr-1.png" - --psm 3; tesseract "$T/ocr-1.png" - --psm 11) 2>/dev/null)
for phrase in "Cyclic Voltammogram" "Details" "Reversible chemical reaction" "Parameters" \
    "Initial Potential" "Scan Rate"; do
    grep -qF "$phrase" <<<"$words" || fail "\"$phrase\" is not on the printed page"
done

# The window's picture spans the page's width, and both its upper part (the
# voltammogram and the readings) and its lower part (the parameter summary)
# carry ink.
pdftoppm -r 50 -gray "$pdf" "$T/page"
pgm="$T/page-1.pgm"
read -r W H < <(sed -n 2p "$pgm")
offset=$(head -n 3 "$pgm" | wc -c)
layout=$(tail -c +$((offset + 1)) "$pgm" | od -An -v -tu1 -w"$W" | awk -v W="$W" -v H="$H" '
    {
        y = NR - 1
        for (x = 1; x <= NF; x++) {
            if ($x < 245) {
                if (top == "") top = y
                bottom = y
                if (left == "" || x < left) left = x
                if (x > right) right = x
            }
            if ($x < 128) dark[y]++
        }
    }
    END {
        if (top == "") { print "blank"; exit }
        w = right - left + 1; h = bottom - top + 1
        for (y = top; y <= bottom; y++) {
            if (y < top + 0.5 * h) upper += dark[y]
            else if (y >= top + 0.55 * h) lower += dark[y]
        }
        upper /= w * 0.5 * h; lower /= w * 0.45 * h
        printf "picture %dx%d of page %dx%d, ink upper %.3f lower %.3f", w, h, W, H, upper, lower
        if (w < 0.85 * W) printf ": narrower than the page"
        else if (h >= H - 2) printf ": runs off the page"
        else if (upper < 0.02) printf ": no voltammogram"
        else if (lower < 0.02) printf ": no parameter summary"
        else printf ": ok"
    }')
say "$layout"
[[ $layout == *": ok" ]] || fail "printed page: $layout"

# The plots and pictures are drawn as vectors: the page holds no raster image,
# and the voltammogram (200 points a cycle) is one path of lines.
pdftocairo -svg "$pdf" "$T/page.svg" 2>/dev/null || fail "pdftocairo could not read the PDF"
images=$(grep -c '<image' "$T/page.svg" || true)
longest=$(grep -o ' d="[^"]*"' "$T/page.svg" | awk '{ n = gsub(/ L /, ""); if (n > m) m = n } END { print m + 0 }')
say "vectors: $images raster images, longest path $longest lines"
[ "$images" -eq 0 ] || fail "the page holds $images raster images: the window was printed as a picture"
[ "$longest" -ge 150 ] || fail "no path of the voltammogram's lines on the page (longest $longest)"

say "the printer refuses jobs"
cupsreject PDF
"$tst" reportsARefusedJob || fail "tst_print reportsARefusedJob failed"

say "removing the printer"
lpadmin -x PDF
"$tst" offersThePrintDialogOrAPdfWithoutAPrinter || fail "tst_print offersThePrintDialogOrAPdfWithoutAPrinter failed"
say "passed"
