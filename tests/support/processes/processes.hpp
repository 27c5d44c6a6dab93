// What a running program is doing, read from /proc, so that a test waits
// for the event it needs instead of sleeping for a guess. Only what the
// kernel itself keeps is read, which holds when the program runs under an
// emulator too: there the system calls the kernel sees are the emulator's.
#pragma once

#include <sys/types.h>

// Waits until thread or process id is asleep, blocked in a wait: a read, a
// write or a poll that has nothing to do yet. A test first makes sure that
// the program has taken what it was given, so that the wait it then sees
// is the one the test is about. False when it is not asleep after the
// given seconds.
bool wait_blocked(pid_t id, double seconds);

// Waits until fd holds exactly the given number of bytes not yet read
// (as FIONREAD counts them); false when it does not after the seconds.
bool wait_unread(int fd, int bytes, double seconds);

// The processor time, user and system, that process id has used so far,
// in seconds.
double cpu_seconds(pid_t id);
