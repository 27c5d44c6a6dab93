#!/usr/bin/env bash
# Plays the same sessions with a reference build and another one (a
# Windows build under wine, a cross build under its emulator) and compares
# what they print, byte for byte: standard output, standard error and the
# status. With SESSIONS_CRLF=1 the other build writes CR LF, as Windows
# does, and each is made a line feed again first. The usage line names the
# program as each system hands it over, and is compared after its name.
#
#   usage: tests/main/sessions.sh REFERENCE COMMAND...
#
# COMMAND is the other build, after whatever runs it.
set -euo pipefail
reference=$1
shift
other=("$@")
crlf=${SESSIONS_CRLF:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each session: the arguments, then the input as printf reads it.
sessions=(
    '|*Un\n*Deux\n'
    '-r 300|*a\n*b\n'
    '-c 1 2 3|A\nB\n9\n1\nx\n2\n2\n5\n1\n1\n1\n1\n2\n1\n'
    '-c 3 0 5 1|*Ordi\nRouge\n1\n1\n1\n9\n'
    '-c 2 2|c\r\nd\r\n1\r\n2\r\n1\r\n1\r\n'
    '-c 2|c\r\nB\n1\n2\n'
    '-c 2|c\rX\nB\r\n1\n2\n'
    '-c 2|A\nc\r'
    '-c 4|A\0\nB\n1\n1\x1a1\n'
    '-c 4|A\nB\n\x1a'
    '-c 4|A\n'
    '-r 3x|*a\n*b\n'
    '-c 2 -r 3|*a\n*b\n'
    '-c 999998 10000 123456 54321|*a\n*b\n'
    '-c 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2|*a\n*b\n'
    '-c 1|Ros\xc3\xa9\nB\n1\n1\n'
    '--version|'
    '-r 0|'
    '-r abc|'
    '-r|'
    '-c|'
    '-c 0 0|'
    '-c 999999|'
)
# The other build's output, with CR LF made LF where it writes CR LF.
as_lf() {
    if [ "$crlf" = 1 ]; then sed 's/\r$//' "$1"; else cat "$1"; fi
}

checked=0
for session in "${sessions[@]}"; do
    args=${session%%|*}
    read -ra words <<<"$args"
    # shellcheck disable=SC2059
    printf "${session#*|}" >"$work/in"
    status=0
    "$reference" "${words[@]}" <"$work/in" >"$work/reference" 2>"$work/reference.err" ||
        status=$?
    echo "$status" >>"$work/reference"
    status=0
    "${other[@]}" "${words[@]}" <"$work/in" >"$work/other.raw" 2>"$work/other.err.raw" ||
        status=$?
    as_lf "$work/other.raw" >"$work/other"
    as_lf "$work/other.err.raw" >"$work/other.err"
    echo "$status" >>"$work/other"
    if ! cmp -s "$work/reference" "$work/other" ||
        ! cmp -s "$work/reference.err" "$work/other.err"; then
        echo "the builds differ on: $args < $(printf '%q' "${session#*|}")" >&2
        exit 1
    fi
    checked=$((checked + 1))
done
# The usage line, after the program's name.
printf '' >"$work/in"
"${other[@]}" -x <"$work/in" >"$work/other.raw" || true
as_lf "$work/other.raw" |
    sed 's/^\(\x1b\[H\x1b\[2J\x1b\[3Jusage: \).*\( \[-rc\] \[param\.\.\.\]\)$/\1NAME\2/' \
        >"$work/other"
printf '\x1b[H\x1b[2J\x1b[3Jusage: NAME [-rc] [param...]\n' | cmp - "$work/other"
checked=$((checked + 1))
echo "$checked sessions alike, byte for byte"
