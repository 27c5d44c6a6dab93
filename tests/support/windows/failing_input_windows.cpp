#include "support/descriptors/failing_input.hpp"

#include <cerrno>
#include <cstring>
#include <string>

// Of these inputs Windows makes the closed descriptor alone: it opens no
// directory as a descriptor, and its pipes and consoles fail otherwise.
FailingInput failing_input(Failure failure, const std::string &before) {
    if (failure == Failure::Closed)
        return {-1, std::strerror(EBADF), before.empty()};
    return {};
}
