#include "live/LiveOutput.h"
#include "tests/console/ConsoleRig.h"

#include "console/ConsolePictures.h"
#include "core/Dialogs.h"
#include "platform/Prompter.h"
#include "projector/ColorNumber.h"
#include "projector/PictureBox.h"
#include "projector/PreviewBox.h"
#include "tests/support/DeclaredPicture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 255, 0);

bool Near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// The console on the sample song file, a song on the projector, and picture
// files of known colours in the program folder.
class PictureRig : public LiveConsoleRig {
public:
    PictureRig() {
        Open();
        OpenSong(QStringLiteral("Amazing Grace"));
        console->cmdNextFull_Click();
        // A wide red logo: stretched, it reaches every corner.
        Picture(QStringLiteral("Logo.bmp"), QSize(200, 20), Red);
        clsOptions::Instance().Misc.LogoFilename = home.File(QStringLiteral("Logo.bmp"));
    }
    QString Picture(const QString& name, const QSize& size, const QColor& color) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = home.File(name);
        if (!image.save(path))
            qFatal("A picture could not be written");
        return path;
    }
    clsProjector& Engine() const { return console->Engine(); }
    // "Disable transitions" and its setting, as the console keeps them.
    void Transitions(bool enabled) {
        clsOptions::Instance().Misc.TransitionsEnabled = enabled;
        console->Modes().TakeTick(ConsoleView::Mode::DisableTransitions, !enabled);
    }
    const QImage& Projected() const { return Engine().Scene().Picture(); }
    QImage Mini() const {
        const PreviewBox* mini = Engine().MiniView();
        return mini ? mini->Image() : QImage();
    }
    static QList<QPoint> Corners(const QImage& image) {
        const int r = image.width() - 3, b = image.height() - 3;
        return {{2, 2}, {r, 2}, {2, b}, {r, b}, {image.width() / 2, image.height() / 2}};
    }
    static bool Everywhere(const QImage& image, const QColor& color) {
        for (const QPoint& p : Corners(image))
            if (!Near(image.pixelColor(p), color))
                return false;
        return true;
    }
    QByteArray MiscFile() const {
        QFile f(home.File(QStringLiteral("Misc.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

class tst_ConsolePictures : public QObject {
    Q_OBJECT
private slots:
    // The logo covers the whole projector and the whole mini view whatever
    // its shape, whichever way its transition goes: the fly-out is taken in
    // any letter case and flies only while effects run; otherwise the logo
    // goes up at once and the old screen does not come back over it.
    void logoStretched_data() {
        QTest::addColumn<QString>("transition");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("flewFrom");
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("none") << "None --- 25 0 None --- 10" << true << "";
        QTest::newRow("wipe, transitions off") << "Wipe Down 30 0 None --- 10" << false << "";
        QTest::newRow("fly-out, transitions off") << "FlyOut Down 30 0 None --- 10" << false << "";
        QTest::newRow("fly-out in lower case") << "flyout Down 30 0 None --- 10" << true << "Down";
        QTest::newRow("fly-out in capitals") << "FLYOUT Left 30 0 None --- 10" << true << "Left";
    }
    void logoStretched() {
        QFETCH(QString, transition);
        QFETCH(bool, enabled);
        QFETCH(QString, flewFrom);
        PictureRig rig;
        clsOptions& o = clsOptions::Instance();
        o.Misc.TransitionLogo = transition;
        LiveConsole& c = *rig.console;
        rig.Transitions(enabled);
        c.Position().MarkSongChanged(true);
        c.Marks().SetPictureBoxDirty(true);
        QVERIFY(!PictureRig::Everywhere(rig.Projected(), Red));
        c.mnuShowCross_Click();
        QVERIFY(rig.prompter.Questions().empty());
        QVERIFY(PictureRig::Everywhere(rig.Projected(), Red));
        QVERIFY(PictureRig::Everywhere(rig.Mini(), Red));
        QVERIFY(!rig.Engine().Scene().Buffer().Visible());
        QCOMPARE(rig.Engine().LastTransitionDirection(), flewFrom);
        QVERIFY(rig.Engine().ShowingCross());
        QVERIFY(!rig.Engine().Cleared());
        QCOMPARE(LiveOutput::Of(rig.Engine()).TransitionCurrent().Text(), transition);
        QVERIFY(!c.Position().Song().SongChanged);
        QVERIFY(!c.Marks().PictureBoxDirty());
    }

    // A logo that cannot be shown: the projector is cleared, the operator is
    // told which file, the flag stays off, and the event was recorded first.
    void logoMissing_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "Gone.jpg";
        QTest::newRow("not a picture") << "Broken.jpg";
        QTest::newRow("none chosen") << "";
    }
    void logoMissing() {
        QFETCH(QString, file);
        PictureRig rig;
        LiveConsole& c = *rig.console;
        const QString path = file.isEmpty() ? QString() : rig.home.File(file);
        if (file == QLatin1String("Broken.jpg")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no picture here");
        }
        clsOptions::Instance().Misc.LogoFilename = path;
        c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
        rig.prompter.AnswerMsgBox(vbOK);
        c.mnuShowCross_Click();
        QCOMPARE(rig.prompter.Titles(), QStringList{"Error displaying logo!"});
        QCOMPARE(rig.prompter.Questions().front().text,
                 QStringLiteral("Error displaying logo.\r\nLogo file (") + path +
                     QStringLiteral(") may be missing or corrupted."));
        QVERIFY(rig.Engine().Cleared());
        QVERIFY(!rig.Engine().ShowingCross());
        QVERIFY(PictureRig::Everywhere(rig.Projected(), Qt::black));
        QCOMPARE(c.Tape().Events(), QStringList{"Show logo"});
    }

    // A picture keeps its aspect ratio on the picture background colour; a
    // small one is enlarged on the projector, not in the mini view.
    void pictureFitted_data() {
        QTest::addColumn<QString>("transition");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no transition") << "" << true;
        QTest::newRow("blinds, transitions off") << "Blinds-split Random 15 0 None --- 10" << false;
        QTest::newRow("fly-out") << "FlyOut Up 30 0 None --- 10" << true;
    }
    void pictureFitted() {
        QFETCH(QString, transition);
        QFETCH(bool, enabled);
        PictureRig rig;
        clsOptions& o = clsOptions::Instance();
        o.Misc.TransitionShowPicture = transition;
        rig.Transitions(enabled);
        o.Misc.ShowImageBackgroundColor = NumberFromColor(Blue);
        const Transition before = LiveOutput::Of(rig.Engine()).TransitionCurrent();
        // Far wider than any screen, and small: a band across the middle.
        const QString path = rig.Picture(QStringLiteral("Band.bmp"), QSize(40, 4), Red);
        QVERIFY(rig.console->ShowPicture(path));
        const QImage& shown = rig.Projected();
        const int w = shown.width(), h = shown.height();
        QVERIFY(Near(shown.pixelColor(2, h / 2), Red));
        QVERIFY(Near(shown.pixelColor(w - 3, h / 2), Red));
        QVERIFY(Near(shown.pixelColor(w / 2, 2), Blue));
        QVERIFY(Near(shown.pixelColor(w / 2, h - 3), Blue));
        const QImage mini = rig.Mini();
        QVERIFY(Near(mini.pixelColor(mini.width() / 2, mini.height() / 2), Red));
        QVERIFY(Near(mini.pixelColor(2, mini.height() / 2), Blue));
        QVERIFY(rig.Engine().ShowingImage());
        QVERIFY(!rig.Engine().Scene().Buffer().Visible());
        QCOMPARE(LiveOutput::Of(rig.Engine()).TransitionCurrent(), before);
    }

    // A picture that cannot be read is not shown, without a word; the
    // projector keeps its screen.
    void pictureUnreadable() {
        PictureRig rig;
        const QImage before = rig.Projected().copy();
        QVERIFY(!rig.console->ShowPicture(rig.home.File(QStringLiteral("Gone.jpg"))));
        QVERIFY(rig.prompter.Questions().empty());
        QCOMPARE(rig.Projected(), before);
        QVERIFY(!rig.Engine().ShowingImage());
    }

    // "Show Picture": the dialog starts in the graphics folder when no
    // picture was shown yet; a cancel records nothing and keeps the setting;
    // a choice is recorded, kept and shown.
    void showImageDialog() {
        PictureRig rig;
        LiveConsole& c = *rig.console;
        clsOptions& o = clsOptions::Instance();
        o.Misc.ImageFileName.clear();
        c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
        rig.prompter.AnswerCancel();
        c.Pictures().mnuShowImage_Click();
        QCOMPARE(rig.prompter.FileDialogs().back().Title,
                 QStringLiteral("Select image file to display"));
        QVERIFY(rig.prompter.FileDialogs().back().Folder.endsWith(QStringLiteral("/graphics/")));
        QVERIFY(c.Tape().Events().isEmpty());
        QVERIFY(!rig.Engine().ShowingImage());
        QVERIFY(!rig.MiscFile().contains("graphics/"));

        const QString path = rig.Picture(QStringLiteral("Green.bmp"), QSize(64, 48), Green);
        rig.prompter.AnswerText(path);
        c.Pictures().mnuShowImage_Click();
        QCOMPARE(c.Tape().Events(), QStringList{QStringLiteral("Show picture ") + path});
        QCOMPARE(o.Misc.ImageFileName, path);
        QCOMPARE(c.Marks().ShowingImageFileName(), path);
        QVERIFY(rig.MiscFile().contains(path.toUtf8()));
        QVERIFY(rig.Engine().ShowingImage());
        QVERIFY(Near(rig.Projected().pixelColor(rig.Projected().width() / 2, 2), Green));
        QCOMPARE(rig.view.hourglasses, 0);
    }

    // "Show Picture" with what the dialog gives: a top-down bitmap shows as
    // any picture; a file no decoder takes is told in the decoder's words,
    // the projector keeping its screen.
    void showImageDialogPictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("a top-down bitmap")
            << Bitmap8(64, 48, true, false, Bitmap8Rows(64, 48)) << QString();
        QTest::newRow("no picture")
            << QByteArray("a hymn, not a picture") << QStringLiteral("Unsupported image format.");
    }
    void showImageDialogPictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        PictureRig rig;
        const QString path = rig.home.File(QStringLiteral("Chosen.bmp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        const QImage before = rig.Projected().copy();
        rig.prompter.AnswerText(path);
        if (!said.isEmpty())
            rig.prompter.AnswerMsgBox(vbOK);
        rig.console->Pictures().mnuShowImage_Click();
        QCOMPARE(rig.Engine().ShowingImage(), said.isEmpty());
        if (said.isEmpty()) {
            QCOMPARE(rig.prompter.Titles(), QStringList{});
            // Its middle, index (32 + 24).
            const QImage& shown = rig.Projected();
            QVERIFY(Near(shown.pixelColor(shown.width() / 2, shown.height() / 2),
                         QColor(Bitmap8Colour(56))));
            return;
        }
        QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Picture not readable!")});
        QCOMPARE(rig.prompter.Questions().back().text,
                 QStringLiteral("Picture: %1 cannot be shown.\r\n%2").arg(path, said));
        QCOMPARE(rig.Projected(), before);
    }

    // The colour dialog: -1 on cancel, the caller then keeps its colour and
    // the settings file is not touched; a chosen colour is stored and saved.
    void backgroundColor() {
        PictureRig rig;
        clsOptions& o = clsOptions::Instance();
        o.Misc.ShowImageBackgroundColor = NumberFromColor(Green);
        o.SaveMisc();
        const QByteArray saved = rig.MiscFile();
        rig.prompter.AnswerCancel();
        QCOMPARE(rig.console->DoColor(QStringLiteral("Pick"), 255), -1);
        rig.prompter.AnswerCancel();
        rig.console->Pictures().mnuShowImageBackgroundColor_Click();
        QCOMPARE(rig.prompter.Questions().back().title,
                 QStringLiteral("Select background color for images"));
        QCOMPARE(o.Misc.ShowImageBackgroundColor, NumberFromColor(Green));
        QCOMPARE(rig.MiscFile(), saved);

        rig.prompter.AnswerColor(Blue);
        rig.console->Pictures().mnuShowImageBackgroundColor_Click();
        QCOMPARE(o.Misc.ShowImageBackgroundColor, NumberFromColor(Blue));
        QVERIFY(rig.MiscFile() != saved);
        QVERIFY(!rig.Engine().ShowingImage());
    }
};

QTEST_MAIN(tst_ConsolePictures)
#include "tst_consolepictures.moc"
