// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FilePath.h"

namespace diveved::storage {

namespace {

constexpr char16_t escapeBase = 0xDC00;

// The sequences a lead byte can start: its range, the sequence's length, the bits the
// lead byte carries and the least code point such a sequence may encode.
struct LeadByte {
    unsigned char first, last;
    qsizetype length;
    unsigned char bits;
    char32_t minimum;
};
constexpr LeadByte leadBytes[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
};

// The length of the valid UTF-8 sequence that starts `bytes`, or 0: overlong forms,
// surrogates and values beyond U+10FFFF are not valid.
qsizetype validSequence(QByteArrayView bytes, char32_t& codePoint) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    if (byte(0) < 0x80) {
        codePoint = byte(0);
        return 1;
    }
    for (const LeadByte& lead : leadBytes) {
        if (byte(0) < lead.first || byte(0) > lead.last) continue;
        if (bytes.size() < lead.length) return 0;
        codePoint = byte(0) & lead.bits;
        for (qsizetype i = 1; i < lead.length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) return 0;
            codePoint = codePoint << 6 | (byte(i) & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        return codePoint < lead.minimum || surrogate || codePoint > 0x10FFFF ? 0 : lead.length;
    }
    return 0;
}

}  // namespace

QString decodePath(QByteArrayView bytes) {
    QString path;
    path.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t codePoint = 0;
        const qsizetype length = validSequence(bytes, codePoint);
        if (length == 0) {
            path += QChar(char16_t(escapeBase + static_cast<unsigned char>(bytes[0])));
            bytes = bytes.sliced(1);
            continue;
        }
        path += QString::fromUcs4(&codePoint, 1);
        bytes = bytes.sliced(length);
    }
    return path;
}

QByteArray encodePath(QStringView path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype plainStart = 0;
    const auto flushPlain = [&](qsizetype end) {
        bytes += path.sliced(plainStart, end - plainStart).toUtf8();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        const bool escaped = unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF &&
                             (i == 0 || !QChar::isHighSurrogate(path[i - 1].unicode()));
        if (!escaped) continue;
        flushPlain(i);
        bytes += char(unit - escapeBase);
        plainStart = i + 1;
    }
    flushPlain(path.size());
    return bytes;
}

}  // namespace diveved::storage
