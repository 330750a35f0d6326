// The application icon IDR_MAINFRAME as .ico bytes, generated at build time by make_icon.
#pragma once

extern const unsigned char kAppIconIco[];
extern const unsigned long kAppIconIcoSize;
