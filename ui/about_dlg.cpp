// The About box's controls from its template.
#include "about_dlg.h"

#include "app_icon.h"
#include "dialog_template.h"
#include "dialog_units.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Turns one template entry into a child widget of the dialog; a list box entry, or any kind not
// handled here, gives nullptr and the constructor then places nothing for it.
QWidget* CreateControl(QDialog& dialog, const DialogControl& control) {
    switch (control.kind) {
    case ControlKind::StaticIcon: {
        auto* label = new QLabel(&dialog);
        // A static icon shows the icon at the system's large icon size, whatever the template says.
        label->setPixmap(LoadAppIcon().pixmap(32, 32));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::StaticText: {
        // The template text is taken as Latin-1 bytes and shown as plain text, so characters in it
        // are never read as markup.
        auto* label = new QLabel(QString::fromLatin1(control.text), &dialog);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(QString::fromLatin1(control.text), &dialog);
        // Only a button whose style has the default-push-button bit becomes the default, the one
        // Enter presses.
        button->setDefault((control.style & kButtonDefPushButton) != 0);
        // Every push button of the template closes the dialog through accept, so each acts as OK.
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        return button;
    }
    case ControlKind::ListBox:
        break;
    }
    return nullptr;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    const DialogTemplate& dialog = kAboutDialogTemplate;
    // CustomizeWindowHint keeps only the hints listed here, so the window gets a title, a system
    // menu and a close button but no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(dialog.caption));
    setFont(TemplateFont(dialog));
    // The base units are measured only after setFont, so every size below follows the template's
    // font and not the parent's.
    const DialogBaseUnits units = BaseUnitsOf(font());
    setFixedSize(TemplateClientSize(dialog, units));
    for (const DialogControl& control : dialog.controls) {
        if (QWidget* widget = CreateControl(*this, control)) {
            QRect rect = TemplateControlRect(control, units);
            // The icon keeps the template's top-left corner but gets the 32 by 32 size its pixmap
            // was drawn at.
            if (control.kind == ControlKind::StaticIcon)
                rect.setSize(QSize(32, 32));
            widget->setGeometry(rect);
        }
    }
}
