// A pseudo-terminal in raw mode, which passes every byte as it is.
#pragma once

struct Terminal {
    int master = -1; // the far side, where a terminal emulator would be
    int side = -1;   // the side a program reads and writes as its terminal
};

// Both descriptors, or -1 for both when no terminal could be opened.
Terminal open_raw_terminal();

// A pseudo-terminal in line mode, as a person types into it, but with
// neither echo nor the mapping of CR to a line feed: a CR stays a byte of
// the line, and Ctrl-D ends a line without a line feed, or the input.
Terminal open_line_terminal();
