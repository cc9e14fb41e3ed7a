#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: packagecheck.sh BUILD_DIR
# Builds the Debian package from the build and checks that every shared library the program
# links is provided by a package that the package depends on, so that it starts on a machine
# that has only those packages; and that the example calendar files go with it.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "cpack failed"
    exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name 'tessarays_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "cpack wrote no tessarays_*.deb"; exit 1; }

# The package names in Depends, without versions; "a | b" counts both.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/:any//' \
    -e 's/^ *//' -e 's/ *$//' | sort -u)
echo "Depends: $(echo "$depends" | tr '\n' ' ')"

dpkg-deb -x "$deb" "$work/root"
program=$(find "$work/root/usr/lib" -type f -name tessarays | head -n 1)
[ -n "$program" ] || { echo "the package holds no program"; exit 1; }

# Where the dynamic linker of this machine finds each library the program names.
resolved=$(ldd "$program")
if grep -q "not found" <<<"$resolved"; then
    grep "not found" <<<"$resolved"
    echo "the program needs libraries this machine lacks"
    exit 1
fi

failed=0
checked=0
for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
    # "libx.so.1 => /path/libx.so.1 (0x...)", or for the dynamic linker "/path/ld.so (0x...)".
    path=$(awk -v name="$library" '$1 == name { print $3 } $1 ~ "/" name "$" { print $1 }' \
        <<<"$resolved" | head -n 1)
    owner=""
    # dpkg knows a file by the path its package installed it at, which on a merged /usr
    # may differ from the linker's by a leading /usr.
    if [ -n "$path" ]; then
        for candidate in "$path" "/usr$path" "${path#/usr}" "$(readlink -f "$path")"; do
            owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) || true
            [ -n "$owner" ] && break
        done
    fi
    if [ -z "$owner" ]; then
        echo "no installed package provides $library ($path)"
        failed=1
    elif ! grep -qx "$owner" <<<"$depends"; then
        echo "$library comes from $owner, which the package does not depend on"
        failed=1
    fi
    checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || { echo "the program names no shared library"; exit 1; }

for example in holidays.ics personal.ics; do
    if [ ! -f "$work/root/usr/share/doc/tessarays/examples/$example" ]; then
        echo "the package lacks the example calendar file $example"
        failed=1
    fi
done
[ -f "$work/root/usr/share/doc/tessarays/copyright" ] || { echo "the package lacks its copyright file"; failed=1; }

[ "$failed" -eq 0 ] && echo "$checked libraries, each provided by a package the package depends on"
exit "$failed"
