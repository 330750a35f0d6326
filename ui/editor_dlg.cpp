// The main dialog: controls from the template, start state, and the routing of commands.
#include "editor_dlg.h"

#include "about_dlg.h"
#include "app_icon.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "editor_commands.h"
#include "qt_editor_prompts.h"
#include "resource.h"
#include "resource_strings.h"
#include "system_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageLogger>
#include <QPushButton>

// Bridges the commands' host interface to the prompts and to the dialog's own buttons.
class CEditorDlg::Host : public IEditorHost {
public:
    // Holds only references. The dialog owns both the host and the prompts, and m_prompts is
    // declared before m_host, so the prompts outlive the host.
    Host(CEditorDlg& dialog, IEditorPrompts& prompts) : m_dialog(dialog), m_prompts(prompts) {}

    void ShowMessage(std::string_view text) override { m_prompts.ShowMessage(text); }
    std::optional<std::filesystem::path> AskOpenPath() override { return m_prompts.AskOpenPath(); }
    std::optional<std::filesystem::path> AskSavePath() override { return m_prompts.AskSavePath(); }
    bool FileExists(const std::filesystem::path& path) override { return m_prompts.FileExists(path); }
    bool AskYesNo(std::string_view text) override { return m_prompts.AskYesNo(text); }
    // Ids without a push button are ignored, because GetButton returns null for them.
    void EnableButton(int controlId, bool enable) override {
        if (QPushButton* button = m_dialog.GetButton(controlId))
            button->setEnabled(enable);
    }
    // Ends the dialog's modal loop, so exec returns this result code.
    void EndDialog(int result) override { m_dialog.done(result); }

private:
    CEditorDlg& m_dialog;
    IEditorPrompts& m_prompts;
};

namespace {

// Lets the dialog grow on both axes beyond its starting size.
constexpr unsigned kResizeBothWays = CDynamicLayout::kFreedomX | CDynamicLayout::kFreedomY;
// Clears the low four bits of a system command id before it is compared.
constexpr int kSystemCommandMask = 0xFFF0;

// The buttons in the order in which they are registered with the layout.
constexpr int kButtonLayoutOrder[] = {IDC_MOVEUP, IDC_MOVEDOWN, IDC_RANDOMIZE, IDC_REVERSE,
                                      IDC_OPEN,   IDC_SAVE,     IDC_SAVEAS,    IDC_EXIT};

} // namespace

// When no prompts are given, the Qt prompts are parented to this dialog, so their boxes are modal
// to it.
CEditorDlg::CEditorDlg(std::unique_ptr<IEditorPrompts> prompts, QWidget* parent)
    : CDynamicDialog(IDD_EDITOR_DIALOG, parent, kResizeBothWays, CDynamicLayout::kOptionSizeGrip),
      m_prompts(prompts ? std::move(prompts) : std::make_unique<CQtEditorPrompts>(this)) {
    // The order matters: the host needs the prompts, the commands need the list made by
    // CreateControls and the host, and OnInitDialog needs the commands and the buttons.
    m_host = std::make_unique<Host>(*this, *m_prompts);
    CreateControls();
    m_commands = std::make_unique<EditorCommands>(*m_DriverList, *m_host);
    OnInitDialog();
}

// Members are destroyed afterwards in reverse declaration order, so the host goes before the
// prompts it refers to.
CEditorDlg::~CEditorDlg() {
    // The document goes before the widgets the commands refer to.
    m_commands.reset();
}

void CEditorDlg::CreateControls() {
    const DialogTemplate& dialog = kEditorDialogTemplate;
    // Only the minimise and close boxes are requested next to the title and system menu, so the
    // frame offers no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(dialog.caption));
    // The font is set before the base units are taken from it, because every template size is
    // converted with those units.
    setFont(TemplateFont(dialog));
    const DialogBaseUnits units = BaseUnitsOf(font());
    resize(TemplateClientSize(dialog, units));
    // Widgets are created in template order, which makes it the tab order.
    for (const DialogControl& control : dialog.controls) {
        QWidget* widget = nullptr;
        // Every template kind other than ListBox becomes a push button here; the editor template
        // holds only one list and push buttons.
        if (control.kind == ControlKind::ListBox) {
            m_DriverList = new CDriverDragListBox(this);
            widget = m_DriverList;
        } else {
            auto* button = new QPushButton(QString::fromLatin1(control.text), this);
            // No button is the default one, not even the focused one: Enter is handled below.
            button->setAutoDefault(false);
            button->setDefault(false);
            m_buttons[control.id] = button;
            widget = button;
        }
        // The rectangle is converted from dialog units to pixels with the same units as the client
        // size.
        widget->setGeometry(TemplateControlRect(control, units));
        widget->setFocusPolicy(Qt::StrongFocus);
    }
    // With a direct connection the drop is handled inside the list's emitting call.
    connect(m_DriverList, &CDriverDragListBox::driverListDrop, this, &CEditorDlg::OnDriverListDrop,
            Qt::DirectConnection);
    const std::pair<int, void (CEditorDlg::*)()> routes[] = {
        {IDC_MOVEUP, &CEditorDlg::OnMoveUp},       {IDC_MOVEDOWN, &CEditorDlg::OnMoveDown},
        {IDC_RANDOMIZE, &CEditorDlg::OnRandomize}, {IDC_REVERSE, &CEditorDlg::OnReverseOrder},
        {IDC_OPEN, &CEditorDlg::OnOpen},           {IDC_SAVE, &CEditorDlg::OnSave},
        {IDC_SAVEAS, &CEditorDlg::OnSaveAs},       {IDC_EXIT, &CEditorDlg::OnExit},
    };
    // at throws std::out_of_range if the template has no control with one of these ids.
    for (const auto& [id, handler] : routes)
        connect(m_buttons.at(id), &QPushButton::clicked, this, handler);
}

void CEditorDlg::OnInitDialog() {
    // The native window exists from here on, so the frame is known where the platform can tell.
    winId();
    CDynamicDialog::OnInitDialog();
    // With an empty string no About item is added anywhere; the flag records whether the system
    // menu accepted the item, and contextMenuEvent checks it.
    const QString about = QString::fromLatin1(LoadResourceString(IDS_ABOUTBOX));
    if (!about.isEmpty())
        m_hasSystemMenuItem = AppendSystemMenuItem(*this, IDM_ABOUTBOX, about);
    setWindowIcon(LoadAppIcon());
    m_commands->DisableDocumentButtons();
    // The list follows the full growth on both far edges. The buttons move with both growths, so
    // each keeps its size and its distance from the bottom-right corner.
    AddSzControl(m_DriverList, AnchorMode::Resize, AnchorMode::Resize);
    for (const int id : kButtonLayoutOrder)
        AddSzControl(m_buttons.at(id), AnchorMode::Move, AnchorMode::Move);
    // The first keyboard focus goes to the list, not to a button.
    m_DriverList->setFocus(Qt::OtherFocusReason);
}

QPushButton* CEditorDlg::GetButton(int controlId) const {
    const auto found = m_buttons.find(controlId);
    return found != m_buttons.end() ? found->second : nullptr;
}

CSaveGame* CEditorDlg::GetSaveGame() const {
    return m_commands ? m_commands->GetSaveGame() : nullptr;
}

bool CEditorDlg::OnSysCommand(int commandId) {
    // Any id that differs from IDM_ABOUTBOX only in its low four bits also opens the About box.
    if ((commandId & kSystemCommandMask) != IDM_ABOUTBOX)
        return false;
    ShowAboutBox();
    return true;
}

void CEditorDlg::accept() {
    // exec then returns IDOK instead of QDialog::Accepted; reject likewise yields IDCANCEL.
    done(IDOK);
}

void CEditorDlg::reject() {
    done(IDCANCEL);
}

void CEditorDlg::OnOpen() {
    // Every slot goes through RunCommand, so no exception leaves through Qt's signal dispatch.
    RunCommand([this] { m_commands->OnOpen(); });
}

void CEditorDlg::OnSave() {
    RunCommand([this] { m_commands->OnSave(); });
}

void CEditorDlg::OnSaveAs() {
    RunCommand([this] { m_commands->OnSaveAs(); });
}

void CEditorDlg::OnExit() {
    RunCommand([this] { m_commands->OnExit(); });
}

void CEditorDlg::OnMoveUp() {
    RunCommand([this] { m_commands->OnMoveUp(); });
}

void CEditorDlg::OnMoveDown() {
    RunCommand([this] { m_commands->OnMoveDown(); });
}

void CEditorDlg::OnRandomize() {
    RunCommand([this] { m_commands->OnRandomize(); });
}

void CEditorDlg::OnReverseOrder() {
    RunCommand([this] { m_commands->OnReverseOrder(); });
}

void CEditorDlg::OnDriverListDrop(int source, int target) {
    // The indices are captured by value, so the command sees the values of this drop.
    RunCommand([this, source, target] { m_commands->OnDriverListDrop(source, target); });
}

void CEditorDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier and still counts as plain; Enter with Ctrl, Shift
    // or Alt goes to the base class.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (enter && plain) {
        // Enter presses the focused push button; anywhere else it is OK, as no button is the default.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            accept();
        return;
    }
    CDynamicDialog::keyPressEvent(event);
}

void CEditorDlg::contextMenuEvent(QContextMenuEvent* event) {
    // Where the window system offers no system menu, its About item lives here instead.
    const QString about = QString::fromLatin1(LoadResourceString(IDS_ABOUTBOX));
    // Falls back to the base handling when the system menu already has the item or there is no
    // About text to show.
    if (m_hasSystemMenuItem || about.isEmpty()) {
        CDynamicDialog::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    // Goes through OnSysCommand with the same id, so the About box opens as it does from the
    // system menu.
    menu.addAction(about, this, [this] { OnSysCommand(IDM_ABOUTBOX); });
    menu.exec(event->globalPos());
}

bool CEditorDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (const std::optional<int> command = SystemCommandOf(eventType, message)) {
        // A system command handled here is consumed with result 0; every other native message
        // reaches the base class.
        if (OnSysCommand(*command)) {
            *result = 0;
            return true;
        }
    }
    return CDynamicDialog::nativeEvent(eventType, message, result);
}

void CEditorDlg::ShowAboutBox() {
    // The About box runs inside RunCommand, so its failures are reported like a command's.
    RunCommand([this] {
        CAboutDlg about(this);
        about.exec();
    });
}

template <class Command> void CEditorDlg::RunCommand(Command&& command) noexcept {
    // The outer try catches a failure of ShowMessage itself. Because the method is noexcept, an
    // exception escaping it would end the program.
    try {
        try {
            command();
        } catch (const std::exception& error) {
            // The exception's own text is shown as it is; any other thrown type gets the fixed
            // text below.
            m_prompts->ShowMessage(error.what());
        } catch (...) {
            m_prompts->ShowMessage("An unexpected error stopped the command.");
        }
    } catch (...) {
        // Even the message box failed; the log is all that is left.
        qCritical("A command failed and its error could not be shown.");
    }
}
