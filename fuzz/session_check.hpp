// Whether a transcript of the game is made only of the game's own texts,
// in an order the game can print them: the judge of the game fuzzer.
#pragma once

#include <string_view>

bool valid_session(std::string_view out, int status, std::string_view argv0);
