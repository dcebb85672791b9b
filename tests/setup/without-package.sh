#!/usr/bin/env bash
# Runs the set-up check against a copy of the package list with one name taken
# out. The check must refuse (status 1, not a crash or a usage error) and name
# a file that package holds.
#   without-package.sh CHECK LIST PACKAGE FILE-PATTERN CHECK-ARGUMENTS...
# FILE-PATTERN is an extended regular expression for the end of the file's path.
set -euo pipefail
check=$1 list=$2 package=$3 pattern=$4
shift 4

names() { awk '{ sub(/#.*/, ""); for (i = 1; i <= NF; i++) print $i }' "$1"; }
names "$list" | grep -qxF -- "$package" || { echo "$package is not in $list"; exit 1; }
copy=$(mktemp)
trap 'rm -f "$copy"' EXIT
awk -v p="$package" '{ for (i = 1; i <= NF; i++) if ($i == p) $i = ""; print }' "$list" >"$copy"
! names "$copy" | grep -qxF -- "$package" || { echo "$package is still in the copy"; exit 1; }

status=0
out=$(bash "$check" --packages "$copy" "$@" 2>&1) || status=$?
printf '%s\n' "$out"
[ "$status" -ne 77 ] || exit 77
[ "$status" -eq 1 ] || { echo "without $package: status $status, not 1"; exit 1; }
grep -E -- "^/[^:]*$pattern: " <<<"$out" | grep -qF -- ": $package (" ||
  { echo "without $package: no line names a file matching $pattern held by $package"; exit 1; }
echo "without $package: refused as it should be"
