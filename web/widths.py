#!/usr/bin/env python3
"""Writes web/js/wcwidth.js: how many columns each character takes, as the
C library of the machine it runs on says (its wcwidth, in C.UTF-8), which
is what a Linux terminal such as tmux gives it. The page lays out the line
being typed, and its terminal draws every character, by this one table, so
that its screens are a Linux terminal's.

    usage: python3 web/widths.py > web/js/wcwidth.js
"""

import ctypes
import ctypes.util
import platform

libc = ctypes.CDLL(ctypes.util.find_library('c'))
libc.setlocale.restype = ctypes.c_char_p
assert libc.setlocale(6, b'C.UTF-8'), 'no C.UTF-8 locale'  # LC_ALL
libc.wcwidth.argtypes = [ctypes.c_wchar]


def ranges(width):
    """The code points of a width, as [first, last] pairs."""
    found, start = [], None
    for c in range(0x110000):
        w = 1 if 0xD800 <= c <= 0xDFFF else libc.wcwidth(chr(c))
        if w == width and start is None:
            start = c
        elif w != width and start is not None:
            found.append([start, c - 1])
            start = None
    if start is not None:
        found.append([start, 0x10FFFF])
    return found


def table(name, pairs):
    """The pairs four to a line: a source that a person, and lintian, can
    read as one."""
    lines = [' '.join(f'0x{a:x}, 0x{b:x},' for a, b in pairs[k:k + 4])
             for k in range(0, len(pairs), 4)]
    body = '\n'.join('  ' + line for line in lines)
    return f'export const {name} = [\n{body}\n];\n'


libc_version = platform.libc_ver()
print('// How many columns a character takes: the ranges of code points of no')
print('// column, and of two, as [first, last, first, last, ...]; every other')
print("// takes one. Written by web/widths.py from the C library's wcwidth")
print(f'// ({libc_version[0]} {libc_version[1]}); do not edit.')
print(table('ZERO', [r for r in ranges(0) if r[1] >= 0x20 and r[0] != 0]))
print(table('WIDE', ranges(2)), end='')
