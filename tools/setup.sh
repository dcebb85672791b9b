#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only when some are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  # translations: lupdate and lrelease, CMake's LinguistTools package that runs
  # them, Qt's own Spanish texts, and a font for Hindi
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-lohit-deva
  # launch feedback on X11 for a start that hands its file over
  libxcb1-dev
  fonts-dejavu-core
  # the page's names in Devanagari (a dependency of the package) and Tamil, and
  # emoji and symbols as outlines a PDF embeds; the page tests print them
  fonts-lohit-deva fonts-lohit-taml fonts-symbola
  # tests: the fuzzer needs clang's runtime
  clang libclang-rt-14-dev
  # tests: the formatting check
  clang-format git
  # tests: a private X server for the process tests of the hand-over
  xvfb
  # tests: the printed page is read back as text, metadata and fonts
  poppler-utils
  # tests: validators for the installed desktop entry, metadata and MIME type
  desktop-file-utils appstream libxml2-utils shared-mime-info
  # the Debian package: dependency lookup and its file type probe
  dpkg-dev file
  # the install check: Debian's package checker, gio for the desktop's view of
  # file types, man and groff for the manual page, bash completion's own folder
  lintian libglib2.0-bin man-db groff-base bash-completion
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
