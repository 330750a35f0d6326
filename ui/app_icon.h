// The application icon IDR_MAINFRAME for Qt windows.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// Every image of the icon, in the order of the icon file (48, 32, 16 pixels; 4, 8, 24 bits each).
QList<QImage> AppIconImages();
// The icon with the deepest image of each size; a null icon when it cannot be read.
QIcon LoadAppIcon();
