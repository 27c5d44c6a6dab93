#include "support/descriptors.hpp"

#include <fcntl.h>
#include <unistd.h>

std::string read_all(int fd) {
    std::string text;
    char buf[1 << 16];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

File::File(const std::string &bytes) : file(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    lseek(fd(), 0, SEEK_SET);
}

File::~File() {
    std::fclose(file);
}

int File::fd() const {
    return fileno(file);
}

std::string File::contents() const {
    lseek(fd(), 0, SEEK_SET);
    return read_all(fd());
}

Pipe::Pipe() {
    int p[2];
    if (pipe2(p, O_CLOEXEC) == 0) {
        read = p[0];
        write = p[1];
    }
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
