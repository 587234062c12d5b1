// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system gives them. Linux names are bytes, not text: a name that is
// not valid UTF-8 must still reach the same file, so these two functions turn any bytes
// into a QString and back without loss. Qt's own encodeName and decodeName replace such
// bytes with U+FFFD, which names another file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace diveved::storage {

// Valid UTF-8 is decoded as usual; every byte that is not part of a valid sequence
// becomes the lone surrogate U+DC00 + byte, which valid UTF-8 never yields.
QString decodePath(QByteArrayView bytes);

// The reverse of decodePath: such surrogates become their bytes again, the rest UTF-8.
QByteArray encodePath(QStringView path);

}  // namespace diveved::storage
