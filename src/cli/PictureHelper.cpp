// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PictureHelper.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "cli/CommandLine.h"

namespace diveved::cli {

namespace {

namespace fs = std::filesystem;

constexpr char helperName[] = "diveved-cli-pictures";

// Beside this program when it runs from the build tree, else where the package puts it
// (DIVEVED_PICTURE_HELPER: the helper's path relative to this program's folder). None
// when this program cannot tell where it is: a path relative to the working folder could
// run whatever that folder holds.
std::optional<fs::path> helperPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute()) return std::nullopt;
    const fs::path folder = self.parent_path();
    fs::path beside = folder / helperName;
    if (::access(beside.c_str(), X_OK) == 0) return beside;
    return (folder / DIVEVED_PICTURE_HELPER).lexically_normal();
}

}  // namespace

int runPictureHelper(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
    const std::optional<fs::path> helper = helperPath();
    if (!helper) {
        err << "diveved-cli: the picture commands need " << helperName
            << ", which cannot be found: this program cannot tell its own folder.\n";
        return exitFileError;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(helper->c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    out.flush();
    err.flush();
    ::execv(helper->c_str(), argv.data());
    err << "diveved-cli: the picture commands need " << helper->string()
        << ", which cannot run: " << std::strerror(errno) << "\n";
    return exitFileError;
}

}  // namespace diveved::cli
