// Dialog units to pixels, the way the window system converts a dialog template.
#pragma once

#include <QFont>
#include <QRect>

// The dialog font's base units: average character width and character height, in pixels.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
};

// a * b / c rounded to nearest, halves away from zero, as the window system's MulDiv does; 0
// when c is 0 (the system's MulDiv gives -1 there, which no caller here could want).
int MulDiv(int a, int b, int c);

// Base units of a font: the average width of the 52 Latin letters (rounded) and the line height.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// x and width scale by cx / 4, y and height by cy / 8; position and size convert separately.
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

struct DialogControl;
struct DialogTemplate;

// The template's font: its face and point size, normal weight. Where the face is missing the font
// system substitutes its closest match.
QFont TemplateFont(const DialogTemplate& dialog);
// The template's client area and a control's rectangle, in pixels.
QSize TemplateClientSize(const DialogTemplate& dialog, const DialogBaseUnits& units);
QRect TemplateControlRect(const DialogControl& control, const DialogBaseUnits& units);
