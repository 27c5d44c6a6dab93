#include "support/descriptors.hpp"

#include "game/console.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// What is alike on every system; what differs, opening the descriptors and
// saving the one a Redirect replaces, is in a file for each.

std::string read_all(int fd) {
    std::string text;
    char buf[1 << 16];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

File::~File() {
    close(fd);
}

std::string File::contents() const {
    lseek(fd, 0, SEEK_SET);
    return read_all(fd);
}

Pipe::~Pipe() {
    close_read();
    close_write();
}

void Pipe::close_read() {
    if (read >= 0)
        close(read);
    read = -1;
}

void Pipe::close_write() {
    if (write >= 0)
        close(write);
    write = -1;
}

Redirect::~Redirect() {
    if (target == 1)
        out_flush();
    dup2(saved, target);
    close(saved);
}

std::string capture_output(const std::function<void()> &body) {
    const File file;
    {
        const Redirect redirect(1, file.fd);
        body();
    }
    return file.contents();
}
