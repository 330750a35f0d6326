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

QIcon LoadAppIcon() {
    // Images of one size come shallowest first, so the last one of a size is the deepest.
    std::map<int, QImage> bySize;
    for (const QImage& image : AppIconImages())
        bySize[image.width()] = image;
    QIcon icon;
    for (const auto& [size, image] : bySize)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
