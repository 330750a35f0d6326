// Start-up of the editor.
#include "editor_app.h"

#include "app_icon.h"
#include "editor_dlg.h"
#include "resource_strings.h"

#include <QApplication>

bool CEditorApp::InitInstance() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QApplication::setWindowIcon(LoadAppIcon());
    CEditorDlg dialog;
    // exec blocks in the dialog's own event loop until done is called; its result code is not
    // used.
    dialog.exec();
    return false;
}
