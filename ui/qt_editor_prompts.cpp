// Qt file dialogs and message boxes for the file commands.
#include "qt_editor_prompts.h"

#include "editor_host.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString ToQString(std::string_view text) {
    // Passes the length explicitly, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::filesystem::path> ToPath(const QString& chosen) {
    // An empty string is what the dialogs give when nothing was chosen.
    if (chosen.isEmpty())
        return std::nullopt;
    // Separators are made native and the text is passed as UTF-16, so names outside Latin-1 keep
    // their characters.
    return std::filesystem::path(QDir::toNativeSeparators(chosen).toStdU16String());
}

QString Caption() {
    return QCoreApplication::applicationName();
}

} // namespace

// "Save games|*.sav;*.bak||" becomes "Save games (*.sav *.bak)", then the empty name stops the
// loop. A trailing name with no pattern is dropped by the i + 1 bound.
QStringList ToQtNameFilters(std::string_view filter) {
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        if (name.isEmpty())
            break;
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString suffix = QStringLiteral("(%1)").arg(pattern);
        filters << (name.endsWith(suffix) ? name : QStringLiteral("%1 %2").arg(name, suffix));
    }
    return filters;
}

void CQtEditorPrompts::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, Caption(), ToQString(text), QMessageBox::Ok, m_parent);
    box.exec();
}

std::optional<std::filesystem::path> CQtEditorPrompts::AskOpenPath() {
    QFileDialog dialog(m_parent, QObject::tr("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(ToQtNameFilters(kSaveFileFilter));
    // A cancelled dialog or an empty selection gives nothing; otherwise the first selected file is
    // used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToPath(dialog.selectedFiles().first());
}

std::optional<std::filesystem::path> CQtEditorPrompts::AskSavePath() {
    QFileDialog dialog(m_parent, QObject::tr("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The overwrite question is the command's own, and a name is used as typed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // An empty default suffix keeps a typed name without an extension exactly as it was entered.
    dialog.setDefaultSuffix(QString());
    dialog.setNameFilters(ToQtNameFilters(kSaveFileFilter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToPath(dialog.selectedFiles().first());
}

bool CQtEditorPrompts::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload, a failed check counts as "does not exist" instead of throwing.
    return std::filesystem::exists(path, error);
}

bool CQtEditorPrompts::AskYesNo(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, Caption(), ToQString(text), QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
