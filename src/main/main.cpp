/*
 * Passes the command line to run_program, which does not return.
 */
#include "main/program.hpp"

int main(int argc, char **argv) {
    run_program(argc, argv);
}
