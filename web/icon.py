"""Writes the largest image of an icon file that holds PNG images, as a
PNG file: the page's icon is the program's.

    usage: icon.py ICON PNG
"""
import struct
import sys

with open(sys.argv[1], 'rb') as f:
    icon = f.read()
count = struct.unpack_from('<H', icon, 4)[0]
largest = None
for k in range(count):
    width, _, _, _, _, _, size, offset = struct.unpack_from('<BBBBHHII', icon, 6 + 16 * k)
    image = icon[offset:offset + size]
    # A width of 0 is 256.
    if image.startswith(b'\x89PNG') and (largest is None or (width or 256) > largest[0]):
        largest = (width or 256, image)
if largest is None:
    sys.exit(f'{sys.argv[1]}: no PNG image in the icon')
with open(sys.argv[2], 'wb') as f:
    f.write(largest[1])
