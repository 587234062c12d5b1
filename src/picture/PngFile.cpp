#include "picture/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include "storage/AtomicReplace.h"

namespace diveved::picture {

std::optional<LifeError> writePng(const QString& path, const QImage& image) {
    // Encoded in memory first: a compressed picture is small, and the file is then
    // written with the same checks as every other.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return LifeError::file(writer.errorString().toStdString());
    return replaceFile(path, bytes, Sync::toDisk);
}

}  // namespace diveved::picture
