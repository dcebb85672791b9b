#!/usr/bin/env bash
# Builds the optimised program, installs it into a scratch folder and checks
# the desktop files there with the freedesktop validators, then builds the
# Debian package and checks its file list and dependencies.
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

# Exactly these files, nothing missing and nothing stray.
sizes=(16 24 32 48 64 128 256)
expected=(bin/tavrin
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/mime/packages/$app_id.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    "share/icons/hicolor/scalable/mimetypes/$app_id-reading.svg")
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
# id causes (its top-level domain is not a known one).
metainfo=$root/share/metainfo/$app_id.metainfo.xml
out=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli: $out"
issues=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v ": cid-maybe-not-rdns $app_id\$" || true)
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
grep -qx "50:$mime_type:\*.tvr" "$tmp/mime/globs2" || fail "*.tvr does not map to $mime_type"
icon=$(xmllint --xpath 'string(//*[local-name()="icon"]/@name)' "$mimexml")
[ -f "$root/share/icons/hicolor/48x48/mimetypes/$icon.png" ] || fail "no icon $icon for $mime_type"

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
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-dejavu-core qt6-qpa-plugins; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "package does not depend on $dep: $depends"
done
echo "check-install: installed files, desktop entry, metadata, MIME type and package are fine"
