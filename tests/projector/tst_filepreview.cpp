/*
 * Writes pictures and projector setup files into a temporary home, has them previewed, and checks
 * the result by its rectangle, size text and single pixels. The lower tests ask PreviewFile
 * directly; the later ones go through the DlgPic panel, first alone, then behind a scripted
 * dialog, then in the real one with key events. Options, monitors and the engine are shared
 * through the fixture: init makes the first two afresh, Engine() builds the engine from them when
 * first asked, and cleanup takes it all down again. Several tests also compare the look in use and
 * the folder before and after, since a preview must leave both as they were.
 */
#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "platform/FileDialogRequest.h"
#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"
#include "projector/DlgPic.h"
#include "projector/PictureCache.h"
#include "projector/PreviewFile.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/PixelProbes.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/DeclaredPicture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The file dialog's preview: pictures fitted onto the monitor drawing, the
// sample song of a projector setup file, and the panel's show and hide rules.
namespace {
using namespace probes;

// QVERIFY returns from this helper alone: a failed save is recorded as a failure, but the calling
// test runs on.
void WritePicture(const QString& path, int width, int height, QRgb color = Red) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    QVERIFY(picture.save(path));
}

// Opening for writing empties a file that exists, so a setup file just saved can be replaced by
// its damaged form.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Text that ends with a line break gives one more, empty entry at the end: a file of 44 lines
// comes back as 45 entries, so a caller counting lines takes one off. A file that cannot be opened
// gives an empty list.
QStringList LinesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = TextCodec::Decode(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// Rows of the image holding some pixel of the colour.
QList<int> InkRows(const QImage& image, QRgb color) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) == color) {
                // One hit is enough for a row, so each row is listed once and in rising order:
                // first() is the top of the ink and last() its bottom.
                rows << y;
                break;
            }
    return rows;
}

// The list or the detail view of the dialog, whichever the user chose last.
QAbstractItemView* ShownView(QFileDialog& dialog) {
    // Both names belong to widgets inside Qt's own file dialog. Without such a child the result is
    // null, which the caller has to test for.
    return dialog.findChild<QAbstractItemView*>(dialog.viewMode() == QFileDialog::Detail
                                                    ? QStringLiteral("treeView")
                                                    : QStringLiteral("listView"));
}

// Names alone, sorted, without folders. Comparing two such lists shows a file added or removed,
// not one whose content changed.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

class FilePreviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void picturesFit_data();
    void picturesFit();
    void nothingShown_data();
    void nothingShown();
    void setupFileShowsTheSample();
    void missingLinesComeFromTheDefaultProfile_data();
    void missingLinesComeFromTheDefaultProfile();
    void unusableSetupFiles_data();
    void unusableSetupFiles();
    void panelFollowsTheSelection();
    void autoPreviewBoxIsStored();
    void panelInTheProgramsDialog();
    void panelByKeyboard();
    void captionsFit();

private:
    clsProjector& Engine();
    // A setup file of the look at path, in the layout its path gives.
    void SaveSetup(const QString& path, const ProjectorLook& look);
    ProjectorLook SampleLook() const;

    // The engine is made from the options and the address of the monitors, so both have to be
    // there before it and stay until it is gone.
    std::unique_ptr<TestHome> home;
    std::unique_ptr<clsOptions> options;
    FakeMonitors monitors;
    std::unique_ptr<clsProjector> engine;
    // Lives as long as the test object, so the dialog's configuration folder is there for every
    // test and goes at the end.
    QTemporaryDir config;
};

void FilePreviewTest::initTestCase() {
    // Qt's file dialog remembers its view and history in the user's
    // configuration: the tests keep theirs apart, and start from none.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
}

// The picture cache is one for the whole process; clearing it keeps a picture decoded in one test
// from answering for another.
void FilePreviewTest::init() {
    home = std::make_unique<TestHome>(false);
    options = TestOptions();
    monitors = FakeMonitors();
    monitors.Add({0, 0, 1024, 768});
    monitors.Add({1024, 0, 1024, 768});
    PictureCache::Shared().Clear();
}

// Order matters. The panel's factory reaches into this object, so it is withdrawn first, then the
// engine goes before the options it was built from. Withdrawing it here also covers a test that
// ended early on a failed check.
void FilePreviewTest::cleanup() {
    RegisterForm(QStringLiteral("DlgPic"), nullptr);
    engine.reset();
    options.reset();
    home.reset();
}

// Built at the first call from the options and monitors as they stand then; later calls in the
// same test get the same engine.
clsProjector& FilePreviewTest::Engine() {
    if (!engine)
        engine = ProjectorSettingsLink::Engine(*options, &monitors);
    return *engine;
}

// A separate options object does the writing, so the fixture's own look and its ProjectorSaved
// flag stay untouched and can be compared later.
void FilePreviewTest::SaveSetup(const QString& path, const ProjectorLook& look) {
    clsOptions writer;
    writer.Look = look;
    QVERIFY(writer.SaveProjector(path, false));
}

// Starts from the look in use and switches off picture, shade, gradient and frame. What remains is
// yellow text on plain blue, so the colour of a pixel tells which part drew it; a test then turns
// on just what it wants to see.
ProjectorLook FilePreviewTest::SampleLook() const {
    ProjectorLook look = options->Look;
    look.ProjectorBackgroundImageFileName = QStringLiteral("None");
    look.UseBackgroundImage = false;
    look.DefaultForeColor = number(Yellow);
    look.DefaultBackColor = number(Blue);
    look.Shade = QStringLiteral("None");
    look.ProjectorGradientType = QStringLiteral("None");
    look.UseFrame = false;
    look.ProjectorHorizCentering = QStringLiteral("True");
    // The information lines in the background colour, so that only the
    // song's lines show in yellow.
    for (qint32 ProjectorLook::*c :
         {&ProjectorLook::SongNameForeColor, &ProjectorLook::SongNameBackColor,
          &ProjectorLook::AuthorForeColor, &ProjectorLook::AuthorBackColor,
          &ProjectorLook::CopyrightForeColor, &ProjectorLook::CopyrightBackColor})
        look.*c = number(Blue);
    return look;
}

void FilePreviewTest::picturesFit_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("onScreen");
    QTest::addColumn<QString>("sizeText");
    // The monitor drawing's screen is 120 x 90 at (13, 8). The smaller of the two ratios decides:
    // for 200 x 100 that is 120/200 = 0.6 against 90/100 = 0.9, giving 120 x 60, and half of the
    // 30 rows left over puts the top at 8 + 15 = 23.
    QTest::newRow("200 x 100") << QSize(200, 100) << QRect(13, 23, 120, 60) << "200x100 Pixels";
    QTest::newRow("100 x 100") << QSize(100, 100) << QRect(28, 8, 90, 90) << "100x100 Pixels";
    QTest::newRow("640 x 480, exactly 4:3")
        << QSize(640, 480) << QRect(13, 8, 120, 90) << "640x480 Pixels";
    QTest::newRow("a tall strip") << QSize(30, 300) << QRect(68, 8, 9, 90)
                                  << "30x300 Pixels"; // 68.5, half to even
    // The ratio may exceed one: 40 x 20 grows threefold to 120 x 60.
    QTest::newRow("smaller than the screen, still fitted")
        << QSize(40, 20) << QRect(13, 23, 120, 60) << "40x20 Pixels";
}

void FilePreviewTest::picturesFit() {
    QFETCH(QSize, picture);
    QFETCH(QRect, onScreen);
    QFETCH(QString, sizeText);
    const QString path = home->File(QStringLiteral("picture.png"));
    WritePicture(path, picture.width(), picture.height());
    PreviewFile preview(*options, Engine());
    const PreviewFile::Result result = preview.Preview(path);
    QVERIFY(result.Shown);
    QCOMPARE(result.PictureRect, onScreen);
    QCOMPARE(result.SizeText, sizeText);
    // The picture comes back already scaled to its rectangle, so the probe below counts from the
    // picture's own corner and not from the panel's.
    QCOMPARE(result.Picture.size(), onScreen.size());
    QCOMPARE(at(result.Picture, onScreen.width() / 2, onScreen.height() / 2), Red);
}

void FilePreviewTest::nothingShown_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << "graphics";
    QTest::newRow("a file that is no picture") << "broken.png";
    QTest::newRow("a picture cut short") << "cut.png";
    QTest::newRow("a file not there") << "absent.jpg";
    QTest::newRow("nothing selected") << "";
    // The file saved under this name is a complete setup file; the capitals in its extension are
    // what keeps it from being shown.
    QTest::newRow("a setup file named in capitals") << "Evening.PRJ";
}

void FilePreviewTest::nothingShown() {
    QFETCH(QString, name);
    // The folder and the files are made for every row, whichever name the row asks for;
    // "absent.jpg" is the one that is not written.
    QVERIFY(QDir(home->Path()).mkpath(QStringLiteral("graphics")));
    WriteBytes(home->File(QStringLiteral("broken.png")), QByteArray(400, 'x'));
    WritePicture(home->File(QStringLiteral("whole.png")), 300, 200);
    QFile whole(home->File(QStringLiteral("whole.png")));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // The first 60 bytes hold the PNG signature and the header with the picture's size, 33 bytes
    // together, but not all of the pixel data. The file thus announces a proper picture and fails
    // later than "broken.png" does.
    WriteBytes(home->File(QStringLiteral("cut.png")), whole.read(60));
    SaveSetup(home->File(QStringLiteral("Evening.PRJ")), SampleLook());

    ScriptedPrompter prompter;
    PreviewFile preview(*options, Engine());
    // An empty name is passed on as an empty path and not joined to the home folder, so it stands
    // for no selection.
    const PreviewFile::Result result =
        preview.Preview(name.isEmpty() ? QString() : home->File(name));
    QVERIFY(!result.Shown);
    QCOMPARE(result.SizeText, QString());
}

void FilePreviewTest::setupFileShowsTheSample() {
    const QString path = home->File(QStringLiteral("Evening.prj"));
    // Each part gets a colour of its own: red frame, blue ground, yellow song lines, green title
    // bar. Finding the colour in the sample proves that the part was drawn.
    ProjectorLook look = SampleLook();
    look.UseFrame = true;
    look.FrameColor = number(Red);
    // The title's bar, drawn behind it.
    look.ProjectorLabelsTransparant = false;
    look.SongNameBackColor = number(Green);
    SaveSetup(path, look);
    options->Misc.CCLINumber = QStringLiteral("0");
    // A user file has no vertical position: with no default profile it is
    // the look's in use.
    options->Look.VerticalCentered = QStringLiteral("True");
    // Copies taken before the preview, to be compared with the options afterwards.
    const ProjectorLook inUse = options->Look;
    const bool saved = options->ProjectorSaved;
    // The engine is given a white picture first. If drawing the sample went through the engine's
    // own background, the white pixel checked near the end would be gone.
    const QString held = home->File(QStringLiteral("held.png"));
    WritePicture(held, 8, 8, White);
    QVERIFY(Engine().LoadPicture(held));
    // Taken after "held.png" and the setup file are written, so that only files left behind by the
    // preview could make a difference.
    const QStringList before = FilesIn(home->Path());

    ScriptedPrompter prompter;
    PreviewFile preview(*options, Engine());
    const PreviewFile::Result result = preview.Preview(path);
    QVERIFY(result.Shown);
    QCOMPARE(result.SizeText, QStringLiteral("130x94 Pixels"));
    QCOMPARE(result.PictureRect, PreviewFile::FittedOnScreen(QSize(130, 94)));

    // The sample is asked for again by itself because Preview is concerned with fitting it onto
    // the drawing. At its own 130 x 94 the probes have fixed places: (1, 1) lies in the frame and
    // (4, 75) on bare ground.
    const QImage sample = preview.SetupSample(path);
    QCOMPARE(sample.size(), QSize(130, 94));
    // The frame, the background, the song's lines and the title's bar.
    QCOMPARE(at(sample, 1, 1), Red);
    QCOMPARE(at(sample, 4, 75), Blue);
    QVERIFY(contains(sample, Yellow));
    QVERIFY(contains(sample, Green));

    // Nothing of the look in use, the engine's picture or the folder changed.
    QVERIFY(options->Look == inUse);
    QCOMPARE(options->ProjectorSaved, saved);
    QCOMPARE(at(Engine().Scene().Background().Image(), 0, 0), White);
    QCOMPARE(FilesIn(home->Path()), before);
    // A sound setup file is previewed without a single message.
    QVERIFY(prompter.Questions().empty());
    QCOMPARE(PreviewFile::SampleCopyright(QStringLiteral("0")),
             QStringLiteral("Public domain  CCLI# 0"));
}

void FilePreviewTest::missingLinesComeFromTheDefaultProfile_data() {
    QTest::addColumn<QString>("defaultProfile");
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<bool>("low");
    // The two rows hold opposite positions in the default profile and the look in use. A sample
    // that took its position from the look in use would therefore land at the wrong end in both.
    QTest::newRow("the default profile at the bottom") << "Bot"
                                                       << "False" << true;
    QTest::newRow("the default profile at the top") << "False"
                                                    << "Bot" << false;
}

void FilePreviewTest::missingLinesComeFromTheDefaultProfile() {
    QFETCH(QString, defaultProfile);
    QFETCH(QString, inUse);
    QFETCH(bool, low);
    ProjectorLook profile = SampleLook();
    profile.VerticalCentered = defaultProfile;
    // White marks the default profile's text. White in the sample would mean that more than the
    // missing lines had been taken from it.
    profile.DefaultForeColor = number(White);
    SaveSetup(ProgramFolder::File(QStringLiteral("Proopts.dat")), profile);
    // A user file: 44 lines, no vertical position of its own.
    const QString path = home->File(QStringLiteral("Evening.prj"));
    ProjectorLook user = SampleLook();
    user.VerticalCentered = inUse;
    SaveSetup(path, user);
    // LinesOf counts the empty piece after the last line break as well, hence the one taken off.
    QCOMPARE(LinesOf(path).size() - 1, 44);
    // The look in use is set against the profile, so the two sources cannot be confused.
    options->Look.VerticalCentered = inUse;

    ScriptedPrompter prompter;
    PreviewFile preview(*options, Engine());
    const QImage sample = preview.SetupSample(path);
    // The user file's text colour, the default profile's position.
    const QList<int> rows = InkRows(sample, Yellow);
    QVERIFY(!rows.isEmpty());
    QVERIFY(!contains(sample, White));
    // At a height of 94 the middle is 47. Low text has its first yellow row below 23 and its last
    // below 47; high text has its last row above 70 and its first above 47. The bounds are loose
    // so that the font's exact height does not matter.
    const int middle = sample.height() / 2;
    if (low)
        QVERIFY2(rows.first() > middle / 2 && rows.last() > middle,
                 qPrintable(QString::number(rows.first())));
    else
        QVERIFY2(rows.last() < middle + middle / 2 && rows.first() < middle,
                 qPrintable(QString::number(rows.last())));
}

void FilePreviewTest::unusableSetupFiles_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("cut after nine lines") << "cut" << QStringList{"Corrupt setup file!"};
    // A wrong header is passed over without a message, while a file with a good header that breaks
    // off is reported.
    QTest::newRow("a wrong header") << "header" << QStringList{};
    QTest::newRow("a background picture that is not there")
        << "picture" << QStringList{"Image file not found!"};
    QTest::newRow("a background picture too large")
        << "huge picture" << QStringList{"Image file too large!"};
    QTest::newRow("far too large") << "large" << QStringList{"Corrupt setup file!"};
}

void FilePreviewTest::unusableSetupFiles() {
    QFETCH(QString, damage);
    QFETCH(QStringList, titles);
    const QString path = home->File(QStringLiteral("Evening.prj"));
    ProjectorLook look = SampleLook();
    if (damage == "picture") {
        look.ProjectorBackgroundImageFileName = home->File(QStringLiteral("absent.jpg"));
        look.UseBackgroundImage = true;
    }
    if (damage == "huge picture") {
        look.ProjectorBackgroundImageFileName = home->File(QStringLiteral("Huge.bmp"));
        QVERIFY(WriteBitmapDeclaring(look.ProjectorBackgroundImageFileName, 9000, 9000));
        look.UseBackgroundImage = true;
    }
    // A sound file is written first and then damaged, so that a single thing is wrong with it. In
    // the two picture cases the file itself stays whole and the picture it names is at fault.
    SaveSetup(path, look);
    QStringList lines = LinesOf(path);
    if (damage == "cut")
        WriteBytes(path, lines.mid(0, 9).join(QLatin1Char('\n')).toUtf8() + '\n');
    if (damage == "header") {
        // Only the first line is changed; the lines after it are still those of a valid setup.
        lines[0] = QStringLiteral("Some other program's file");
        WriteBytes(path, lines.join(QLatin1Char('\n')).toUtf8());
    }
    // The added line breaks alone come to MaxSetupFileBytes, so with the setup in front of them
    // the file is over the limit however long the setup is. Its lines are intact, which leaves the
    // size as the reason for refusal.
    if (damage == "large")
        WriteBytes(path, lines.join(QLatin1Char('\n')).toUtf8() +
                             QByteArray(PreviewFile::MaxSetupFileBytes, '\n'));
    const ProjectorLook inUse = options->Look;
    const QStringList before = FilesIn(home->Path());

    ScriptedPrompter prompter;
    // One OK for each message expected, queued before the preview since the messages come up
    // during it.
    for (int i = 0; i < titles.size(); ++i)
        prompter.AnswerMsgBox(vbOK);
    PreviewFile preview(*options, Engine());
    const PreviewFile::Result result = preview.Preview(path);
    QCOMPARE(prompter.Titles(), titles);
    // An empty screen: the background colour alone.
    QVERIFY(result.Shown);
    QCOMPARE(result.SizeText, QStringLiteral("130x94 Pixels"));
    // Every pixel equals the first, so neither text nor frame was drawn.
    QVERIFY(all(result.Picture, at(result.Picture, 0, 0)));
    QVERIFY(!contains(result.Picture, Yellow));
    QVERIFY(options->Look == inUse);
    QCOMPARE(FilesIn(home->Path()), before);
}

void FilePreviewTest::panelFollowsTheSelection() {
    const QString picture = home->File(QStringLiteral("wide.png"));
    WritePicture(picture, 200, 100);
    QVERIFY(QDir(home->Path()).mkpath(QStringLiteral("graphics")));
    options->Misc.AutoPreview = false;
    DlgPic panel(*options, Engine());
    QVERIFY(!panel.chkAutoPreview()->isChecked());
    QVERIFY(!panel.cmdPreview()->isHidden());
    QVERIFY(panel.imgpreview()->isHidden());

    // Auto preview off: a selection shows nothing until "Preview".
    panel.SelectionChanged(picture);
    // The selection is remembered without being read: both the picture and the size text stay away
    // until the click.
    QVERIFY(panel.imgpreview()->isHidden());
    QCOMPARE(panel.lblSize()->text(), QString());
    panel.cmdPreview()->click();
    QVERIFY(!panel.imgpreview()->isHidden());
    QCOMPARE(panel.imgpreview()->geometry(), QRect(13, 23, 120, 60));
    QCOMPARE(panel.lblSize()->text(), QStringLiteral("200x100 Pixels"));
    // The next selection hides it again; so does another folder.
    panel.SelectionChanged(picture);
    QVERIFY(panel.imgpreview()->isHidden());
    panel.cmdPreview()->click();
    panel.FolderChanged();
    QVERIFY(panel.imgpreview()->isHidden());
    QCOMPARE(panel.lblSize()->text(), QString());

    // Auto preview on, as stored: each selection shows at once, a folder
    // selected hides it.
    options->Misc.AutoPreview = true;
    // A second panel, to see that the stored setting is in force from its construction, without a
    // click on the box.
    DlgPic automatic(*options, Engine());
    QVERIFY(automatic.chkAutoPreview()->isChecked());
    QVERIFY(automatic.cmdPreview()->isHidden());
    automatic.SelectionChanged(picture);
    QVERIFY(!automatic.imgpreview()->isHidden());
    QCOMPARE(automatic.lblSize()->text(), QStringLiteral("200x100 Pixels"));
    // The folder arrives here as a selection, the way a file does, and not through FolderChanged.
    automatic.SelectionChanged(home->File(QStringLiteral("graphics")));
    QVERIFY(automatic.imgpreview()->isHidden());
    QCOMPARE(automatic.lblSize()->text(), QString());
}

void FilePreviewTest::autoPreviewBoxIsStored() {
    const QString picture = home->File(QStringLiteral("square.png"));
    WritePicture(picture, 100, 100);
    options->Misc.AutoPreview = false;
    // Writes the file once before the panel exists, so that the lines read below show what the
    // click changed.
    QVERIFY(options->SaveMisc());
    const QString misc = ProgramFolder::File(QStringLiteral("Misc.dat"));
    // Index 70 is the 71st line. value() gives an empty string when the file is shorter, so a
    // short file fails the comparison and does not crash the test.
    QCOMPARE(LinesOf(misc).value(70), QStringLiteral("False"));
    DlgPic panel(*options, Engine());
    // With auto preview off this only tells the panel what is selected; the tick below then has
    // something to preview.
    panel.SelectionChanged(picture);

    // Ticking previews the selection at once and hides "Preview".
    panel.chkAutoPreview()->click();
    // One click has to reach three places: the dialog's global flag, the options in memory and the
    // stored file.
    QVERIFY(DialogAutoPreview);
    QVERIFY(options->Misc.AutoPreview);
    QCOMPARE(LinesOf(misc).value(70), QStringLiteral("True"));
    QVERIFY(panel.cmdPreview()->isHidden());
    QVERIFY(!panel.imgpreview()->isHidden());
    QCOMPARE(panel.imgpreview()->geometry(), QRect(28, 8, 90, 90));

    // Unticking shows "Preview" and leaves the preview shown.
    panel.chkAutoPreview()->click();
    QVERIFY(!DialogAutoPreview);
    QCOMPARE(LinesOf(misc).value(70), QStringLiteral("False"));
    QVERIFY(!panel.cmdPreview()->isHidden());
    QVERIFY(!panel.imgpreview()->isHidden());
}

void FilePreviewTest::panelInTheProgramsDialog() {
    const QString picture = home->File(QStringLiteral("wide.png"));
    WritePicture(picture, 200, 100);
    options->Misc.AutoPreview = true;
    // The panel gets into the dialog request by way of the form registered under this name. The
    // factory captures this object, so it must not outlast the test; cleanup withdraws it.
    RegisterForm(QStringLiteral("DlgPic"), [this] { return new DlgPic(*options, Engine()); });
    ScriptedPrompter prompter;
    QString shown;
    // Runs while the scripted dialog counts as open, between the request and its answer, just as a
    // user would click on a file before choosing one.
    prompter.WhileFileDialogOpen([&](const FileDialogRequest& request) {
        // A failure here leaves the callback alone and not the test; the text then stays empty and
        // the comparison after the dialog fails as well.
        QVERIFY(request.Preview);
        request.Preview->SelectionChanged(picture);
        // The text is copied out while the dialog is open, so nothing of the panel is needed once
        // it has closed.
        shown = request.Preview->Panel()->findChild<QLabel*>(QStringLiteral("lblSize"))->text();
    });
    // The answer has to be queued before the dialog is asked for; it is what ends up in
    // DialogFileName.
    prompter.AnswerText(picture);
    ShowFileDialog(1, QStringLiteral("Background picture"), QString(),
                   QStringLiteral("Pictures|*.png;*.jpg"), home->Path(), QString(), nullptr,
                   QStringLiteral("Open"));
    QCOMPARE(shown, QStringLiteral("200x100 Pixels"));
    QCOMPARE(DialogFileName, picture);
}

void FilePreviewTest::panelByKeyboard() {
    // The real dialog: the second picture selected in the list, Alt+A ticks
    // "Auto Preview", which previews it at once; Enter takes it.
    const QString picture = home->File(QStringLiteral("wide.png"));
    WritePicture(picture, 200, 100);
    WritePicture(home->File(QStringLiteral("tall.png")), 100, 200);
    options->Misc.AutoPreview = false;
    // The panel is a local object that the request merely points to. It is read again after the
    // dialog has closed, so it has to outlive it.
    DlgPic panel(*options, Engine());
    FileDialogRequest request;
    request.NameFilters = QStringList{QStringLiteral("Pictures (*.png)")};
    request.Folder = home->Path();
    request.Preview = &panel;
    QString failure;
    // FileDialog below does not return until the dialog closes, so the key presses are queued
    // first and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        // The modal widget may not be a file dialog at all. The list is then null, the wait below
        // runs out, and there is no dialog to reject.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? ShownView(*dialog) : nullptr;
        const auto listed = [&] {
            // Both, in name order (the model sorts after listing).
            return list && list->model() && list->model()->rowCount(list->rootIndex()) == 2 &&
                   list->model()->index(1, 0, list->rootIndex()).data() == "wide.png";
        };
        if (!QTest::qWaitFor(listed, EventTimeoutMs)) {
            // Failures are noted in a string and the dialog is rejected. A QVERIFY here would only
            // leave this function, and the test would hang on a dialog still open.
            failure = QStringLiteral("the folder was not listed");
            if (dialog)
                dialog->reject();
            return;
        }
        list->setFocus();
        // Home makes the start certain whatever was current before; Down then lands on the second
        // row, "wide.png", after "tall.png".
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
        // The tick and the preview come through events, so the panel is polled until the picture
        // appears and not tested right after the key.
        if (!QTest::qWaitFor([&] { return !panel.imgpreview()->isHidden(); }, EventTimeoutMs)) {
            failure =
                QStringLiteral("nothing previewed; size text \"%1\"").arg(panel.lblSize()->text());
            dialog->reject();
            return;
        }
        QTest::keyClick(list, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !dialog->isVisible(); }, EventTimeoutMs)) {
            failure = QStringLiteral("Enter did not take the picture");
            dialog->reject();
        }
    });
    // No scripted prompter is set up in this test, which is why the real dialog opens. A dialog
    // that was rejected gives no value.
    const std::optional<QString> chosen = Prompter().FileDialog(request);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(chosen, std::optional<QString>(picture));
    QVERIFY(panel.chkAutoPreview()->isChecked());
    QCOMPARE(panel.lblSize()->text(), QStringLiteral("200x100 Pixels"));
    QVERIFY(options->Misc.AutoPreview);
}

void FilePreviewTest::captionsFit() {
    DlgPic panel(*options, Engine());
    panel.show();
    // Captions are measured on a window that is really on screen, when its layout and fonts have
    // taken effect.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    VERIFY_CAPTIONS_FIT(&panel);
}

QTEST_MAIN(FilePreviewTest)
#include "tst_filepreview.moc"
