// Waiting on a descriptor that another program left non-blocking.
#pragma once

// Blocks until fd is ready for the poll(2) events given; returns 0 then,
// or the errno of a failed poll.
int wait_ready(int fd, short events);
