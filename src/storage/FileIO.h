// Whole-file reads with a size cap checked before anything is parsed, and atomic
// writes that check every step and keep the old file intact on any failure.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "LifeError.h"

// The largest document file the application reads: 16,000,000 bytes.
inline constexpr qint64 documentSizeLimit = 16'000'000;

// Reads the whole file, refusing (code 2, domain "Life") a file over `limit` bytes
// before reading it; other failures carry the system's description.
LifeResult<QByteArray> readWholeFile(const QString& path, qint64 limit = documentSizeLimit);

// Replaces the file at `path` with `bytes` in one step, creating the parent folder.
// On failure the previous file is unchanged and the error describes what failed.
std::optional<LifeError> writeFileAtomically(const QString& path, const QByteArray& bytes);
