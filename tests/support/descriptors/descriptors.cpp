/*
 * Makes files, pipes and redirections that close or restore their descriptors at the end of their
 * scope. capture_output builds on them: it points descriptor 1 at a scratch file, runs the body
 * and reads the file back.
 */
#include "support/descriptors/descriptors.hpp"

#include "output/output.hpp"
#include "support/system/system.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// What differs from one system to another, how the descriptors are opened,
// is the seam's (system/).

std::string read_all(int fd) {
    std::string text;
    char buf[1 << 16];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

File::File(const std::string &bytes) : fd(open_scratch_file()) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    lseek(fd, 0, SEEK_SET);
}

File::~File() {
    close(fd);
}

std::string File::contents() const {
    lseek(fd, 0, SEEK_SET);
    return read_all(fd);
}

Pipe::Pipe() {
    int ends[2];
    if (open_pipe(ends)) {
        read = ends[0];
        write = ends[1];
    }
}

Pipe::~Pipe() {
    close_read();
    close_write();
}

void Pipe::close_read() {
    if (read >= 0)
        close(read);
    // -1 marks the end as closed, so that the destructor doesn't close a number that may by then
    // belong to another descriptor.
    read = -1;
}

void Pipe::close_write() {
    if (write >= 0)
        close(write);
    write = -1;
}

Redirect::Redirect(int target, int fd)
    : target(target), saved(save_descriptor(target)) {
    if (target == 1)
        out_flush();
    dup2(fd, target);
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
        // The inner scope ends the redirection, which flushes the last of the output into the file
        // before contents reads it.
        const Redirect redirect(1, file.fd);
        body();
    }
    return file.contents();
}
