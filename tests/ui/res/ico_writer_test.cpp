// The generated icon: nine images in a valid .ico that Qt reads back as drawn.
#include "app_icon.h"
#include "ico_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

namespace {

// Little-endian reads of the raw icon bytes; Le32 joins two 16-bit halves, low half first.
std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return Le16(b, at) | (std::uint32_t{Le16(b, at + 2)} << 16);
}

// The AND-mask bit of a pixel of the first image, read from the file itself: Qt's reader applies
// the mask to 4- and 8-bit images only.
bool Masked(const std::vector<std::uint8_t>& ico, int x, int y) {
    // The first directory entry starts after the 6-byte header; its offset field at entry byte 12
    // points to the image's bitmap header, its first byte is the width, and the bit count sits at
    // byte 14 of the bitmap header.
    const std::size_t image = Le32(ico, 6 + 12);
    const int size = ico[6];
    const int bits = Le16(ico, image + 14);
    // 4- and 8-bit images carry 2^bits palette entries of 4 bytes each (64 or 1024 bytes); 24-bit
    // images have none.
    const std::size_t palette = bits == 24 ? 0 : (std::size_t{1} << bits) * 4;
    // Rows are padded to 32-bit multiples: at 16 px and 4 bits a colour row is (64 + 31) / 32 * 4
    // = 8 bytes and a mask row (16 + 31) / 32 * 4 = 4 bytes; at 48 px and 24 bits a colour row is
    // 144 bytes.
    const std::size_t colourRow = static_cast<std::size_t>((size * bits + 31) / 32 * 4);
    const std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32 * 4);
    // The AND mask follows the 40-byte header, the palette and all size colour rows.
    const std::size_t mask = image + 40 + palette + colourRow * static_cast<std::size_t>(size);
    const std::uint8_t byte =
        ico[mask + maskRow * static_cast<std::size_t>(size - 1 - y) + static_cast<std::size_t>(x / 8)];
    return (byte & (0x80 >> (x % 8))) != 0;
}

QList<QImage> Decode(const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    // Reading stops at the first image the reader cannot jump to, so a damaged file yields fewer
    // images rather than an error.
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images << reader.read();
    return images;
}

} // namespace

class IcoWriterTest : public QObject {
    Q_OBJECT

private slots:
    void theAppIconHasNineImages() {
        const QList<QImage> images = AppIconImages();
        QCOMPARE(images.size(), 9);
        // Three images per size, largest size first.
        const int sizes[] = {48, 48, 48, 32, 32, 32, 16, 16, 16};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(images[i].size(), QSize(sizes[i], sizes[i]));
    }

    void theWindowIconShowsTheDeepestImagesOfTheIconFile() {
        // The window icon is drawn, not read back: it must still be pixel for pixel what the icon
        // file holds. Qt's reader leaves a 24-bit image's mask unread; the 4-bit one has it.
        const QList<QImage> images = AppIconImages();
        QCOMPARE(images.size(), 9);
        const QIcon icon = LoadAppIcon();
        for (int i = 0; i < 3; ++i) {
            // Within each triple of one size, the first image supplies the transparency (its mask
            // is read by Qt) and the third supplies the colours.
            const QImage shallow = images[i * 3].convertToFormat(QImage::Format_ARGB32);
            const QImage deep = images[i * 3 + 2].convertToFormat(QImage::Format_ARGB32);
            const int size = deep.width();
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
            const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown.size(), deep.size());
            QCOMPARE(qAlpha(shown.pixel(0, 0)), 0); // the corners are transparent
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb expected =
                        qAlpha(shallow.pixel(x, y)) == 0 ? 0 : (deep.pixel(x, y) | 0xFF000000u);
                    QCOMPARE(shown.pixel(x, y), expected);
                }
        }
    }

    void theDirectoryNamesEachDepth() {
        std::vector<IcoImage> images;
        for (const int bits : {4, 8, 24})
            images.push_back({DrawIcon(16, bits == 24), bits});
        const auto bytes = EncodeIco(images);
        // Header: reserved 0, type 1 for an icon, then the number of images.
        QCOMPARE(Le16(bytes, 0), std::uint16_t{0});
        QCOMPARE(Le16(bytes, 2), std::uint16_t{1});
        QCOMPARE(Le16(bytes, 4), std::uint16_t{3});
        const int bits[] = {4, 8, 24};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t entry = 6 + 16 * i;
            QCOMPARE(int(bytes[entry]), 16);
            // The colour-count byte is 16 only for the 4-bit image and 0 for the 8- and 24-bit
            // ones; the bit count sits at entry byte 6.
            QCOMPARE(int(bytes[entry + 2]), bits[i] == 4 ? 16 : 0);
            QCOMPARE(int(Le16(bytes, entry + 6)), bits[i]);
        }
    }

    // The 4-bit and 24-bit images come back pixel for pixel, transparency included; the 8-bit one
    // keeps the shape and comes close in colour.
    void imagesDecodeAsDrawn_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("tolerance");
        for (const int size : {48, 32, 16}) {
            QTest::addRow("%d px, 4 bit", size) << size << 4 << 0;
            // The 8-bit image may differ by up to 26 per channel from the drawing; the 4- and
            // 24-bit ones must match exactly.
            QTest::addRow("%d px, 8 bit", size) << size << 8 << 26;
            QTest::addRow("%d px, 24 bit", size) << size << 24 << 0;
        }
    }

    void imagesDecodeAsDrawn() {
        QFETCH(int, size);
        QFETCH(int, bits);
        QFETCH(int, tolerance);
        const IconPicture picture = DrawIcon(size, bits == 24);
        const auto ico = EncodeIco({{picture, bits}});
        const QList<QImage> decoded = Decode(ico);
        QCOMPARE(decoded.size(), 1);
        const QImage image = decoded.first().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Rgba want = picture.At(x, y);
                const QRgb got = image.pixel(x, y);
                // The file's mask bit is set exactly where the drawing is transparent, for every
                // depth.
                QCOMPARE(Masked(ico, x, y), want.a == 0);
                if (bits != 24)
                    QCOMPARE(qAlpha(got) != 0, want.a != 0);
                if (want.a == 0)
                    continue;
                ++opaque;
                QVERIFY(std::abs(qRed(got) - want.r) <= tolerance);
                QVERIFY(std::abs(qGreen(got) - want.g) <= tolerance);
                QVERIFY(std::abs(qBlue(got) - want.b) <= tolerance);
            }
        }
        // More than half the pixels are opaque but not all of them.
        QVERIFY(opaque > size * size / 2);
        QVERIFY(opaque < size * size); // the corners are cut
    }

    void fourBitPicturesUseOnlyPaletteColours() {
        const auto palette = PaletteFor(4);
        for (const int size : {48, 32, 16}) {
            const IconPicture picture = DrawIcon(size, false);
            // Every opaque pixel of a 4-bit drawing is an exact PaletteFor(4) colour, so the
            // encoder never has to approximate.
            for (const Rgba& pixel : picture.pixels)
                QVERIFY(pixel.a == 0 || std::find(palette.begin(), palette.end(), pixel) != palette.end());
        }
        // A depth of 2 is rejected with std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PaletteFor(2));
    }
};

QTEST_MAIN(IcoWriterTest)
#include "ico_writer_test.moc"
