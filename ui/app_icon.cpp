// Reads the generated .ico bytes with Qt's icon image reader.
#include "app_icon.h"

#include "app_icon_data.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include <map>

QList<QImage> AppIconImages() {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(kAppIconIco),
                                               static_cast<qsizetype>(kAppIconIcoSize));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            images << image;
    }
    return images;
}

namespace {

// Qt's icon reader leaves the transparency mask of 24-bit images unread; every image of a size
// shares one mask, so the shallowest image's transparency is the deepest one's too.
QImage WithMaskOf(const QImage& deep, const QImage& shallow) {
    QImage result = deep.convertToFormat(QImage::Format_ARGB32);
    const QImage mask = shallow.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height() && y < mask.height(); ++y) {
        for (int x = 0; x < result.width() && x < mask.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) == 0)
                result.setPixel(x, y, 0);
        }
    }
    return result;
}

} // namespace

QIcon LoadAppIcon() {
    // Images of one size come shallowest first: the first keeps the mask, the last is the deepest.
    std::map<int, std::pair<QImage, QImage>> bySize;
    for (const QImage& image : AppIconImages()) {
        auto& [shallow, deep] = bySize[image.width()];
        if (shallow.isNull())
            shallow = image;
        deep = image;
    }
    QIcon icon;
    for (const auto& [size, images] : bySize)
        icon.addPixmap(QPixmap::fromImage(WithMaskOf(images.second, images.first)));
    return icon;
}
