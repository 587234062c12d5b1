// SPDX-License-Identifier: GPL-3.0-or-later
// Where the application keeps its files: the session folder (autosave, session record,
// pattern list) and the canvas library (saved canvases, pattern files, preferences).
// Both resolve the environment first, then the information entries, then a default.
// Paths are in decodePath's form, so folders and files whose names are not UTF-8 work.
#pragma once

#include <QString>
#include <QStringList>

#include "storage/BundleInfo.h"

namespace diveved::storage {

// LIFE_SESSION_DIR, else LifeQASessionDirectory, else $XDG_DATA_HOME (an absolute
// path, else ~/.local/share) followed by the application id.
QString sessionFolder(const BundleInfo& info);

// LIFE_DATA_DIR, else LifeQADataDirectory, else "Diveved Canvases" in the home folder.
// Resolved afresh at every call, so a change of the environment takes effect at once.
QString libraryFolder(const BundleInfo& info);

// Creates `folder` with its parents when nothing exists at its path; errors are ignored.
void ensureFolder(const QString& folder);

// Whether anything at all is at `path`, a dangling link included.
bool entryExists(const QString& path);

// The names of the entries in `folder` that are not folders, hidden ones included, in
// the order the system lists them; empty when the folder cannot be listed.
QStringList fileNames(const QString& folder);

// The saved canvases (".life.json") in `folder`, hidden ones included, sorted by file
// name case-insensitively in the user's locale; empty when the folder cannot be listed.
QStringList savedCanvasFiles(const QString& folder);

// The file-name base of a canvas or pattern name: letters, marks, digits, space, "_"
// and "-" are kept, every other character becomes "_".
QString fileBase(const QString& name);

}  // namespace diveved::storage
