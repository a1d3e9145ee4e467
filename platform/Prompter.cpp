#include "platform/Prompter.h"

#include "platform/BoxOwner.h"

#include "platform/FileDialogPreview.h"
#include "platform/FileDialogRequest.h"
#include "platform/HeldInput.h"
#include "platform/LongLines.h"
#include "platform/Printer.h"
#include "platform/ProgramEnd.h"
#include "platform/Services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A message carries names and texts out of files (queue items, song titles,
// paths) that can be of any length: a box shows as much of them as fits the
// smallest monitor the program runs on, so that its buttons stay on the
// screen and it opens at once. A 200,000-character path made a box 32,767
// pixels high, its OK button out of reach, after seconds of laying out.
constexpr qsizetype MessageLineLength = 300;
constexpr qsizetype MessageLines = 25;
constexpr qsizetype MessageLength = 1200;
// A list's row shows the start and the end of a long path, its file's name.
constexpr qsizetype ListRowLength = 500;
// A window title holds one line.
constexpr qsizetype TitleLength = 200;

QString& defaultTitle() {
    static QString title = QStringLiteral("Canticorama!");
    return title;
}

// A splash window stays above every other window, so a box asked while it
// is up would open under it, out of sight and out of reach: the splash
// steps aside while the box is open and comes back after, unless it was
// closed meanwhile.
class SplashStepsAside {
public:
    SplashStepsAside() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() == Qt::SplashScreen) {
                m_hidden << QPointer<QWidget>(window);
                window->hide();
            }
        }
    }
    ~SplashStepsAside() {
        for (const QPointer<QWidget>& window : m_hidden)
            if (window && !window->property("Unloading").toBool())
                window->show();
    }
    SplashStepsAside(const SplashStepsAside&) = delete;
    SplashStepsAside& operator=(const SplashStepsAside&) = delete;

private:
    QList<QPointer<QWidget>> m_hidden;
};

// Keeps a box within its screen's free area, frame and all. A message box
// sizes itself when it is shown, up to the whole width of a small screen
// before its frame; a line it cannot break goes on past that.
void FitOnScreen(QWidget& box) {
    const QScreen* screen = box.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QRect frame = box.frameGeometry();
    const QRect inner = box.geometry();
    const int frameWidth = frame.width() - inner.width();
    const int frameHeight = frame.height() - inner.height();
    const int width = std::min(inner.width(), free.width() - frameWidth);
    if (width < inner.width() || inner.height() > free.height() - frameHeight) {
        QLayout* layout = box.layout();
        const int height = layout && layout->hasHeightForWidth()
                               ? layout->totalHeightForWidth(width)
                               : inner.height();
        box.setFixedSize(width, std::min(height, free.height() - frameHeight));
    }
    const QSize outer = box.frameGeometry().size();
    box.move(std::clamp(box.frameGeometry().left(), free.left(),
                        std::max(free.left(), free.right() + 1 - outer.width())),
             std::clamp(box.frameGeometry().top(), free.top(),
                        std::max(free.top(), free.bottom() + 1 - outer.height())));
}

// The prompter's boxes: within the screen once shown.
template <class Dialog> class OnScreen : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        FitOnScreen(*this);
    }
    // A message box sizes itself again on its own later layout requests, up
    // to the whole width of a small screen before its frame: fit it again.
    bool event(QEvent* event) override {
        const bool done = Dialog::event(event);
        if (event->type() == QEvent::LayoutRequest && this->isVisible())
            FitOnScreen(*this);
        return done;
    }
};

// A box belongs to its window, which may go while the box waits for its
// answer (a window closed just before the box came is deleted by the first
// event loop that runs): the box then goes with it, and is never deleted a
// second time here.
template <class Dialog> class GuardedBox {
public:
    explicit GuardedBox(QWidget* owner) : m_box(new OnScreen<Dialog>(owner)) {}
    ~GuardedBox() { delete m_box.data(); }
    GuardedBox(const GuardedBox&) = delete;
    GuardedBox& operator=(const GuardedBox&) = delete;
    Dialog* operator->() const { return m_box.data(); }
    Dialog* get() const { return m_box.data(); }

private:
    QPointer<Dialog> m_box;
};

// An input box's prompt does not wrap by itself: a line wider than the
// screen goes on over as many lines as it takes, broken after a blank where
// there is one.
QString PromptToFit(const QString& prompt, const QFontMetrics& metrics, int width) {
    QStringList shown;
    for (QString line : prompt.split(QLatin1Char('\n'))) {
        while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
            qsizetype fits = 1;
            for (qsizetype low = 1, high = line.size() - 1; low <= high;) {
                const qsizetype middle = (low + high) / 2;
                if (metrics.horizontalAdvance(line.left(middle)) <= width) {
                    fits = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), fits - 1);
            const qsizetype at = blank > fits / 2 ? blank + 1 : fits;
            shown << line.left(at);
            line.remove(0, at);
        }
        shown << line;
    }
    return shown.join(QLatin1Char('\n'));
}

// The window a box belongs to: never the splash (a box over it would go
// with it when it steps aside) nor the projector. A box without one is
// centred on the operator's monitor all the same.
QWidget* activeParent() {
    return BoxOwner::Window();
}

// The panel goes in a row of its own under the dialog's controls and hears
// of every selection and folder change while the dialog runs.
void AttachPreview(QFileDialog& dialog, FileDialogPreview& preview) {
    QWidget* panel = preview.Panel();
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
    else
        panel->setParent(&dialog);
    panel->show();
    QObject::connect(&dialog, &QFileDialog::currentChanged, panel,
                     [&preview](const QString& path) { preview.SelectionChanged(path); });
    QObject::connect(&dialog, &QFileDialog::directoryEntered, panel,
                     [&preview](const QString&) { preview.FolderChanged(); });
}

// The panel belongs to the caller: it leaves the dialog before the dialog
// goes, and hears nothing of the dialog's end.
void DetachPreview(QFileDialog& dialog, FileDialogPreview& preview) {
    QWidget* panel = preview.Panel();
    QObject::disconnect(&dialog, nullptr, panel, nullptr);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->removeWidget(panel);
    panel->hide();
    panel->setParent(nullptr);
}
} // namespace

QString Prompter::DefaultTitle() {
    return defaultTitle();
}

void Prompter::SetDefaultTitle(const QString& title) {
    defaultTitle() = title;
}

int Prompter::MsgBox(const QString& text, int style, const QString& title) {
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (style & 0x7) {
    case vbOKCancel:
        choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort},
                   {QMessageBox::Retry, vbRetry},
                   {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        choices = {
            {QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, vbOK}};
        break;
    }
    // Closed with Escape or the close box, or by the program's end: the
    // cancelling answer of the set.
    // Cancel where the box has one: No would go on without what was asked.
    const auto cancelling = [&choices] {
        for (const int answer : {int(vbCancel), int(vbNo)})
            for (const auto& c : choices)
                if (c.result == answer)
                    return c.result;
        return choices.front().result;
    };
    if (ProgramEnd::Requested())
        return cancelling();
    const SplashStepsAside aside;
    const BoxOwner::Return back;
    GuardedBox<QMessageBox> box(back.Owner());
    BoxOwner::CentreOnOperatorMonitor(box.get());
    box->setWindowTitle(OneLine(title.isEmpty() ? DefaultTitle() : title, TitleLength));
    // Left to guess, Qt would take a message that begins with a tag for
    // markup, with links that open the browser.
    box->setTextFormat(Qt::PlainText);
    box->setText(CutLine(ShownLines(text, MessageLineLength, MessageLines), MessageLength));
    switch (style & 0x70) {
    case vbCritical:
        box->setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box->setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto& c : choices)
        buttons |= c.button;
    box->setStandardButtons(buttons);
    size_t defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < choices.size())
        box->setDefaultButton(choices[defaultIndex].button);
    const HeldInput::Box waiting;
    const auto clicked = static_cast<QMessageBox::StandardButton>(box->exec());
    // A click that came with the end counts for nothing.
    if (ProgramEnd::Requested())
        return cancelling();
    for (const auto& c : choices)
        if (c.button == clicked)
            return c.result;
    return cancelling();
}

int Prompter::ListBox(const QString& text, const QStringList& items, int style,
                      const QString& title) {
    const bool yesNo = (style & 0x7) == vbYesNo;
    const int yes = yesNo ? vbYes : vbOK;
    const int no = yesNo ? vbNo : vbCancel;
    if (ProgramEnd::Requested())
        return no;
    const SplashStepsAside aside;
    const BoxOwner::Return back;
    GuardedBox<QDialog> box(back.Owner());
    BoxOwner::CentreOnOperatorMonitor(box.get());
    box->setWindowTitle(OneLine(title.isEmpty() ? DefaultTitle() : title, TitleLength));
    auto* layout = new QVBoxLayout(box.get());
    auto* label = new QLabel(box.get());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(CutLine(ShownLines(text, MessageLineLength, MessageLines), MessageLength));
    layout->addWidget(label);
    auto* list = new QListWidget(box.get());
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideMiddle);
    QStringList rows;
    rows.reserve(items.size());
    for (const QString& item : items)
        rows << OneLine(MiddleCut(item, ListRowLength));
    list->addItems(rows);
    list->setMinimumHeight(list->fontMetrics().height() * 12);
    label->setBuddy(list);
    layout->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(yesNo ? QDialogButtonBox::Yes | QDialogButtonBox::No
                                               : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         box.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, box.get(), &QDialog::reject);
    layout->addWidget(buttons);
    const QList<QAbstractButton*> order = buttons->buttons();
    const auto role =
        (style & vbDefaultButton2) ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole;
    for (QAbstractButton* button : order)
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setDefault(buttons->buttonRole(button) == role);
    // The keys scroll the list; Return takes the default button.
    list->setFocus();
    const int width = label->fontMetrics().averageCharWidth() * 80;
    box->resize(width, box->sizeHint().height());
    const HeldInput::Box waiting;
    const int answer = box->exec();
    if (ProgramEnd::Requested())
        return no;
    return answer == QDialog::Accepted ? yes : no;
}

std::optional<QString> Prompter::InputBox(const QString& prompt, const QString& title,
                                          const QString& defaultText) {
    if (ProgramEnd::Requested())
        return std::nullopt;
    const SplashStepsAside aside;
    const BoxOwner::Return back;
    GuardedBox<QInputDialog> dialog(back.Owner());
    BoxOwner::CentreOnOperatorMonitor(dialog.get());
    dialog->setWindowTitle(OneLine(title.isEmpty() ? DefaultTitle() : title, TitleLength));
    dialog->setInputMode(QInputDialog::TextInput);
    // Room for the dialog's margins beside the prompt.
    const QScreen* screen = dialog->screen();
    const int width = (screen ? screen->availableGeometry().width() : 800) - 100;
    dialog->setLabelText(
        PromptToFit(CutLine(ShownLines(prompt, MessageLineLength, MessageLines), MessageLength),
                    dialog->fontMetrics(), width));
    // The prompt is shown as it stands, as a message box's text is.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog->setTextValue(defaultText);
    const HeldInput::Box waiting;
    if (dialog->exec() != QDialog::Accepted || ProgramEnd::Requested())
        return std::nullopt;
    return dialog->textValue();
}

QString Prompter::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter) {
    if (ProgramEnd::Requested())
        return {};
    const QString chosen =
        QFileDialog::getOpenFileName(parent, OneLine(caption, TitleLength), dir, filter);
    return ProgramEnd::Requested() ? QString() : chosen;
}

QString Prompter::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter) {
    if (ProgramEnd::Requested())
        return {};
    const QString chosen =
        QFileDialog::getSaveFileName(parent, OneLine(caption, TitleLength), dir, filter);
    return ProgramEnd::Requested() ? QString() : chosen;
}

QString Prompter::GetExistingDirectory(QWidget* parent, const QString& caption,
                                       const QString& dir) {
    if (ProgramEnd::Requested())
        return {};
    const QString chosen =
        QFileDialog::getExistingDirectory(parent, OneLine(caption, TitleLength), dir);
    return ProgramEnd::Requested() ? QString() : chosen;
}

void Prompter::PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(OneLine(request.Title, TitleLength));
    const bool open = request.DialogMode == FileDialogRequest::Mode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A save takes a new name or an existing one without a question: the
    // caller asks before it replaces a file, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !open);
    // Masks match whatever the letter case, as the file names the program
    // meets were often written on systems that ignore it.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (!request.NameFilters.isEmpty()) {
        dialog.setNameFilters(request.NameFilters);
        const int index = qBound(0, request.SelectedFilter, int(request.NameFilters.size()) - 1);
        dialog.selectNameFilter(request.NameFilters.at(index));
    }
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // The folder may name a file: the dialog opens beside it, the file
    // offered unless a name is given.
    QString folder = request.Folder;
    QString file = request.FileName;
    const QFileInfo info(folder);
    if (info.isFile()) {
        folder = info.absolutePath();
        if (file.isEmpty())
            file = info.fileName();
    }
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (!file.isEmpty())
        dialog.selectFile(file);
}

std::optional<QString> Prompter::FileDialog(const FileDialogRequest& request) {
    const std::optional<QStringList> chosen = RunFileDialog(request, false);
    if (!chosen)
        return std::nullopt;
    return chosen->constFirst();
}

std::optional<QStringList> Prompter::FileDialogFiles(const FileDialogRequest& request) {
    return RunFileDialog(request, true);
}

std::optional<QStringList> Prompter::RunFileDialog(const FileDialogRequest& request, bool several) {
    if (ProgramEnd::Requested())
        return std::nullopt;
    const BoxOwner::Return back(request.Owner ? request.Owner : activeParent());
    QFileDialog dialog(back.Owner());
    BoxOwner::CentreOnOperatorMonitor(&dialog);
    PrepareFileDialog(dialog, request);
    if (several)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    if (request.Preview)
        AttachPreview(dialog, *request.Preview);
    const HeldInput::Box waiting;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (request.Preview)
        DetachPreview(dialog, *request.Preview);
    const QStringList chosen = dialog.selectedFiles();
    if (!accepted || chosen.isEmpty() || ProgramEnd::Requested())
        return std::nullopt;
    return chosen;
}

std::optional<QColor> Prompter::GetColor(QWidget* parent, const QColor& initial,
                                         const QString& caption) {
    if (ProgramEnd::Requested())
        return std::nullopt;
    const HeldInput::Box waiting;
    QColor c = QColorDialog::getColor(initial, parent, caption);
    if (!c.isValid() || ProgramEnd::Requested())
        return std::nullopt;
    return c;
}

// The dialog lists the installed families only: a name the font system
// stands another family in for (Arial, Liberation Sans on Debian) would leave
// it on its first family in the normal style. It starts on the family drawn
// instead, in the asked style and size; OK with nothing changed answers the
// font asked about, name and all, so that the caller sees no change.
std::optional<QFont> Prompter::GetFont(QWidget* parent, const QFont& initial,
                                       const QString& caption) {
    if (ProgramEnd::Requested())
        return std::nullopt;
    QFont start = initial;
    if (!QFontDatabase::families().contains(initial.family()))
        start.setFamily(QFontInfo(initial).family());
    bool ok = false;
    const HeldInput::Box waiting;
    const QFont f = QFontDialog::getFont(&ok, start, parent, caption);
    if (!ok || ProgramEnd::Requested())
        return std::nullopt;
    const bool unchanged = f.family() == start.family() && f.bold() == start.bold() &&
                           f.italic() == start.italic() && f.underline() == start.underline() &&
                           f.strikeOut() == start.strikeOut() &&
                           f.pointSizeF() == start.pointSizeF();
    return unchanged ? initial : f;
}

std::optional<int> Prompter::PrintDialog(QWidget* parent) {
    if (ProgramEnd::Requested())
        return std::nullopt;
    // A printer of the dialog's own: whatever is chosen in it goes with it.
    QPrinter scratch;
    const BoxOwner::Return back(parent ? parent : activeParent());
    const std::unique_ptr<QPrintDialog> dialog =
        Services::printer().MakeDialog(scratch, back.Owner());
    BoxOwner::CentreOnOperatorMonitor(dialog.get());
    const HeldInput::Box waiting;
    if (dialog->exec() != QDialog::Accepted || ProgramEnd::Requested())
        return std::nullopt;
    if (scratch.outputFormat() == QPrinter::PdfFormat && !scratch.outputFileName().isEmpty()) {
        Services::printer().Choose(QString(), scratch.outputFileName());
        return 1;
    }
    Services::printer().Choose(scratch.printerName(), QString());
    return scratch.copyCount();
}
