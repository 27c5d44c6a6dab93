// How each system opens the descriptors of descriptors.hpp; used by
// descriptors.cpp alone. None of them is handed to a started program
// unless it is given one: they are closed on exec, or not inherited.
#pragma once

// A file for reading and writing, gone once it is closed; -1 on failure.
int open_scratch_file();

// The two ends of a pipe, read then write; false on failure.
bool open_pipe(int ends[2]);

// A copy of descriptor fd, to put back later.
int save_descriptor(int fd);
