// The About box: the icon, the version line, a second line and OK.
#pragma once

#include <QDialog>

// Built from the template IDD_ABOUTBOX: fixed size, OK is the default button.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
