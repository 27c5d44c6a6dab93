// Runs a piece of the program in process and returns what it printed.
#pragma once

#include <functional>
#include <string>

std::string capture_output(const std::function<void()> &body);
