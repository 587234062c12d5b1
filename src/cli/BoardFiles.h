// SPDX-License-Identifier: GPL-3.0-or-later
// The files the commands read and write, named by the bytes they were given on the
// command line, so that names which are not UTF-8 work as they stand.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/LifeEngine.h"

namespace diveved::cli {

// The board of a canvas document or a pattern file (told apart by content), reporting
// any failure on `err` as "FILE: description". A pattern without a name takes the
// file's base name. Documents are held to the limits of the application's own files,
// as the runner reads back whatever it wrote.
std::optional<engine::LifeEngine> loadDocument(const std::string& file, std::ostream& err);

// Writes the board in the format the file name's extension asks for, durably and in one
// step; returns the exit status, reporting a failure on `err`.
int writeBoard(const engine::LifeEngine& engine, const std::string& file, std::ostream& err);

}  // namespace diveved::cli
