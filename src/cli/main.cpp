// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/PictureHelper.h"

int main(int argc, char** argv) {
    using namespace diveved::cli;
    // Drops argv[0], the program path, and passes runPictureHelper as the way picture commands are
    // run.
    return runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                          runPictureHelper);
}
