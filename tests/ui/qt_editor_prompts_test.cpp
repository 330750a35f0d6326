// The Qt prompts' pieces that can run without a user: file filters and save-file text.
#include "ansi_text.h"
#include "editor_host.h"
#include "qt_editor_prompts.h"

#include <QTest>

class QtEditorPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void filtersBecomeQtNameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the save-file filter")
            << QString::fromLatin1(kSaveFileFilter) << QStringList{"Save Files (*.svg)", "All Files (*.*)"};
        QTest::newRow("name without its pattern") << "Text|*.txt||" << QStringList{"Text (*.txt)"};
        QTest::newRow("several patterns") << "Logs|*.log;*.txt||" << QStringList{"Logs (*.log *.txt)"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void filtersBecomeQtNameFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        // Latin-1 gives the narrow byte string that ToQtNameFilters takes.
        const QByteArray bytes = filter.toLatin1();
        QCOMPARE(ToQtNameFilters(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                 expected);
    }

    // Names in a save file are in the Windows Western code page.
    void namesAreDecodedAsWindows1252() {
        QCOMPARE(FromWindows1252("Jos\xE9 M\xFCller"), QStringLiteral(u"Jos\u00E9 M\u00FCller"));
        // Bytes in the 0x80 to 0x9F range become their code-page characters rather than the code
        // points of the same value.
        QCOMPARE(FromWindows1252("\x80\x8A\x9F"), QStringLiteral(u"\u20AC\u0160\u0178"));
        // 0x81 has no character in that code page, and it comes back as U+0081.
        QCOMPARE(FromWindows1252("\x81"), QString(QChar(0x81)));
        QCOMPARE(FromWindows1252(""), QString());
    }
};

QTEST_MAIN(QtEditorPromptsTest)
#include "qt_editor_prompts_test.moc"
