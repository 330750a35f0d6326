// Test helpers for the window tests.
#include "ui_test_support.h"

#include "editor_dlg.h"
#include "resource.h"
#include "save_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace uitest {

// The names come first, then both the native and the INI user-scope paths are pointed at the
// temporary folder, so every default-built QSettings made afterwards in the process reads and
// writes there.
TempSettings::TempSettings() {
    QCoreApplication::setOrganizationName(QStringLiteral("Quorlex7 App"));
    QCoreApplication::setApplicationName(QStringLiteral("KelvaneSaveGameEditor"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

void TempSettings::Clear() {
    QSettings settings;
    settings.clear();
    // sync pushes the cleared state to storage before the next dialog reads its placement.
    settings.sync();
}

std::optional<std::filesystem::path> FakePrompts::AskOpenPath() {
    // Answers are taken in the order they were queued; an empty queue returns nullopt, which the
    // dialog treats as a cancelled file dialog, and a queued nullopt has the same effect.
    if (openAnswers.empty())
        return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

std::optional<std::filesystem::path> FakePrompts::AskSavePath() {
    if (saveAnswers.empty())
        return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

std::unique_ptr<CEditorDlg> MakeDialog(FakePrompts*& prompts) {
    auto fake = std::make_unique<FakePrompts>();
    // The raw pointer is set before ownership moves into the dialog, so it stays usable for as
    // long as the dialog lives.
    prompts = fake.get();
    return std::make_unique<CEditorDlg>(std::move(fake));
}

std::unique_ptr<CEditorDlg> MakeShownDialog(FakePrompts*& prompts) {
    auto dialog = MakeDialog(prompts);
    dialog->show();
    // A window that is not exposed only draws a warning; the test still goes on.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("the dialog was not exposed");
    return dialog;
}

std::filesystem::path WriteSimpleSave(const QTemporaryDir& dir, const std::string& name, int drivers) {
    const std::filesystem::path path = std::filesystem::path(dir.path().toStdString()) / name;
    fixtures::WriteFile(path, fixtures::SimpleSave(drivers));
    return path;
}

void OpenThroughButton(CEditorDlg& dialog, FakePrompts& prompts, const std::filesystem::path& path) {
    // The queued answer is consumed by the click's call to AskOpenPath.
    prompts.openAnswers.push_back(path);
    QTest::mouseClick(dialog.GetButton(IDC_OPEN), Qt::LeftButton);
}

QStringList Lines(const QListWidget& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

std::vector<int> NumbersShown(const QListWidget& list) {
    // Matches a bracketed, possibly negative integer at the very end of a line, so driver lines
    // such as " 1 - First0 Last0 (1)" give 1 and the closing line gives nothing; static so it is
    // compiled only once.
    static const QRegularExpression number(QStringLiteral("\\((-?\\d+)\\)$"));
    std::vector<int> numbers;
    for (const QString& line : Lines(list)) {
        const auto match = number.match(line);
        if (match.hasMatch())
            numbers.push_back(match.captured(1).toInt());
    }
    return numbers;
}

} // namespace uitest
