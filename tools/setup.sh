#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only when some are missing.
set -euo pipefail

# The list, with why each group is there, is tools/packages.txt.
list=$(dirname "$0")/packages.txt
names=$(awk '{ sub(/#.*/, ""); for (i = 1; i <= NF; i++) print $i }' "$list")
[ -n "$names" ] || { echo "setup: no package names in $list" >&2; exit 1; }
mapfile -t packages <<<"$names"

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
