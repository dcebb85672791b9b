#!/usr/bin/env bash
# Builds the optimised program, installs it into a scratch folder and checks
# the desktop files there with the freedesktop validators, the manual page
# with man and groff and the bash completion with bash, then builds the Debian
# package and checks its file list and dependencies, and lintian's verdict.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "check-install: $*" >&2
    exit 1
}

app_id=$(sed -n 's/^set(TAVRIN_APP_ID "\([^"]*\)".*/\1/p' CMakeLists.txt)
[ -n "$app_id" ] || fail "no application id in CMakeLists.txt"
mime_type=$(sed -n 's/^set(TAVRIN_READING_MIME_TYPE "\([^"]*\)")/\1/p' resources/CMakeLists.txt)
[ -n "$mime_type" ] || fail "no reading MIME type in resources/CMakeLists.txt"

cmake --preset app >/dev/null
cmake --build --preset app -j "$(nproc)"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
cmake --install build-app --prefix "$root" >/dev/null

# Qt's print support and CUPS are loaded with the print dialog's module,
# never at start.
for library in PrintSupport libcups; do
    if objdump -p build-app/tavrin | grep -q "NEEDED.*$library"; then
        fail "the program links $library; only its print module may"
    fi
    objdump -p "$root/lib/tavrin/plugins/tavrin-printdialog.so" | grep -q "NEEDED.*$library" ||
        fail "the print module does not link $library"
done
# Every symbol bound at start is searched for in the order the program names
# its libraries; those most symbols are found in come first.
first=$(objdump -p build-app/tavrin | sed -n 's/^ *NEEDED *//p' | head -n 5 | tr '\n' ' ')
[ "$first" = "libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6 libc.so.6 " ] ||
    fail "the program names its libraries in the order $first; Qt Core, Gui, Widgets, the C++ and C libraries come first"
# Pango and Cairo come with the page's module, loaded on the first page made.
if objdump -p build-app/tavrin | grep -Eq 'NEEDED.*(pango|cairo)'; then
    fail "the program links Pango or Cairo; only the page's module may"
fi
objdump -p "$root/lib/tavrin/plugins/tavrin-page.so" | grep -q 'NEEDED.*pangocairo' ||
    fail "the page's module does not link Pango"
# The installed program finds its module and draws a page with it.
"$root/bin/tavrin" --reading "Asha Rao" --lines 4 --format pdf --output "$tmp/page.pdf" ||
    fail "the installed program could not write a PDF"
pdftotext "$tmp/page.pdf" - | grep -q "Tavrin reading for Asha Rao" ||
    fail "the installed program's PDF lacks its title"

# Exactly these files, nothing missing and nothing stray.
sizes=(16 24 32 48 64 128 256)
expected=(bin/tavrin
    lib/tavrin/plugins/tavrin-page.so
    lib/tavrin/plugins/tavrin-printdialog.so
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/mime/packages/$app_id.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    "share/icons/hicolor/scalable/mimetypes/$app_id-reading.svg"
    share/man/man1/tavrin.1.gz
    share/bash-completion/completions/tavrin
    share/doc/tavrin/copyright
    share/doc/tavrin/changelog.gz)
for s in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${s}x$s/apps/$app_id.png"
        "share/icons/hicolor/${s}x$s/mimetypes/$app_id-reading.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
    fail "installed files differ from the expected list"

# Each PNG has the size of its folder; each SVG is well formed.
for s in "${sizes[@]}"; do
    for png in "$root/share/icons/hicolor/${s}x$s"/*/*.png; do
        file -b "$png" | grep -q "PNG image data, $s x $s," || fail "$png is not $s x $s"
    done
done
xmllint --noout "$root"/share/icons/hicolor/scalable/*/*.svg

# Desktop entry: the validator must have nothing to say.
desktop=$root/share/applications/$app_id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry names another icon"
grep -qx "MimeType=$mime_type;" "$desktop" || fail "desktop entry lacks the reading type"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/bin/$exec_name" ] || fail "Exec=$exec_name is not the installed program"

# Metadata: no error, warning or hint beyond the one the example domain of the
# id causes (its top-level domain is not a known one) and the notes that the
# maker's site is plain HTTP, as every page the program opens is.
metainfo=$root/share/metainfo/$app_id.metainfo.xml
out=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli: $out"
issues=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v ": cid-maybe-not-rdns $app_id\$" |
    grep -Ev ": (url-not-secure http://|screenshot-media-url-not-secure\$)" || true)
[ -z "$issues" ] || fail "appstreamcli: $issues"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metadata does not launch the desktop entry"

# MIME type: freedesktop's own database tool must accept it and map *.tvr to it.
mimexml=$root/share/mime/packages/$app_id.xml
xmllint --noout "$mimexml"
mkdir -p "$tmp/mime/packages"
cp "$mimexml" "$tmp/mime/packages/"
out=$(update-mime-database -V "$tmp/mime" 2>&1) || fail "update-mime-database: $out"
if grep -Ei 'warn|error|unknown|invalid' <<<"$out" | grep -v 'not in the search path'; then
    fail "update-mime-database complained"
fi
grep -qx "50:$mime_type:\*.tvr:cs" "$tmp/mime/globs2" ||
    fail "*.tvr does not map to $mime_type, case-sensitively"
# As the desktop sees files: only the lower-case suffix is a reading, as only
# that one is opened by the program.
printf 'x\r\n5\r\n' >"$tmp/x.tvr"
cp "$tmp/x.tvr" "$tmp/x.TVR"
content_type() {
    XDG_DATA_HOME=$tmp XDG_DATA_DIRS=$tmp:/usr/share gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
[ "$(content_type "$tmp/x.tvr")" = "$mime_type" ] || fail "x.tvr is not $mime_type to gio"
[ "$(content_type "$tmp/x.TVR")" != "$mime_type" ] || fail "x.TVR shows as $mime_type to gio"
icon=$(xmllint --xpath 'string(//*[local-name()="icon"]/@name)' "$mimexml")
[ -f "$root/share/icons/hicolor/48x48/mimetypes/$icon.png" ] || fail "no icon $icon for $mime_type"

# Manual page: gzip -9n as Debian wants it, and neither man nor groff has a
# word to say about it.
manpage=$root/share/man/man1/tavrin.1.gz
for gz in "$manpage" "$root/share/doc/tavrin/changelog.gz"; do
    file -b "$gz" | grep -Eq '^gzip compressed data, max compression, from Unix' ||
        fail "$gz is not gzip -9n: $(file -b "$gz")"
done
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null) ||
    fail "man: $out"
[ -z "$out" ] || fail "man: $out"
out=$(zcat "$manpage" | groff -man -ww -z 2>&1) || fail "groff: $out"
[ -z "$out" ] || fail "groff: $out"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES ENVIRONMENT EXAMPLES; do
    zgrep -qx "\.SH \"\?$section\"\?" "$manpage" || fail "the manual page has no $section section"
done
for option in reading lines file format output help version; do
    zgrep -q "^\.B[IR]* .*[\\]-[\\]-$option" "$manpage" ||
        fail "the manual page does not explain --$option"
done
zgrep -q "$app_id" "$manpage" || fail "the manual page does not name the lock folder"

# Bash completion: sourced after bash-completion's own functions, as the
# desktop's bash does, asked as bash asks it, in a folder with reading files,
# another file and a subfolder.
completion=$root/share/bash-completion/completions/tavrin
mkdir -p "$tmp/words/sub"
touch "$tmp/words/a.tvr" "$tmp/words/b.TVR" "$tmp/words/notes.txt" "$tmp/words/my reading.tvr" \
    "$tmp/words/[x].tvr"
complete_words() {
    # The words so far, the last one being completed; prints the answers sorted.
    (cd "$tmp/words" && bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion || exit 1
        source "$0" || exit 1
        [ "$(complete -p tavrin)" = "complete -F _tavrin tavrin" ] || exit 1
        COMP_WORDS=(tavrin "$@")
        COMP_CWORD=$#
        COMP_LINE="${COMP_WORDS[*]}"
        # bash splits "--format=j" into three words at the "=", the line keeps it whole.
        COMP_LINE=${COMP_LINE// = /=}
        [[ $COMP_LINE == *" =" ]] && COMP_LINE="${COMP_LINE% =}="
        COMP_POINT=${#COMP_LINE}
        _tavrin tavrin "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd " "' "$completion" "$@")
}
expect_completion() {
    local want=$1
    shift
    local got
    got=$(complete_words "$@") || fail "bash completion failed for: tavrin $*"
    [ "$got" = "$want" ] || fail "completing 'tavrin $*' gave '$got', not '$want'"
}
expect_completion "--file --format" --f
expect_completion "--file --format --help --language --lines --output --reading --version" --
expect_completion "json pdf text" --format ""
# English and every language a translation is shipped for.
codes=$( (echo en; for ts in translations/tavrin_*.ts; do
    basename "$ts" .ts | sed 's/^tavrin_//'; done) | LC_ALL=C sort -u | paste -sd " ")
expect_completion "$codes" --reading Asha --lines 4 --language ""
expect_completion "hi" --file a.tvr --language=h
expect_completion "json" --format j
expect_completion "json" --format = j
expect_completion "json pdf text" --format =
expect_completion "[x].tvr a.tvr my reading.tvr sub" --file ""
expect_completion "[x].tvr a.tvr my reading.tvr sub" ""
expect_completion "my reading.tvr" my
expect_completion "[x].tvr a.tvr b.TVR my reading.tvr notes.txt sub" --reading Asha --lines 4 --output ""
expect_completion "--format --language --lines --output --with --with-lines" --reading Asha --
expect_completion "--format --language --output --with-file" --file a.tvr --
expect_completion "--with-file" --file a.tvr --with-
expect_completion "[x].tvr a.tvr my reading.tvr sub" --file a.tvr --with-file ""
expect_completion "1 10 11" --reading Asha --lines 4 --with Ravi --with-lines 1
expect_completion "1 10 11" --lines 1
expect_completion "" --version ""
expect_completion "" -h ""
# --option=value as one word, and after redirections every file.
expect_completion "json" --format=j
expect_completion "a.tvr" --file=a
expect_completion "[x].tvr a.tvr b.TVR my reading.tvr notes.txt sub" --reading Asha --lines 4 ">" ""
expect_completion "[x].tvr a.tvr b.TVR my reading.tvr notes.txt sub" --reading Asha --lines 4 "2>" ""
# After -- no options, only the window's reading file.
expect_completion "" -- --f
expect_completion "[x].tvr a.tvr my reading.tvr sub" -- ""

# Debian package from the same build.
rm -f build-app/tavrin_*.deb
(cd build-app && cpack -G DEB >/dev/null)
deb=$(ls build-app/tavrin_*_*.deb)
[ "$(basename "$deb")" = "tavrin_$(sed -n 's/^project(Tavrin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_$(dpkg --print-architecture).deb" ] ||
    fail "unexpected package name $deb"
diff -u <(printf '/usr/%s\n' "${expected[@]}" | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort) ||
    fail "package files differ from the installed ones"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libcups2 libc6 fonts-dejavu-core fonts-lohit-deva fonts-lohit-deva-marathi fonts-lohit-taml fonts-lohit-telu fonts-lohit-beng-bengali fonts-noto-ui-core qt6-qpa-plugins; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "package does not depend on $dep: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for rec in qt6-wayland qt6-translations-l10n fonts-indic fonts-symbola; do
    grep -Eq "(^|, )$rec( |,|$)" <<<"$recommends" || fail "package does not recommend $rec: $recommends"
done
[ "$(dpkg-deb -f "$deb" Homepage)" = "http://$(sed -n 's/^set(TAVRIN_PRODUCT_HOST "\([^"]*\)".*/\1/p' CMakeLists.txt)/" ] ||
    fail "package home page is not the product site over plain HTTP"
# Debian's own checker: no error and no warning (information and pedantic
# notes are shown but pass).
status=0
out=$(lintian --fail-on error,warning --tag-display-limit 0 --display-info --pedantic "$deb" 2>&1) ||
    status=$?
out=$(grep -v '^running with root privileges is not recommended!$' <<<"$out" || true)
[ -z "$out" ] || echo "$out"
if [ $status -ne 0 ] || grep -Eq '^[EW]: ' <<<"$out"; then
    fail "lintian has errors or warnings"
fi
echo "check-install: installed files, desktop entry, metadata, MIME type, manual page, completion and package are fine"
