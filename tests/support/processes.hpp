// What a running program is doing, read from /proc, so that a test waits
// for the event it needs instead of sleeping for a guess.
#pragma once

#include <sys/types.h>

// Waits until thread or process id is blocked in a read of standard input,
// or in a wait for a descriptor to be ready; false when it is not after the
// given seconds.
bool wait_reading(pid_t id, double seconds);
bool wait_polling(pid_t id, double seconds);

// Waits until fd holds exactly the given number of bytes not yet read
// (as FIONREAD counts them); false when it does not after the seconds.
bool wait_unread(int fd, int bytes, double seconds);

// The processor time, user and system, that process id has used so far,
// in seconds.
double cpu_seconds(pid_t id);
