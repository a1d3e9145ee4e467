#include "platform/SettingsFileReader.h"
#include "settings/ProjectorEngineState.h"
#include "settings/ProjectorPicture.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/SlideshowModeSource.h"
#include "settings/clsOptions.h"
#include "tests/settings/SettingsTestFiles.h"
#include "tests/support/DeclaredPicture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/UnusableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

namespace {

class FakeEngine : public ProjectorEngineState {
public:
    int width = 800;
    bool InitializedSuccessfuly() const override { return true; }
    int ProjectorMonitorNumber() const override { return 2; }
    int ProjectorMonitorWidth() const override { return width; }
    int PrimaryScreenWidth() const override { return 1280; }
};

class FakeSlideshow : public SlideshowModeSource {
public:
    bool on = false;
    bool SlideshowModeOn() const override { return on; }
};

// The real picture holder, counting what is asked of it.
class CountingHolder : public ProjectorPicture {
public:
    int loads = 0;
    int clears = 0;
    bool LoadPicture(const QString& path) override {
        ++loads;
        return ProjectorPicture::LoadPicture(path);
    }
    void ClearPicture() override {
        ++clears;
        ProjectorPicture::ClearPicture();
    }
};

// A settings object wired to fakes, holding the shipped look.
struct Fixture {
    TestHome home;
    ScriptedPrompter prompter;
    FakeEngine engine;
    FakeSlideshow slideshow;
    CountingHolder holder;
    clsOptions o;
    Fixture() {
        o.SetProjectorEngine(&engine);
        o.SetSlideshowMode(&slideshow);
        o.SetProjectorPictureHolder(&holder);
        o.ApplyBuiltInDefaults();
    }
    // Whether the loads and saves ask and report as a hand-picked setup does.
    bool ask = false;
    bool Load(const QString& path) {
        return o.LoadProjector(path, ask) == ProjectorSetupLoad::Loaded;
    }
    bool Save(const QString& path) { return o.SaveProjector(path, ask); }
};

// The lines of a user setup file, header first, up to and including line n.
QStringList UserLines(int n) {
    const QStringList all = {"Canticorama! projector setup file", "Cross.jpg", " 40",
                             "Liberation Serif", "True", "False", "True", " 255", " 65280", " 1",
                             " 2", " 3", " 4", " 5", " 6", "Half", "True", "BothLeftMedMax", " 7",
                             // the tail
                             "True", " 8", "Hor", " 9", "False", "False", "Box", " 10", "-2", " 3",
                             " 0", "Courier New", "True", "True", "True", "Times New Roman",
                             "False", "True", "False", "Arial", "True", "False", "True", "Left",
                             " 11"};
    return all.mid(0, n);
}

} // namespace

class ProjectorSetupTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrips_data();
    void roundTrips();
    void userFile();
    void tailIsOptional();
    void modeWordsSurviveUnchanged();
    void corruptFileKeepsLook_data();
    void corruptFileKeepsLook();
    void wrongHeader_data();
    void wrongHeader();
    void missingFile();
    void defaultProfileThatIsNoFileSaysWhy_data();
    void defaultProfileThatIsNoFileSaysWhy();
    void fonts_data();
    void fonts();
    void pictures();
    void refusedBackgroundToldOnce_data();
    void refusedBackgroundToldOnce();
    void standardLines();
    void automaticSize();
    void failedSaveKeepsOldFile();
    void unusableDefaultProfileAtStart();
};

void ProjectorSetupTest::roundTrips_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lines");
    QTest::newRow("default profile") << "Proopts.dat" << 50;
    QTest::newRow("Curproj.dat") << "Curproj.dat" << 51;
    QTest::newRow("temp.prj") << "temp.prj" << 51;
    QTest::newRow("ProjTemp.dat") << "ProjTemp.dat" << 51;
    QTest::newRow("user file") << "data/Evening, large.prj" << 44;
}

void ProjectorSetupTest::roundTrips() {
    QFETCH(QString, file);
    QFETCH(int, lines);
    Fixture f;
    const QString path = f.home.File(file);
    f.o.Set(&ProjectorLook::ProjectorBackgroundImageFileName, f.home.File("Cross.jpg"));
    f.o.Set(&ProjectorLook::PreferredFontSize, 44);
    f.o.Set(&ProjectorLook::DefaultForeColor, qint32(0x80000008));
    f.o.Look.Shade = QStringLiteral("BothRightMinMed2");
    f.o.Look.ProjectorTitleFontSizeOffset = -4;
    f.o.Look.OutlineColor = 12345;
    QVERIFY(f.Save(path));
    QVERIFY(f.o.ProjectorSaved);
    const QStringList written = LinesOf(path);
    QCOMPARE(written.size(), lines);
    QCOMPARE(written.first() == ProjectorSetupFile::Header(), lines != 50);

    const ProjectorLook saved = f.o.Look;
    clsOptions b;
    b.SetProjectorEngine(&f.engine);
    b.SetProjectorPictureHolder(&f.holder);
    b.ApplyBuiltInDefaults();
    QCOMPARE(b.LoadProjector(path, false), ProjectorSetupLoad::Loaded);
    QVERIFY(f.prompter.Questions().empty());
    if (lines == 44) {
        // A user file holds no pointer icon, paging limits, monitor, top-down
        // flag or vertical position: those stay as they were.
        QCOMPARE(b.Look.ProjectorDisplay, saved.ProjectorDisplay);
    }
    QVERIFY(b.Look == saved);
    QCOMPARE(b.AdjustedFontSizeToScreenRes, false);
    QCOMPARE(f.holder.PictureFile(), f.home.File("Cross.jpg"));
}

void ProjectorSetupTest::userFile() {
    Fixture f;
    QVERIFY(QFile::copy(f.home.File("Cross.jpg"), f.home.File("graphics/Cross.jpg")));
    const QString path = f.home.File("data/a.prj");
    WriteLines(path, UserLines(44));
    QVERIFY(f.Load(path));
    const ProjectorLook& l = f.o.Look;
    QCOMPARE(l.ProjectorBackgroundImageFileName, f.home.File("graphics/Cross.jpg"));
    QCOMPARE(l.PreferredFontSize, 40);
    QCOMPARE(l.DefaultFontName, QString("Liberation Serif"));
    QCOMPARE(l.DefaultFontBold, true);
    QCOMPARE(l.DefaultFontUnderline, true);
    QCOMPARE(l.DefaultForeColor, 255);
    QCOMPARE(l.CopyrightBackColor, 6);
    QCOMPARE(l.DoubleSpace, QString("Half"));
    QCOMPARE(l.Shade, QString("BothLeftMedMax"));
    QCOMPARE(l.ShadeColor, 7);
    QCOMPARE(l.UseFrame, true);
    QCOMPARE(l.ProjectorGradientType, QString("Hor"));
    QCOMPARE(l.ProjectorTitleAuthorFrame, QString("Box"));
    QCOMPARE(l.ProjectorTitleFontSizeOffset, qint16(-2));
    QCOMPARE(l.ProjectorTitleFontName, QString("Courier New"));
    QCOMPARE(l.ProjectorAuthorFontItalic, true);
    QCOMPARE(f.o.Look.ProjectorCopyrightFontItalic, false);
    QCOMPARE(l.ProjectorCopyrightFontUnderline, true);
    QCOMPARE(l.ProjectorHorizCentering, QString("Left"));
    QCOMPARE(l.OutlineColor, 11);
    QVERIFY(f.prompter.Questions().empty());
}

// The words that choose a mode are parsed as the file is read and written
// back as they were, also words that name no mode.
void ProjectorSetupTest::modeWordsSurviveUnchanged() {
    Fixture f;
    QVERIFY(QFile::copy(f.home.File("Cross.jpg"), f.home.File("graphics/Cross.jpg")));
    QStringList lines = UserLines(44);
    lines[17] = "Sparkle"; // the text effect
    lines[25] = "No top";  // the title frame
    lines[42] = "left";    // the horizontal placement, in other capitals
    const QString path = f.home.File("data/words.prj");
    WriteLines(path, lines);
    QVERIFY(f.Load(path));
    const ProjectorLook& l = f.o.Look;
    QCOMPARE(l.Shade.ShadowSide(), TextEffectStyle::Shadow::None);
    QVERIFY(!l.Shade.Outlined());
    QVERIFY(l.ProjectorTitleAuthorFrame == TitleFrameStyle::NoTop);
    QVERIFY(l.ProjectorHorizCentering == HorizontalPlacement::Other);
    const QString copy = f.home.File("data/copy.prj");
    QVERIFY(f.Save(copy));
    QStringList written = LinesOf(copy);
    written[1] = lines[1]; // the picture is written with its full path
    QCOMPARE(written, lines);
}

void ProjectorSetupTest::tailIsOptional() {
    Fixture f;
    QVERIFY(QFile::copy(f.home.File("Cross.jpg"), f.home.File("graphics/Cross.jpg")));
    const QString path = f.home.File("data/short.prj");
    WriteLines(path, UserLines(19));
    f.ask = true;
    QVERIFY(f.Load(path));
    QVERIFY(f.prompter.Questions().empty());
    ProjectorLook expected = f.o.Look;
    expected.SetTailDefaults();
    QVERIFY(f.o.Look == expected);
    QCOMPARE(f.o.Look.FrameColor, 13619151);
    QCOMPARE(f.o.Look.OutlineColor, 7);
    QCOMPARE(f.o.Look.ProjectorTitleFontName, QString("Arial"));
    QCOMPARE(f.o.Look.ProjectorLabelsTransparant, true);
    QCOMPARE(f.o.Look.ProjectorHorizCentering, QString("True"));

    // A tail cut short keeps what it has and defaults the rest.
    WriteLines(path, UserLines(23));
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.UseFrame, true);
    QCOMPARE(f.o.Look.ProjectorGradientColor, 9);
    QCOMPARE(f.o.Look.ProjectorLabelsTransparant, true);
    QCOMPARE(f.o.Look.ProjectorTitleAuthorFrame, QString("None"));
}

void ProjectorSetupTest::corruptFileKeepsLook_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("promptFirst");
    // No lines at all: a file of 0 bytes.
    QTest::newRow("empty file") << QStringList() << false;
    QTest::newRow("empty file, asking") << QStringList() << true;
    QTest::newRow("9 lines") << UserLines(9) << false;
    QTest::newRow("9 lines, asking") << UserLines(9) << true;
    QStringList big = UserLines(44);
    big[10] = " 99999999999"; // a colour beyond a Long
    QTest::newRow("number too big") << big << false;
    QStringList size = UserLines(44);
    size[2] = " 3000000000";
    QTest::newRow("size too big") << size << false;
}

// A corrupt file is refused whether the load asks or not, and the look, the
// picture and the automatic size flag stay exactly as they were.
void ProjectorSetupTest::corruptFileKeepsLook() {
    QFETCH(QStringList, lines);
    QFETCH(bool, promptFirst);
    Fixture f;
    QVERIFY(f.Load(f.home.File("Curproj.dat")) == false); // not there yet: silent
    QVERIFY(f.Save(f.home.File("Curproj.dat")));
    QVERIFY(f.Load(f.home.File("Curproj.dat")));
    const ProjectorLook before = f.o.Look;
    const bool automatic = f.o.AdjustedFontSizeToScreenRes;
    const int loads = f.holder.loads;
    const QString path = f.home.File("data/bad.prj");
    if (lines.isEmpty()) {
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    } else {
        WriteLines(path, lines);
    }
    QCOMPARE(QFileInfo(path).size() == 0, lines.isEmpty());
    f.ask = promptFirst;
    f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(path));
    QCOMPARE(f.prompter.Titles(), QStringList{"Corrupt setup file!"});
    QCOMPARE(f.prompter.Questions().front().text,
             QString("Projector setup file: %1 is corrupt or invalid.").arg(path));
    QCOMPARE(f.prompter.Questions().front().style, int(vbExclamation));
    QVERIFY(f.o.Look == before);
    QCOMPARE(f.o.AdjustedFontSizeToScreenRes, automatic);
    QCOMPARE(f.holder.loads, loads);
    QCOMPARE(f.holder.clears, 0);
}

void ProjectorSetupTest::wrongHeader_data() {
    QTest::addColumn<bool>("promptFirst");
    QTest::newRow("asking") << true;
    QTest::newRow("quiet") << false;
}

void ProjectorSetupTest::wrongHeader() {
    QFETCH(bool, promptFirst);
    Fixture f;
    const ProjectorLook before = f.o.Look;
    QStringList lines = UserLines(44);
    lines[0] = "Canticorama! projector setup file ";
    const QString path = f.home.File("data/other.prj");
    WriteLines(path, lines);
    f.ask = promptFirst;
    if (promptFirst)
        f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(path));
    QVERIFY(f.o.Look == before);
    if (promptFirst) {
        QCOMPARE(f.prompter.Titles(), QStringList{"Invalid setup file!"});
        QCOMPARE(f.prompter.Questions().front().text,
                 QString("other.prj is not a valid Canticorama projector setup file."));
    } else {
        QVERIFY(f.prompter.Questions().empty());
    }
}

void ProjectorSetupTest::defaultProfileThatIsNoFileSaysWhy_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("a FIFO") << "fifo"
                            << "It is a FIFO (named pipe), not a file.";
    QTest::newRow("a folder") << "folder"
                              << "It is a folder, not a file.";
    QTest::newRow("a link to a device") << "device"
                                        << "It is a device, not a file.";
    QTest::newRow("larger than any setup file")
        << "large"
        << "It holds 1,048,577 bytes; a file of this kind holds at most 1,048,576.";
}

// The default profile read at start-up, which says nothing of a missing
// file, says why one that is there cannot be used: the look it was to give
// is not there, and the built-in look stands in.
void ProjectorSetupTest::defaultProfileThatIsNoFileSaysWhy() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    Fixture f;
    const QString path = ProjectorSetupFile::DefaultProfilePath();
    QFile::remove(path);
    QVERIFY(MakeUnusableFile(kind, path, SettingsFileReader::MaxFileBytes + 1));
    f.ask = false;
    f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(path));
    QCOMPARE(f.prompter.Titles(), QStringList{"Corrupt setup file!"});
    QCOMPARE(f.prompter.Questions().front().text,
             QString("Projector setup file: %1 is corrupt or invalid.\r\n%2")
                 .arg(QDir::toNativeSeparators(path), why));
}

void ProjectorSetupTest::missingFile() {
    Fixture f;
    const ProjectorLook before = f.o.Look;
    QVERIFY(!f.Load(f.home.File("data/none.prj")));
    QVERIFY(f.prompter.Questions().empty());
    f.ask = true;
    f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(f.home.File("data/none.prj")));
    QCOMPARE(f.prompter.Titles(), QStringList{"File not found!"});
    QCOMPARE(f.prompter.Questions().front().text,
             QString("Can't find projector setup file: none.prj!"));
    QVERIFY(f.o.Look == before);

    // A save answered No writes nothing but still resets the file name.
    f.prompter.AnswerMsgBox(vbNo);
    f.o.Set(&ProjectorLook::DefaultForeColor, 1);
    QVERIFY(!f.Save(f.home.File("data/none.prj")));
    QVERIFY(!QFileInfo::exists(f.home.File("data/none.prj")));
    QVERIFY(!f.o.ProjectorSaved);
}

void ProjectorSetupTest::fonts_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("installed");
    QTest::newRow("Arial") << "Arial" << true;
    QTest::newRow("Times New Roman") << "Times New Roman" << true;
    QTest::newRow("Courier New") << "Courier New" << true;
    QTest::newRow("Liberation Sans") << "Liberation Sans" << true;
    QTest::newRow("unknown") << "Nonesuch Display Pro" << false;
    QTest::newRow("empty") << "" << false;
}

void ProjectorSetupTest::fonts() {
    QFETCH(QString, font);
    QFETCH(bool, installed);
    Fixture f;
    QVERIFY(QFile::copy(f.home.File("Cross.jpg"), f.home.File("graphics/Cross.jpg")));
    QStringList lines = UserLines(44);
    lines[3] = font;
    const QString path = f.home.File("data/font.prj");
    WriteLines(path, lines);
    f.ask = true;
    if (!installed)
        f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(f.Load(path)); // a refused font is no failure of the load
    QCOMPARE(f.o.Look.DefaultFontName, installed ? font : QString("Arial"));
    if (installed) {
        QVERIFY(f.prompter.Questions().empty());
    } else {
        QCOMPARE(f.prompter.Titles(), QStringList{"Invalid font name!"});
        QCOMPARE(f.prompter.Questions().front().text, QString("Font: %1 not found.").arg(font));
    }
    // Without asking the refusal is quiet.
    f.ask = false;
    QVERIFY(f.Load(path));
}

void ProjectorSetupTest::pictures() {
    Fixture f;
    const QString path = f.home.File("data/p.prj");
    QStringList lines = UserLines(44);

    lines[1] = "NONE";
    WriteLines(path, lines);
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.ProjectorBackgroundImageFileName, QString("NONE"));
    QCOMPARE(f.holder.clears, 1);
    QVERIFY(f.holder.Picture().isNull());

    // A bare name is a picture of the graphics folder, kept as a full path.
    QVERIFY(QFile::copy(f.home.File("Cross.jpg"), f.home.File("graphics/Cross.jpg")));
    lines[1] = "Cross.jpg";
    WriteLines(path, lines);
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.ProjectorBackgroundImageFileName, f.home.File("graphics/Cross.jpg"));
    QVERIFY(!f.holder.Picture().isNull());

    // A picture that will not load: told always, the shipped picture's name
    // in its place, the holder as it was, the rest of the file taken.
    lines[1] = f.home.File("graphics/missing.jpg");
    lines[4] = "False";
    WriteLines(path, lines);
    f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(path));
    QCOMPARE(f.prompter.Titles(), QStringList{"Image file not found!"});
    QCOMPARE(f.prompter.Questions().front().text,
             QString("Projector background image: %1 not found.")
                 .arg(f.home.File("graphics/missing.jpg")));
    QCOMPARE(f.o.Look.ProjectorBackgroundImageFileName, f.home.File("Projector.jpg"));
    QCOMPARE(f.holder.PictureFile(), f.home.File("graphics/Cross.jpg"));
    QCOMPARE(f.o.Look.DefaultFontBold, false);

    // An empty picture line is a bare name too, and fails the same way.
    lines[1] = "";
    WriteLines(path, lines);
    f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(path));
    QCOMPARE(f.prompter.Titles().size(), 2);
}

void ProjectorSetupTest::refusedBackgroundToldOnce_data() {
    QTest::addColumn<QString>("there");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    QTest::newRow("not there") << ""
                               << "Image file not found!"
                               << "not found.";
    // There and whole, but more than any picture may be: not "not found".
    QTest::newRow("too large") << "huge"
                               << "Image file too large!"
                               << "the projector setup now names that picture.";
    // There, but no file: said what it is, or the user looks for a file
    // that is plainly there.
    QTest::newRow("a folder") << "folder"
                              << "Not an image file!"
                              << "is a folder, not a picture file.";
    QTest::newRow("a FIFO") << "fifo"
                            << "Not an image file!"
                            << "is a FIFO (named pipe), not a picture file.";
    // There, a file, but no picture: the decoder's words, not "not found".
    QTest::newRow("no picture") << "text"
                                << "Picture not readable!"
                                << "Unsupported image format.\r\nThe projector shows "
                                   "Projector.jpg in its place, and the projector setup now "
                                   "names that picture.";
}

// Start-up reads the default profile twice, and a song's setup is read at
// each of its loads: a background that cannot be taken is told once, and
// again only after a picture was taken.
void ProjectorSetupTest::refusedBackgroundToldOnce() {
    QFETCH(QString, there);
    QFETCH(QString, title);
    QFETCH(QString, said);
    Fixture f;
    const QString picture = f.home.File("graphics/Huge.bmp");
    if (there == "huge")
        QVERIFY(WriteBitmapDeclaring(picture, 9000, 9000));
    if (there == "folder")
        QVERIFY(QDir().mkpath(picture));
    if (there == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
    if (there == "text") {
        QFile text(picture);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no picture at all") > 0);
    }
    const QString path = f.home.File("data/p.prj");
    QStringList lines = UserLines(44);
    lines[1] = picture;
    WriteLines(path, lines);
    f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(path));
    QVERIFY(!f.Load(path));
    QCOMPARE(f.prompter.Titles(), QStringList{title});
    QVERIFY(f.prompter.Questions().front().text.startsWith(
        QStringLiteral("Projector background image: %1 ").arg(picture)));
    QCOMPARE(f.o.Look.ProjectorBackgroundImageFileName, f.home.File("Projector.jpg"));
    // A picture that is there is named in the setup no more: the user is
    // told so.
    QVERIFY2(f.prompter.Questions().front().text.endsWith(said),
             qPrintable(f.prompter.Questions().front().text));

    QVERIFY(QFile::copy(f.home.File("Cross.jpg"), f.home.File("graphics/Cross.jpg")));
    QStringList good = lines;
    good[1] = f.home.File("graphics/Cross.jpg");
    const QString goodPath = f.home.File("data/good.prj");
    WriteLines(goodPath, good);
    QVERIFY(f.Load(goodPath));
    f.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!f.Load(path));
    QCOMPARE(f.prompter.Titles(), (QStringList{title, title}));
}

void ProjectorSetupTest::standardLines() {
    Fixture f;
    const QString path = f.home.File("Curproj.dat");
    QVERIFY(f.Save(path));
    QStringList lines = LinesOf(path);
    lines[2] = "default";
    lines[3] = " 5";
    lines[13] = " 0";   // monitor
    lines[14] = "True"; // top-down
    WriteLines(path, lines);
    f.slideshow.on = true;
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.IconFileName, f.home.File("Blank.ico"));
    QCOMPARE(f.o.Look.IconIndex, 0);
    QCOMPARE(f.o.Look.ProjectorDisplay, qint16(2));
    QCOMPARE(f.o.Look.TopDown, false);
    f.slideshow.on = false;
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.TopDown, true);

    // An icon file that exists is kept with its index.
    lines[2] = f.home.File("Cross.jpg");
    WriteLines(path, lines);
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.IconFileName, f.home.File("Cross.jpg"));
    QCOMPARE(f.o.Look.IconIndex, 5);
}

void ProjectorSetupTest::automaticSize() {
    Fixture f;
    const QString path = f.home.File("Curproj.dat");
    f.engine.width = 800;
    f.o.Set(&ProjectorLook::PreferredFontSize, 28);
    QVERIFY(f.Save(path));
    QCOMPARE(LinesOf(path).at(6), QString()); // equal to the automatic size: stored as automatic
    f.o.Set(&ProjectorLook::PreferredFontSize, 30);
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.PreferredFontSize, 28);
    QCOMPARE(f.o.AdjustedFontSizeToScreenRes, true);
    f.engine.width = 1280;
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.Look.PreferredFontSize, 36);
    f.o.Set(&ProjectorLook::PreferredFontSize, 28);
    QVERIFY(f.Save(path));
    QCOMPARE(LinesOf(path).at(6), QString(" 28"));
    QVERIFY(f.Load(path));
    QCOMPARE(f.o.AdjustedFontSizeToScreenRes, false);
}

void ProjectorSetupTest::failedSaveKeepsOldFile() {
    Fixture f;
    const QString path = f.home.File("Curproj.dat");
    QVERIFY(f.Save(path));
    const QByteArray old = ReadAll(path);
    f.o.Set(&ProjectorLook::DefaultForeColor, 99);
    f.prompter.AnswerMsgBox(vbOK);
    bool saved = true;
    {
        const FileSizeLimit limit(8);
        saved = f.Save(path);
    }
    QVERIFY(!saved);
    QVERIFY(!f.o.ProjectorSaved);
    QCOMPARE(f.prompter.Titles(), QStringList{"Settings not saved!"});
    QCOMPARE(ReadAll(path), old);
}

// Start-up reads the default profile into an empty look: when it cannot be
// used the program starts with the shipped look rather than none.
void ProjectorSetupTest::unusableDefaultProfileAtStart() {
    TestHome home;
    ScriptedPrompter prompter;
    WriteLines(home.File("Proopts.dat"), {"background.jpg", "default", " 0"});
    prompter.AnswerMsgBox(vbOK);
    clsOptions o;
    QVERIFY(o.LoadProjector(home.File("Proopts.dat"), false) != ProjectorSetupLoad::Loaded);
    QCOMPARE(prompter.Titles(), QStringList{"Corrupt setup file!"});
    QCOMPARE(o.Look.DefaultFontName, QString("Arial"));
    QCOMPARE(o.Look.ProjectorBackgroundImageFileName, home.File("background.jpg"));
    QCOMPARE(o.Look.ProjectorDisplay, qint16(2));
    QVERIFY(o.Look.PreferredFontSize > 0);

    // Missing at start-up: quiet, and the shipped look all the same.
    QVERIFY(QFile::remove(home.File("Proopts.dat")));
    clsOptions quiet;
    QVERIFY(quiet.LoadProjector(home.File("Proopts.dat"), false) != ProjectorSetupLoad::Loaded);
    QCOMPARE(prompter.Questions().size(), size_t(1));
    QCOMPARE(quiet.Look.DefaultFontName, QString("Arial"));
}

QTEST_MAIN(ProjectorSetupTest)
#include "tst_projectorsetup.moc"
