// SPDX-License-Identifier: GPL-3.0-or-later
// The session record "session.json" beside the autosave: the fingerprint of the board
// as last saved and the canvas file it belongs to, so that a restart knows both.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string>

#include "storage/LifeError.h"

namespace diveved::storage {

struct SessionRecord {
    std::string saved;  // the saved fingerprint (a JSON document as text), may be empty
    QString file;       // the current canvas file's path, empty when there is none

    friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

// A JSON object whose members are all strings; a missing member reads as empty.
[[nodiscard]] LifeResult<SessionRecord> parseSessionRecord(QByteArrayView bytes);
// The compact JSON object {"saved": ..., "file": ...}. JSON text is Unicode, so a file
// path that is not UTF-8 is written with U+FFFD in "file" and, to keep it exact, its
// bytes in hexadecimal in "file_bytes", which reading then prefers.
QByteArray sessionRecordJson(const SessionRecord& record);

}  // namespace diveved::storage
