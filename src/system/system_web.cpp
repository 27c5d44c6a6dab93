#include "system/system.hpp"

#include <cstdlib>
#include <emscripten.h>
#include <string>

// The program on a web page: the page (web/js/game.js) is its console. A
// write hands the bytes to the page's terminal, which draws them while the
// program goes on; where the terminal has too much yet to draw, the write
// waits until it has drawn some, so that the page goes on drawing and
// answering during a long game. A read waits for what the person types.
// Both wait through the page's promises (the build's ASYNCIFY), and only
// then: what the page takes at once is taken without the round trip. The
// terminal carries out the clearing sequence itself.

namespace {

// How many bytes the page took at once, or -2 where it has no room yet,
// and page_write waits for it.
EM_JS(int, page_give, (int fd, const char *buf, int size),
      { return Module.matchesGive(fd, HEAPU8.subarray(buf, buf + size)); });
EM_ASYNC_JS(int, page_write, (int fd, const char *buf, int size), {
    return await Module.matchesWrite(fd, HEAPU8.slice(buf, buf + size));
});

// A byte, or -1 at the end of input. A byte already typed is taken at
// once, without the round trip through the page's event loop, so that a
// long paste is read at the speed of a copy; -2 says that nothing is typed
// yet, and the read waits.
EM_JS(int, page_take, (), { return Module.matchesTake(); });
EM_ASYNC_JS(int, page_read, (), { return await Module.matchesRead(); });

// The end: the page hears the status, and the program waits for good. The
// runtime's own exit would throw the status out of the page's event loop,
// where a woken program ends, and Firefox reports that as an uncaught
// exception whatever the page does with it.
EM_ASYNC_JS(void, page_exit, (int status), {
    Module.matchesExit(status);
    await new Promise(function(){});
});

} // namespace

long write_some(int fd, const char *buf, std::size_t size) {
    constexpr std::size_t MOST = 1 << 20;
    const int n = static_cast<int>(size < MOST ? size : MOST);
    const int given = page_give(fd, buf, n);
    return given != -2 ? given : page_write(fd, buf, n);
}

long read_byte(int, char *c) {
    int byte = page_take();
    if (byte == -2)
        byte = page_read();
    if (byte < 0)
        return 0;
    *c = static_cast<char>(byte);
    return 1;
}

std::string program_name(const char *argv0) {
    return argv0;
}

// Typing goes on after Ctrl-Z, as at any console.
bool is_console(int) {
    return true;
}

int close_descriptor(int) {
    return 0;
}

// The page shows the help of the game as Linux gives it.
bool has_manual_pages() {
    return true;
}

void exit_process(int status) {
    page_exit(status);
    std::abort(); // never reached: nothing wakes the program again
}
