// Reads standard input as a text-mode console would deliver it.
#pragma once

#include <cstddef>

// Like read(2), but a CR LF pair arrives as LF alone, and Ctrl-Z (26) reads
// as end of input; off a terminal, every later read gives end of input too.
// Asks the descriptor for one byte at a time, and waits on one left
// non-blocking. A failed read gives -1 with errno set, as read(2) does.
long text_read(int fd, char *buf, std::size_t size);

// Forgets a held byte and an end of input met before; for a new input.
void text_read_reset();
