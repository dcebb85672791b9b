#!/usr/bin/env bash
# Proves that tools/packages.txt (what tools/setup.sh installs) is enough on a
# fresh Debian machine: every file the build, the tests and the program read
# from the system must belong to a package it names, to one of their
# dependencies (Depends and Pre-Depends; recommends are not installed), or to
# what every Debian system has (Essential and required packages).
#   tools/check-setup.sh BUILD_DIR [--packages FILE] [--file PATH]...
# The files: what CMake found (package configuration files, programs and
# libraries in BUILD_DIR/CMakeCache.txt), each --file (what the build knows
# only by target, such as Qt's tools and plugins), the programs the build,
# the tests and tools/*.sh run, the sanitizer and fuzzer runtimes, and the
# fonts the tests draw with.
# Status 0 and one line when all is named, 1 with a line per file otherwise,
# 2 on bad arguments, 77 where there is no dpkg to ask.
set -euo pipefail

usage() {
  echo "usage: $0 BUILD_DIR [--packages FILE] [--file PATH]..." >&2
  exit 2
}

root=$(cd "$(dirname "$0")/.." && pwd)
list=$root/tools/packages.txt
build=
given=()
while [ $# -gt 0 ]; do
  case $1 in
    --packages) [ $# -ge 2 ] || usage; list=$2; shift 2 ;;
    --file) [ $# -ge 2 ] || usage; given+=("$2"); shift 2 ;;
    -*) usage ;;
    *) [ -z "$build" ] || usage; build=$1; shift ;;
  esac
done
[ -n "$build" ] || usage
cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "setup check: no $cache" >&2; exit 2; }
[ -f "$list" ] || { echo "setup check: no $list" >&2; exit 2; }
if ! command -v dpkg-query >/dev/null; then
  echo "setup check: skipped, not a Debian system (no dpkg-query)"
  exit 77
fi

# Programs run by name: the build and CPack's Debian generator, tools/test.sh,
# fuzz.sh and check-install.sh, the tests, and this check itself.
tools=(
  cmake ctest cpack ninja c++ g++ gzip strip dpkg-shlibdeps file dpkg
  clang-format git clang clang++
  objdump xmllint desktop-file-validate appstreamcli update-mime-database gio
  man groff zcat zgrep dpkg-deb lintian
  Xvfb pdftotext pdfinfo pdffonts pdfimages qpdf cupsd prlimit unshare sleep sh cat
  bash awk sed grep diff find sort paste tee mktemp dpkg-query fc-match
)
# Files tools/check-install.sh reads: bash completion's functions, and the
# MIME database gio sees file types through.
data=(
  /usr/share/bash-completion/bash_completion
  /usr/share/mime/packages/freedesktop.org.xml
)
# Fonts the tests need, as fontconfig resolves them.
fonts=(
  "DejaVu Sans" "DejaVu Sans:bold" # the window and the page (tst_fonts, tst_readingpage)
  "Lohit Devanagari"               # Hindi in the window, Hindi and Marathi on the page
  "Lohit Marathi"                  # Marathi in the window
  "Lohit Tamil"                    # Tamil on the page
  "Lohit Telugu"                   # Telugu on the page
  "Noto Sans Tamil UI"             # Tamil in the window
  "Noto Sans Telugu UI"            # Telugu in the window
  "Lohit Bengali"                  # Bengali in the window and on the page
  "Symbola"                        # emoji and control pictures on the page
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=$work/problems
: >"$problems"
# "file<TAB>why" for every file to look up.
wanted=$work/wanted
: >"$wanted"
: >"$work/unnamed"

awk '{ sub(/#.*/, ""); for (i = 1; i <= NF; i++) print $i }' "$list" | sort -u >"$work/named"
[ -s "$work/named" ] || { echo "setup check: no package names in $list" >&2; exit 2; }

# What CMake found. A folder counts through the package configuration file in
# it; other folders (include folders hold many packages' headers) are left
# to the libraries found beside them. CMake's find modules look for every
# part they know (FindX11 for Xft, Xss and a dozen more): a library counts
# where a link line or a test of this build names it.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
build_dir=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
find "$build" \( -name build.ninja -o -name link.txt -o -name CTestTestfile.cmake \) \
  -exec cat {} + >"$work/generated" 2>/dev/null || true
while IFS=$'\t' read -r name type value; do
  case $value in
    "$source_dir"/* | "$build_dir"/*) continue ;;
  esac
  if [ -d "$value" ]; then
    case $name in *_DIR) ;; *) continue ;; esac
    package=${name%_DIR}
    for config in "$value/${package}Config.cmake" "$value/${package,,}-config.cmake"; do
      if [ -f "$config" ]; then
        printf '%s\t%s\n' "$config" "$name" >>"$wanted"
        break
      fi
    done
  elif [ -e "$value" ]; then
    if [[ ${value##*/} =~ ^lib.*\.(so|a)(\.[0-9.]+)?$ ]] && ! grep -qF -- "$value" "$work/generated"; then
      continue
    fi
    printf '%s\t%s\n' "$value" "$name" >>"$wanted"
  elif [ "$type" = FILEPATH ]; then
    echo "$value: missing, though CMake found it ($name); configure afresh" >>"$problems"
  fi
done < <(sed -nE 's/^([^:#/][^:]*):(PATH|FILEPATH)=(\/.*)$/\1\t\2\t\3/p' "$cache")

# A file that must be there, with who reads it.
want_file() {
  if [ -e "$1" ]; then
    printf '%s\t%s\n' "$1" "$2" >>"$wanted"
  else
    echo "$1: missing ($3)" >>"$problems"
  fi
}
for file in "${given[@]}"; do want_file "$file" given "the build uses it"; done
for file in "${data[@]}"; do
  want_file "$file" tools/check-install.sh "tools/check-install.sh reads it"
done

for tool in "${tools[@]}"; do
  if path=$(command -v "$tool") && [ "${path#/}" != "$path" ]; then
    printf '%s\t%s\n' "$path" "$tool" >>"$wanted"
  else
    echo "$tool: not found (a program the build or the tests run)" >>"$problems"
  fi
done

# The runtimes the sanitizer build and the fuzzer link, as each compiler
# finds them.
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
for lib in libasan.so libubsan.so; do
  path=$("$cxx" -print-file-name="$lib" 2>/dev/null || true)
  if [ "${path#/}" != "$path" ] && [ -e "$path" ]; then
    printf '%s\t%s\n' "$path" "-fsanitize" >>"$wanted"
  else
    echo "$lib: not found by $cxx (the sanitizer build links it)" >>"$problems"
  fi
done
if command -v clang++ >/dev/null; then
  runtimes=$(clang++ -fsanitize=fuzzer,address,undefined -### -x c++ /dev/null -o /dev/null 2>&1 |
    grep -o '"/[^"]*libclang_rt\.[^"]*"' | tr -d '"' | sort -u || true)
  [ -n "$runtimes" ] || echo "clang++: names no fuzzer runtime (the fuzzer links it)" >>"$problems"
  for path in $runtimes; do
    if [ -e "$path" ]; then
      printf '%s\t%s\n' "$path" "-fsanitize=fuzzer" >>"$wanted"
    else
      echo "$path: missing (the fuzzer links it)" >>"$problems"
    fi
  done
fi

if command -v fc-match >/dev/null; then
  for font in "${fonts[@]}"; do
    family=${font%%:*}
    IFS=$'\t' read -r got path < <(fc-match -f '%{family[0]}\t%{file}\n' "$font")
    if [ "${got,,}" = "${family,,}" ] && [ -e "$path" ]; then
      printf '%s\t%s\n' "$path" "font $font" >>"$wanted"
    else
      echo "font $font: not installed (fontconfig gives ${got:-nothing})" >>"$problems"
    fi
  done
fi

# Each file as named and as its links resolve: a link dpkg knows nothing of
# (an alternative) counts through its target, which a package must hold.
# dpkg knows some files only by their name before /bin, /sbin and /lib moved
# under /usr, others only after.
merged() {
  case $1 in
    /usr/bin/* | /usr/sbin/* | /usr/lib/* | /usr/lib32/* | /usr/lib64/* | /usr/libx32/*) echo "${1#/usr}" ;;
    /bin/* | /sbin/* | /lib/* | /lib32/* | /lib64/* | /libx32/*) echo "/usr$1" ;;
  esac
}
# "name to ask dpkg<TAB>file<TAB>must be held<TAB>why"
sort -u "$wanted" | while IFS=$'\t' read -r file why; do
  resolved=$(readlink -f "$file")
  for path in "$file" "$resolved"; do
    must=0
    [ "$path" != "$resolved" ] || must=1
    for name in "$path" $(merged "$path"); do
      printf '%s\t%s\t%s\t%s\n' "$name" "$path" "$must" "$why"
    done
  done
done | sort -u >"$work/paths"
cut -f1 "$work/paths" | sort -u | xargs -d '\n' dpkg-query -S 2>/dev/null >"$work/owners" || true

# The named packages with everything they need, from dpkg's own records: a
# dependency on a virtual package counts through its installed providers, an
# alternative through the first one installed.
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}\t${Depends}\n' |
  awk -F'\t' -v named="$work/named" -v problems="$work/problems" '
    function bare(s) {
      sub(/[(\[<].*/, "", s); gsub(/[ \t]/, "", s); sub(/:.*/, "", s)
      return s
    }
    function add(p) { if (!(p in in_closure)) { in_closure[p] = 1; queue[++last] = p } }
    substr($1, 2, 1) == "i" {
      installed[$2] = 1
      if ($3 == "yes" || $4 == "required") base[$2] = 1
      n = split($5, provided, ",")
      for (i = 1; i <= n; i++) {
        v = bare(provided[i])
        if (v != "") providers[v] = providers[v] " " $2
      }
      depends[$2] = depends[$2] "," $6 "," $7
    }
    END {
      while ((getline p < named) > 0) {
        if (p in installed) add(p)
        else print p ": named but not installed; run tools/setup.sh" >> problems
      }
      for (p in base) add(p)
      for (first = 1; first <= last; first++) {
        n = split(depends[queue[first]], groups, ",")
        for (g = 1; g <= n; g++) {
          m = split(groups[g], alternatives, "|")
          for (a = 1; a <= m; a++) {
            d = bare(alternatives[a])
            if (d in installed) { add(d); break }
            if (d in providers) {
              k = split(providers[d], each, " ")
              for (e = 1; e <= k; e++) add(each[e])
              break
            }
          }
        }
      }
      for (p in in_closure) print p
    }' >"$work/closure"

# A file passes when one of its owners is in the closure; one that no package
# holds was installed by hand.
awk -F'\t' -v closure="$work/closure" -v owners="$work/owners" -v problems="$work/problems" \
    -v unnamed="$work/unnamed" -v count="$work/count" '
  BEGIN {
    while ((getline p < closure) > 0) ok[p] = 1
    while ((getline line < owners) > 0) {
      if (line ~ /^diversion by /) continue
      at = index(line, ": /")
      if (at > 0) owner[substr(line, at + 2)] = substr(line, 1, at - 1)
    }
  }
  {
    if (!($2 in why)) { why[$2] = $4; order[++files] = $2 }
    if ($3) must[$2] = 1
    if (!($1 in owner)) next
    n = split(owner[$1], packages, ", ")
    names = ""
    for (i = 1; i <= n; i++) {
      sub(/:.*/, "", packages[i])
      if (packages[i] in ok) good[$2] = 1
      names = names (i > 1 ? ", " : "") packages[i]
    }
    held[$2] = names
  }
  END {
    for (i = 1; i <= files; i++) {
      f = order[i]
      if (f in good) continue
      if (f in held) {
        print f ": " held[f] " (" why[f] ")" >> problems
        print held[f] >> unnamed
      } else if (f in must) {
        print f ": no Debian package holds it (" why[f] "); installed by hand?" >> problems
      }
    }
    print files > count
  }' "$work/paths"

if [ -s "$problems" ]; then
  cat "$problems"
  unnamed=$(sort -u "$work/unnamed" 2>/dev/null | paste -sd ' ' -)
  echo "setup check: $(wc -l <"$problems") problem(s); not brought in by $list: ${unnamed:-nothing}"
  exit 1
fi
echo "setup check: ok ($(cat "$work/count") files, $(wc -l <"$work/named") packages)"
