// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands need Qt's image writer, and loading Qt would slow the start of
// every other command several times over. They run in a helper program instead,
// diveved-cli-pictures, which this process becomes, with the same arguments. The helper
// is found next to this program (in the build tree) or where the package installs it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace diveved::cli {

// Replaces this process with the helper; returns only when that fails, with the exit
// status for a file error, after saying why on `err`.
int runPictureHelper(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace diveved::cli
