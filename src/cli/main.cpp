// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    return diveved::cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                        std::cerr);
}
