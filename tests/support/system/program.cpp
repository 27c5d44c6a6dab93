/*
 * Picks the executable to start; an empty MATCHES_PROGRAM counts as unset.
 */
#include "support/system/system.hpp"

#include <cstdlib>

const char *program() {
    const char *named = std::getenv("MATCHES_PROGRAM");
    return named != nullptr && *named != '\0' ? named : MATCHES_BINARY;
}
