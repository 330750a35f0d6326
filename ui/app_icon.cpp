// The application icon: the images of its icon file, and the window icon drawn from the same art.
#include "app_icon.h"

#include "app_icon_data.h"
#include "icon_art.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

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
    // Drawn from the artwork the icon file is made of rather than read back from it: decoding
    // through Qt's image plugins took a third of the editor's start-up. The 24-bit image of each
    // size is what a window shows, and its transparent pixels are the icon's mask.
    QIcon icon;
    for (const int size : kAppIconSizes) {
        const IconPicture picture = DrawIcon(size, true);
        QImage image(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size; ++x) {
                const Rgba p = picture.At(x, y);
                line[x] = p.a == 0 ? 0 : qRgba(p.r, p.g, p.b, p.a);
            }
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
