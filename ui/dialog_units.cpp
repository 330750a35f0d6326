// Dialog unit conversion.
#include "dialog_units.h"

#include "dialog_template.h"

#include <QFontMetrics>

#include <cstdint>

// Works in 64 bits so a*b cannot overflow an int; the half of |c| added before dividing rounds
// halves away from zero: MulDiv(7, 3, 2) gives (21 + 1) / 2 = 11 and MulDiv(-7, 3, 2) gives -11.
int MulDiv(int a, int b, int c) {
    if (c == 0)
        return 0;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Integer division then (n + 1) / 2 rounds the average over 52 letters: a width of 364 gives
    // 364 / 26 = 14 and (14 + 1) / 2 = 7.
    return {(width / 26 + 1) / 2, metrics.height()};
}

// With base units 7 by 16, x = 10 becomes MulDiv(10, 7, 4) = 17.5, rounded to 18, and y = 8
// becomes MulDiv(8, 16, 8) = 16.
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    return QRect(MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(cx, units.cx, 4),
                 MulDiv(cy, units.cy, 8));
}

QFont TemplateFont(const DialogTemplate& dialog) {
    QFont font(QString::fromLatin1(dialog.fontFace), dialog.fontPointSize, QFont::Normal, false);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QSize TemplateClientSize(const DialogTemplate& dialog, const DialogBaseUnits& units) {
    // Only the size is kept; the origin passed as 0, 0 converts to 0, 0.
    return DialogUnitsToPixels(units, 0, 0, dialog.cx, dialog.cy).size();
}

QRect TemplateControlRect(const DialogControl& control, const DialogBaseUnits& units) {
    return DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy);
}
