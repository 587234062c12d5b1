// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cstring>

#include "storage/FileIO.h"

namespace diveved::picture {

namespace {

// zlib's fastest level, in Qt's terms: a picture of a random soup of a million cells
// takes a second to compress at the default level and 40 ms at this one, for a file
// about a third larger.
constexpr int fastCompression = 85;

// A picture of at most two colours as one bit per pixel: an eighth of the bytes to
// compress, and a smaller file.
QImage oneBitPerPixel(const QImage& indexed) {
    QImage packed(indexed.size(), QImage::Format_Mono);
    packed.setColorTable(indexed.colorTable());
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        uchar* out = packed.scanLine(y);
        std::memset(out, 0, size_t(packed.bytesPerLine()));
        for (int x = 0; x < indexed.width(); ++x) {
            if (in[x] != 0) out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return packed;
}

}  // namespace

std::optional<storage::LifeError> writePng(const QString& path, const QImage& image) {
    // Encoded in memory first: a compressed picture is small, and the file is then
    // written with the same checks as every other.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(fastCompression);
    const bool twoColors = image.format() == QImage::Format_Indexed8 && image.colorCount() <= 2;
    if (!writer.write(twoColors ? oneBitPerPixel(image) : image))
        return storage::LifeError::file(
            storage::UserText::verbatim(writer.errorString().toStdString()));
    return storage::replaceFile(path, bytes, storage::Sync::toDisk);
}

}  // namespace diveved::picture
