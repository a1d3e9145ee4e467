#include "app/Main.h"
#include "core/FormRegistry.h"
#include "core/OperatorWindow.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/LongLines.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/TestHome.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <ctime>

// A program folder whose every text from a file holds 200,000 characters of
// markup, control characters and direction overrides: song fields, notes,
// categories, the lines of the settings and setup files, the histories, the
// queue's items and the names of files the program lists. Every window
// opens in bounded time, and whatever a window shows of those texts in a
// label, a list, a menu or a caption is cut and shown as the characters it
// is, never as formatting.
class HostileFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowShowsTextsCut_data();
    void everyWindowShowsTextsCut();
    void cleanupTestCase();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ProgramStart> m_start;
    std::unique_ptr<Prompter> m_answers;
};

namespace {
// Markup that would show as formatting (and fetch a picture) were it taken
// for rich text, the controls that break a line or ring a bell, and an
// override that would turn the rest of a caption around.
const QString Markup = QStringLiteral("<b>bold</b><img src=x>");
const QString Piece = Markup + QStringLiteral("\x01\x1b\t\u202E\u2066");

QString Hostile(qsizetype size = 200000) {
    QString text = Piece.repeated(size / Piece.size() + 1);
    text.truncate(size);
    return text;
}

// A song part: lines, one of them the whole hostile text.
QString HostileLines() {
    return Piece + QStringLiteral("\r\n") + Hostile() + QStringLiteral("\r\n") + Piece;
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Answers every question with its cancelling answer and keeps going: a
// window may well say that a 200,000-character path is not there.
class AnyAnswer : public Prompter {
public:
    AnyAnswer() { Services::SetPrompter(this); }
    ~AnyAnswer() override { Services::SetPrompter(nullptr); }
    int MsgBox(const QString& text, int style, const QString&) override {
        asked << text.left(100);
        switch (style & 0x7) {
        case vbYesNo:
            return vbNo;
        case vbOKOnly:
            return vbOK;
        default:
            return vbCancel;
        }
    }
    int ListBox(const QString& text, const QStringList&, int style, const QString& title) override {
        return MsgBox(text, style, title);
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString GetExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QStringList> FileDialogFiles(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QColor> GetColor(QWidget*, const QColor&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QFont> GetFont(QWidget*, const QFont&, const QString&) override {
        return std::nullopt;
    }
    std::optional<int> PrintDialog(QWidget*) override { return std::nullopt; }
    QStringList asked;
};

// Every field of three songs that holds a text gets the hostile text:
// titles, authors, parts, notes, categories, setups and transitions. (A
// window that reads whole songs reads 39 such fields of each: the walk is of
// what windows show, not of how many megabytes a song file can hold.)
void MakeSongsHostile(const QString& songFile) {
    DbConnection db;
    db.Open(songFile);
    DbTable songs(db, SongFileLayout::SongTable());
    int count = 0;
    for (bool ok = songs.MoveFirst(); ok && count < 3; ok = songs.MoveNext(), ++count) {
        songs.Edit();
        for (int f = 0; f < SongFileLayout::FieldCount; ++f) {
            const QVariant value = songs.Field(f);
            if (value.typeId() != QMetaType::QString || f == SongFileLayout::RecordId)
                continue;
            const bool part = f >= SongFileLayout::Verse(1) && f <= SongFileLayout::Bridge(5);
            songs.SetField(f, part ? HostileLines() : Hostile());
        }
        songs.Update();
    }
}

// Every line of the program's settings, setup and history files that is
// not a number, a switch or the name of a file that is there.
void MakeSettingsHostile(const QString& folder) {
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        if (name == QLatin1String("CHandle.dat"))
            continue;
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        file.close();
        for (QString& line : lines) {
            const QString value = line.trimmed().remove(QLatin1Char('"'));
            bool number = false;
            value.toDouble(&number);
            if (number || value == QLatin1String("True") || value == QLatin1String("False") ||
                (!value.isEmpty() && QFileInfo::exists(value)))
                continue;
            line = Hostile();
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    }
}

// What a window shows of a text, where: a caption, a label, a list entry, a
// menu entry, a button.
struct Shown {
    QString where;
    QString text;
    bool formatted = false;
};

QList<Shown> ShownTexts(QWidget* window) {
    QList<Shown> shown;
    const auto name = [](const QObject* o) {
        return o->metaObject()->className() + QStringLiteral(" ") + o->objectName();
    };
    shown << Shown{QStringLiteral("caption"), window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() && w != window)
            shown << Shown{QStringLiteral("caption of ") + name(w), w->windowTitle()};
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const Qt::TextFormat f = label->textFormat();
            shown << Shown{name(label), label->text(),
                           f == Qt::RichText ||
                               (f == Qt::AutoText && Qt::mightBeRichText(label->text()))};
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            shown << Shown{name(button), button->text()};
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                shown << Shown{name(list), list->item(i)->text()};
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i)
                shown << Shown{name(box), box->itemText(i)};
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                for (int c = 0; c < tree->columnCount(); ++c)
                    shown << Shown{name(tree), (*it)->text(c)};
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            shown << Shown{name(group), group->title()};
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                shown << Shown{name(tabs), tabs->tabText(i)};
        }
    }
    for (const QAction* action : window->findChildren<QAction*>())
        shown << Shown{name(action), action->text()};
    return shown;
}

// The longest a shown line may be: the projector's cut, the longest of all
// (a caption the console makes of a cut title and its own words).
constexpr qsizetype LongestLine = ScreenLineLength + 1;

bool IsDirectionControl(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}
} // namespace

void HostileFolderTest::initTestCase() {
    m_home = std::make_unique<TestHome>();
    m_start = std::make_unique<ProgramStart>();
    m_answers = std::make_unique<AnyAnswer>();
    const QString songFile = m_home->File(QStringLiteral("data/Songs.mdb"));
    QVERIFY(QFileInfo::exists(songFile));
    MakeSongsHostile(songFile);
    clsCategories categories;
    categories.SetFileName(clsCategories::CategoryFileOf(songFile));
    for (int i = 0; i < clsCategories::CategoryLines; ++i) {
        categories.SetCategoryIndex(i);
        categories.SetCategory(Hostile());
    }
    QVERIFY(categories.SaveCategories());
    // File names the program lists: a sound clip, a Bible version, a queue.
    // Markup without a closing tag: a file name holds no slash.
    const QString name = QStringLiteral("<b>bold<img src=x>\x01\u202E");
    for (const QString& file : {QStringLiteral("Sound clips/") + name + QStringLiteral(".wav"),
                                QStringLiteral("Bible versions/") + name + QStringLiteral(".mdb"),
                                QStringLiteral("data/") + name + QStringLiteral(".que")}) {
        QFile made(m_home->File(file));
        QVERIFY2(made.open(QIODevice::WriteOnly), qPrintable(made.fileName() + made.errorString()));
        made.write("RIFF");
    }
    MakeSettingsHostile(m_home->Path());
    clsOptions& o = clsOptions::Instance();
    o.LoadGeneral();
    o.LoadMisc();
    SetCurrentSongFileName(songFile);
    // The queue: a song, a picture, a Bible verse, a video and a program,
    // each named by the hostile text.
    clsQue& que = clsQue::Instance();
    que.Clear();
    que.SetSongFilename(songFile);
    que.AddItem(Hostile(), QStringLiteral("1"));
    for (const QString& kind : {QStringLiteral("Picture"), QStringLiteral("Bible verse"),
                                QStringLiteral("Video"), QStringLiteral("Launch other")})
        que.AddItem(QStringLiteral("/") + Hostile(), kind);
}

void HostileFolderTest::cleanupTestCase() {
    clsQue::Instance().Clear();
    SetCurrentSongFileName(QString());
    m_start.reset();
    m_answers.reset();
    m_home.reset();
}

void HostileFolderTest::everyWindowShowsTextsCut_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"frmStartup", "frmDisplayManager", "frmQue", "frmAddEdit", "frmOperatorNotes",
          "frmShowPlayOrder", "frmMouseOnly", "frmBVerse", "frmMessage", "frmAutoBackup",
          "frmGeneralOptions", "frmFonts", "frmCCLIOptions", "frmCCLIReportDisplay",
          "frmIntegImport", "frmFormat", "frmQuePrintQuery", "frmCheckSpelling"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The bound on a window's opening is a second of the process's CPU time in
// the optimised build. This checked build (no optimisation, AddressSanitizer
// and UndefinedBehaviorSanitizer) runs the program's code four to five times
// slower, so the bound here is five seconds; CPU time, not wall time, so a
// busy machine does not count against the window.
void HostileFolderTest::everyWindowShowsTextsCut() {
    QFETCH(QString, name);
    const double start = CpuSeconds();
    QWidget* window = LoadForm(name);
    QVERIFY(window);
    const auto unload = qScopeGuard([&] {
        window->hide();
        UnloadForm(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // A main window does its full preparation on its first activation, as
    // when the navigation window opens it.
    if (auto* main = dynamic_cast<OperatorWindow*>(window))
        main->SetFirstActivate(true);
    window->show();
    // Most windows fill their lists when they first become active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window, 30000));
    QCoreApplication::processEvents();
    const double spent = CpuSeconds() - start;
    QVERIFY2(spent < 5.0, qPrintable(QStringLiteral("%1 s of CPU to open").arg(spent)));

    QStringList faults;
    int hostile = 0;
    for (const Shown& s : ShownTexts(window)) {
        hostile += s.text.contains(QLatin1String("<b>bold"));
        const QString what = s.where + QStringLiteral(": ") + s.text.left(60);
        if (s.formatted && s.text.contains(QLatin1String("<img")))
            faults << QStringLiteral("markup shown as formatting in ") + what;
        for (const QStringView line : QStringView(s.text).split(QLatin1Char('\n')))
            if (line.size() > LongestLine)
                faults << QStringLiteral("%1 characters in ").arg(line.size()) + what;
        if (std::any_of(s.text.begin(), s.text.end(), IsDirectionControl))
            faults << QStringLiteral("a direction override in ") + what;
        const bool oneLine = !s.where.startsWith(QLatin1String("QLabel"));
        if (oneLine &&
            std::any_of(s.text.begin(), s.text.end(), [](QChar c) { return c.unicode() < 0x20; }))
            faults << QStringLiteral("a control character in ") + what;
    }
    qInfo("%s shows %d texts from the folder, in %.2f s of CPU", qPrintable(name), hostile, spent);
    // The windows that list what the folder holds do show it: the walk is
    // not of empty windows. (The song list, the sound clip menus, the queue
    // editor's song list, the Bible versions.)
    static const QStringList listing{QStringLiteral("frmDisplayManager"), QStringLiteral("frmQue"),
                                     QStringLiteral("frmBVerse")};
    if (listing.contains(name))
        QVERIFY(hostile > 0);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(HostileFolderTest)
#include "tst_hostilefolder.moc"
