// The Windows console as the program's terminal, for the Windows side of
// the system (system_windows.cpp) alone: what is typed there, read as the
// characters typed; what the program writes, shown as the characters it
// is; the clearing sequence carried out; and a window of the program's
// own, kept open at the end.
#pragma once

#include <cstddef>

// Whether standard input, and standard output, are a console.
bool input_is_console();
bool output_is_console();

// The next byte of what is typed at the console, in UTF-8, a line at a
// time in the console's own line mode (its echo, editing, Ctrl-Z and
// Ctrl-C): 1, or -1 with errno set when the console cannot be read. A
// line comes as CR LF, and Ctrl-Z as the byte 26, as the C runtime would
// give them, so that the line reader's rules are the same everywhere.
long read_console(char *c);

// Shows some of the size bytes at buf on the console, at least one, and
// gives how many; or -1 with errno set. A clearing sequence at the start
// of buf clears the whole console, its scrollback too, through the
// console's own API, which every console has; any other text is shown up
// to the next clearing sequence. A character cut at the end of buf waits
// for the bytes after it.
long write_console(const char *buf, std::size_t size);

// Whether the console is a window made for the program alone, by a double
// click or a shortcut, which closes as the program ends.
bool console_of_its_own();

// Asks for Enter in such a window, and waits for it, or for the end of
// input, so that the program's last words can be read before it closes.
void hold_console_window();
