// SPDX-License-Identifier: GPL-3.0-or-later
// diveved-cli-pictures: the picture commands of diveved-cli, which runs this program in
// its place for them (see PictureHelper.h). argv[0] is the helper; the command follows.
#include <iostream>

#include "cli/PictureCommand.h"

int main(int argc, char** argv) {
    return diveved::cli::runPictureCommand(std::vector<std::string>(argv + 1, argv + argc),
                                           std::cout, std::cerr);
}
