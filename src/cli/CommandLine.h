// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of diveved-cli, a headless front end for scripting and batch runs:
//   run FILE --generations N [--algorithm step|hashlife] [--memory MB] [--out OUT]
//                                          advances a canvas document and reports the result
//   info FILE                              describes a canvas document
//   convert IN OUT                         writes IN in the format of OUT's extension
//   image FILE OUT.png, gif FILE OUT.gif    pictures (see PictureCommand.h), handed to
//                                          the `pictures` command given
//   --version                              prints the version
// FILE and IN are canvas documents or RLE, plaintext or Macrocell patterns, told apart
// by their content; OUT is written as its extension (.rle, .cells, .mc) says, else JSON.
// Kept apart from main() so that tests can drive it with their own streams.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace diveved::cli {

// Exit statuses: 0 success, 2 a file that cannot be read or written or a refused
// document, 3 an advance that does not fit its memory budget, 64 a command line that
// does not fit the usage.
inline constexpr int exitFileError = 2;
inline constexpr int exitOutOfMemory = 3;
inline constexpr int exitUsage = 64;

// What every command prints on a command line that does not fit.
extern const char commandLineUsage[];

// A command's entry: the arguments (without the program name), the two streams, and the
// exit status it returns.
using Command = std::function<int(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err)>;

// Runs the command line; "image" and "gif" go to `pictures`.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const Command& pictures);

}  // namespace diveved::cli
