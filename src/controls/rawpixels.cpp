/*
 * Shows a raw premultiplied ARGB resource as an image of the given size, rejecting it unless it is
 * uncompressed and exactly width × 4 × height bytes.
 */
#include "rawpixels.h"

#include <QResource>

namespace parta {

QImage rawPixels(const QString &resource, QSize size)
{
    const QResource pixels(resource);
    // Figured in 64 bits: a 16 × 16 icon needs 64 bytes a row, 1024 in all.
    const qint64 rowBytes = qint64(size.width()) * 4;
    if (size.isEmpty() || !pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != rowBytes * size.height())
        return {};
    const QImage inPlace(pixels.data(), size.width(), size.height(), rowBytes,
                         QImage::Format_ARGB32_Premultiplied);
    return reinterpret_cast<quintptr>(pixels.data()) % 4 == 0 ? inPlace : inPlace.copy();
}

} // namespace parta
