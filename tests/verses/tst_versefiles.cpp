// The verse document's two files: the verse file (".qxb") and the verse
// display options file, read and written through clsBVerse.
#include "platform/ProgramFolder.h"
#include "platform/SettingsFileReader.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "verses/VerseFile.h"
#include "verses/clsBVerse.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Length(qint32 n) {
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(n, b.data());
    return b;
}

// An options file of the given lines, CR LF after each.
QByteArray OptionsLines(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QStringList EighteenLines() {
    return {QStringLiteral("True"),   QStringLiteral(" 255"),    QStringLiteral(" 16777215"),
            QStringLiteral(" 65280"), QStringLiteral("None"),    QStringLiteral(" 6"),
            QStringLiteral("Arial"),  QStringLiteral("True"),    QStringLiteral("False"),
            QStringLiteral(" 40"),    QStringLiteral("LeftMed"), QStringLiteral("True"),
            QStringLiteral(" 128"),   QStringLiteral("Ver"),     QStringLiteral(" 4227072"),
            QStringLiteral("Mid"),    QStringLiteral("True"),    QStringLiteral("False")};
}

const QString CorruptTitle = QStringLiteral("Error loading Bible verse!");
const QString OptionsLoadTitle = QStringLiteral("Error loading Bible verse display options");

} // namespace

class TestVerseFiles : public QObject {
    Q_OBJECT

private slots:
    void SaveWritesHeaderLengthAndText() {
        TestHome home;
        ScriptedPrompter prompter;
        clsBVerse verse;
        verse.FileName = home.File(QStringLiteral("data/Bible/Psalm 1_1.qxb"));
        // Two lines of 9 and 26 characters: 37 bytes of text, 65 in all.
        verse.BibleVerseText = QStringLiteral("Psalm 1:1\r\nBlessed is the man that wa");
        QVERIFY(verse.Save());
        const QByteArray bytes = Bytes(verse.FileName);
        QCOMPARE(bytes.size(), 65);
        QCOMPARE(bytes.left(24), QByteArray("Canticorama! Bible verse"));
        QCOMPARE(bytes.mid(24, 4), QByteArray("\x25\0\0\0", 4));
        QCOMPARE(bytes.mid(28), verse.BibleVerseText.toLatin1());

        clsBVerse again;
        again.FileName = verse.FileName;
        QVERIFY(again.Load());
        QCOMPARE(again.BibleVerseText, verse.BibleVerseText);
        QVERIFY(prompter.Questions().empty());
    }

    void TextRoundTrips_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("accented letter counts two bytes") << QStringLiteral("Café\r\nJosé") << 12;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("CR LF and blanks kept") << QStringLiteral(" a \r\n\r\n b ") << 10;
    }
    void TextRoundTrips() {
        QFETCH(QString, text);
        QFETCH(int, length);
        TestHome home;
        ScriptedPrompter prompter;
        clsBVerse verse;
        verse.FileName = home.File(QStringLiteral("v.qxb"));
        verse.BibleVerseText = text;
        QVERIFY(verse.Save());
        QCOMPARE(qFromLittleEndian<qint32>(Bytes(verse.FileName).constData() + 24), length);
        clsBVerse again;
        again.FileName = verse.FileName;
        again.BibleVerseText = QStringLiteral("before");
        QVERIFY(again.Load());
        QCOMPARE(again.BibleVerseText, text);
    }

    void OlderWindows1252TextReads() {
        TestHome home;
        ScriptedPrompter prompter;
        Put(home.File(QStringLiteral("old.qxb")),
            VerseFile::Header() + Length(4) + QByteArray("Caf\xE9"));
        clsBVerse verse;
        verse.FileName = home.File(QStringLiteral("old.qxb"));
        QVERIFY(verse.Load());
        QCOMPARE(verse.BibleVerseText, QStringLiteral("Café"));
    }

    void DamagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray header = VerseFile::Header();
        QTest::newRow("header in other letter case")
            << QByteArray("canticorama! bible verse") + Length(1) + "x";
        QTest::newRow("shorter than the header") << header.left(20);
        QTest::newRow("header without a length") << header + QByteArray("\1\0", 2);
        QTest::newRow("negative length") << header + Length(-1) + "abc";
        QTest::newRow("length past the end") << header + Length(4) + "abc";
        QTest::newRow("huge length") << header + Length(0x7fffffff) + "abc";
        QTest::newRow("empty file") << QByteArray();
    }
    void DamagedFilesAreRefused() {
        QFETCH(QByteArray, bytes);
        TestHome home;
        ScriptedPrompter prompter;
        prompter.AnswerMsgBox(vbOK);
        Put(home.File(QStringLiteral("bad.qxb")), bytes);
        clsBVerse verse;
        verse.FileName = home.File(QStringLiteral("bad.qxb"));
        verse.BibleVerseText = QStringLiteral("kept");
        QVERIFY(!verse.Load());
        QCOMPARE(verse.BibleVerseText, QStringLiteral("kept"));
        QCOMPARE(prompter.Questions().size(), size_t(1));
        QCOMPARE(prompter.Questions()[0].title, CorruptTitle);
        QCOMPARE(prompter.Questions()[0].text,
                 QStringLiteral("bad.qxb has become corrupted, or is not a valid Canticorama "
                                "Bible verse."));
        QCOMPARE(prompter.Questions()[0].style & vbCritical, int(vbCritical));
    }

    void MissingFileIsRefused() {
        TestHome home;
        ScriptedPrompter prompter;
        prompter.AnswerMsgBox(vbOK);
        clsBVerse verse;
        verse.FileName = home.File(QStringLiteral("nowhere.qxb"));
        QVERIFY(!verse.Load());
        QCOMPARE(prompter.Titles(), QStringList{CorruptTitle});
    }

    void SaveOverAnExistingFileAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel keeps the old file") << int(vbCancel);
        QTest::newRow("OK replaces it, never appends") << int(vbOK);
    }
    void SaveOverAnExistingFileAsksFirst() {
        QFETCH(int, answer);
        TestHome home;
        ScriptedPrompter prompter;
        const QString path = home.File(QStringLiteral("John 3_16.qxb"));
        const QByteArray old = VerseFile::Compose(QStringLiteral("a much longer old text"));
        Put(path, old);
        prompter.AnswerMsgBox(answer);
        clsBVerse verse;
        verse.FileName = path;
        verse.BibleVerseText = QStringLiteral("new");
        QCOMPARE(verse.Save(), answer == vbOK);
        QCOMPARE(prompter.Questions()[0].title, QStringLiteral("Overwrite?"));
        QCOMPARE(prompter.Questions()[0].text,
                 QStringLiteral("John 3_16.qxb already exists. Overwrite it?"));
        QCOMPARE(prompter.Questions()[0].style & 7, int(vbOKCancel));
        QCOMPARE(Bytes(path), answer == vbOK ? VerseFile::Compose(QStringLiteral("new")) : old);
    }

    void FailedSaveIsReported() {
        TestHome home;
        ScriptedPrompter prompter;
        prompter.AnswerMsgBox(vbOK);
        clsBVerse verse;
        verse.FileName = home.File(QStringLiteral("no such folder/v.qxb"));
        verse.BibleVerseText = QStringLiteral("x");
        QVERIFY(!verse.Save());
        QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Save error!")});
        QCOMPARE(prompter.Questions()[0].text,
                 QStringLiteral("An error occurred trying to save the Bible verse: v.qxb."));
    }

    // --- Options files.

    void OptionalLinesTakeTheirDefaults_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<int>("outline");
        QTest::newRow("18 lines") << QStringList() << QStringLiteral("Left") << 65280;
        QTest::newRow("19 lines") << QStringList{QStringLiteral("Right")} << QStringLiteral("Right")
                                  << 65280;
        QTest::newRow("20 lines") << QStringList{QStringLiteral("True"), QStringLiteral(" 42")}
                                  << QStringLiteral("True") << 42;
    }
    void OptionalLinesTakeTheirDefaults() {
        QFETCH(QStringList, extra);
        QFETCH(QString, horizontal);
        QFETCH(int, outline);
        TestHome home;
        ScriptedPrompter prompter;
        Put(home.File(QStringLiteral("Bverse.dat")), OptionsLines(EighteenLines() + extra));
        clsBVerse verse;
        verse.Options.HorizontalCentering = QStringLiteral("before");
        verse.Options.OutlineColor = 7;
        QVERIFY(verse.LoadOptions());
        const VerseOptions& o = verse.Options;
        QCOMPARE(o.HorizontalCentering, horizontal);
        QCOMPARE(o.OutlineColor, outline);
        QVERIFY(o.UseBackgroundImage);
        QCOMPARE(o.BackgroundColor, 255);
        QCOMPARE(o.TextColor, 16777215);
        QCOMPARE(o.ShadeColor, 65280);
        QCOMPARE(o.BackgroundImageFileName, QStringLiteral("None"));
        QCOMPARE(o.LinesPerPage, qint16(6));
        QCOMPARE(o.FontName, QStringLiteral("Arial"));
        QVERIFY(o.FontBold && !o.FontItalic);
        QCOMPARE(o.FontSize, 40);
        QCOMPARE(o.Shading, QStringLiteral("LeftMed"));
        QVERIFY(o.UseFrame);
        QCOMPARE(o.FrameColor, 128);
        QCOMPARE(o.GradientType, QStringLiteral("Ver"));
        QCOMPARE(o.GradientColor(), 4227072);
        QCOMPARE(o.VerticalCentered, QStringLiteral("Mid"));
        QVERIFY(o.BibleFirstLineSpace && !o.BibleFirstLineCentered);
        QVERIFY(prompter.Questions().empty());
    }

    // A damaged file changes no option at all, so a half-read file never
    // leaves a mix of two looks behind.
    void DamagedOptionsFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("contents");
        QStringList seventeen = EighteenLines();
        seventeen.removeLast();
        QStringList tooBig = EighteenLines();
        tooBig[1] = QStringLiteral(" 99999999999");
        QStringList badLines = EighteenLines();
        badLines[5] = QStringLiteral(" 40000");
        QStringList badOutline =
            EighteenLines() + QStringList{QStringLiteral("Left"), QStringLiteral(" 1e12")};
        QTest::newRow("17 lines") << OptionsLines(seventeen);
        QTest::newRow("colour beyond its range") << OptionsLines(tooBig);
        QTest::newRow("lines per page beyond its range") << OptionsLines(badLines);
        QTest::newRow("line 20 beyond its range") << OptionsLines(badOutline);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("binary") << QByteArray("\0\1\2\xff\xfe", 5);
    }
    void DamagedOptionsFileChangesNothing() {
        QFETCH(QByteArray, contents);
        TestHome home;
        ScriptedPrompter prompter;
        prompter.AnswerMsgBox(vbOK);
        Put(home.File(QStringLiteral("Bverse.dat")), contents);
        clsBVerse verse;
        verse.Options.FontName = QStringLiteral("Before");
        verse.Options.TextColor = 12;
        verse.Options.HorizontalCentering = QStringLiteral("Right");
        const VerseOptions before = verse.Options;
        QVERIFY(!verse.LoadOptions());
        QVERIFY(verse.Options == before);
        QCOMPARE(prompter.Titles(), QStringList{OptionsLoadTitle});
        QCOMPARE(prompter.Questions()[0].text,
                 QStringLiteral("An error occurred loading Bible verse display options. The "
                                "options file 'Bverse.dat' is either missing or corrupt. It may be "
                                "necessary to uninstall and reinstall Canticorama."));
    }

    void MissingOptionsFileIsReported() {
        TestHome home(false);
        ScriptedPrompter prompter;
        prompter.AnswerMsgBox(vbOK);
        clsBVerse verse;
        verse.OptionsFilename = home.File(QStringLiteral("Missing.bvd"));
        QVERIFY(!verse.LoadOptions());
        QCOMPARE(prompter.Titles(), QStringList{OptionsLoadTitle});
    }

    void LineValuesReadAsTheyShould_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("true in lower case is False") << 1 << "true"
                                                     << "UseBackgroundImage"
                                                     << "false";
        QTest::newRow("a comma in the font name") << 7 << "Liberation Sans, Narrow"
                                                  << "FontName"
                                                  << "Liberation Sans, Narrow";
        QTest::newRow("a number without digits is 0") << 2 << "blue"
                                                      << "BackgroundColor"
                                                      << "0";
        QTest::newRow("a fraction rounds half to even") << 10 << " 32.5"
                                                        << "FontSize"
                                                        << "32";
        QTest::newRow("gradient fraction held, read rounded") << 15 << " 3.5"
                                                              << "GradientColor"
                                                              << "4";
        QTest::newRow("unknown words kept as read") << 16 << "Sideways"
                                                    << "VerticalCentered"
                                                    << "Sideways";
    }
    void LineValuesReadAsTheyShould() {
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        TestHome home;
        ScriptedPrompter prompter;
        QStringList lines = EighteenLines();
        lines[line - 1] = value;
        Put(home.File(QStringLiteral("Bverse.dat")), OptionsLines(lines));
        clsBVerse verse;
        QVERIFY(verse.LoadOptions());
        const VerseOptions& o = verse.Options;
        const QMap<QString, QString> fields{
            {QStringLiteral("UseBackgroundImage"),
             o.UseBackgroundImage ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("FontName"), o.FontName},
            {QStringLiteral("BackgroundColor"), QString::number(o.BackgroundColor)},
            {QStringLiteral("FontSize"), QString::number(o.FontSize)},
            {QStringLiteral("GradientColor"), QString::number(o.GradientColor())},
            {QStringLiteral("VerticalCentered"), o.VerticalCentered},
        };
        QCOMPARE(fields.value(field), expected);
        // The line after a comma-holding value is not shifted.
        QVERIFY(o.FontBold);
    }

    void PictureLineFindsItsFile_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("present");  // a file made in the program folder first
        QTest::addColumn<QString>("expected"); // relative to the program folder, or None
        QTest::newRow("Default") << "Default"
                                 << "background.jpg"
                                 << "background.jpg";
        QTest::newRow("Default in another letter case") << "Default"
                                                        << "BACKGROUND.JPG"
                                                        << "BACKGROUND.JPG";
        QTest::newRow("Default without the picture") << "Default"
                                                     << ""
                                                     << "None";
        QTest::newRow("bare name in graphics") << "Hills.jpg"
                                               << "graphics/Hills.jpg"
                                               << "graphics/Hills.jpg";
        QTest::newRow("bare name missing") << "Hills.jpg"
                                           << ""
                                           << "None";
        QTest::newRow("None stays None") << "None"
                                         << ""
                                         << "None";
        QTest::newRow("full path that exists") << "@/pics/Sea.jpg"
                                               << "pics/Sea.jpg"
                                               << "pics/Sea.jpg";
        QTest::newRow("full path gone") << "@/pics/Sea.jpg"
                                        << ""
                                        << "None";
    }
    void PictureLineFindsItsFile() {
        QFETCH(QString, value);
        QFETCH(QString, present);
        QFETCH(QString, expected);
        TestHome home(false);
        ScriptedPrompter prompter;
        if (!present.isEmpty())
            Put(home.File(present), "picture");
        QStringList lines = EighteenLines();
        lines[4] = QString(value).replace(QStringLiteral("@"), home.Path());
        clsBVerse verse;
        verse.OptionsFilename = home.File(QStringLiteral("look.bvd"));
        Put(verse.OptionsFilename, OptionsLines(lines));
        QVERIFY(verse.LoadOptions());
        QCOMPARE(verse.Options.BackgroundImageFileName,
                 expected == QLatin1String("None") ? expected : home.File(expected));
    }

    void SaveOptionsWritesTwentyLines() {
        TestHome home;
        ScriptedPrompter prompter;
        clsBVerse verse;
        VerseOptions& o = verse.Options;
        o.BackgroundColor = 0;
        o.TextColor = -1;
        o.ShadeColor = 255;
        o.BackgroundImageFileName = QStringLiteral("None");
        o.LinesPerPage = 4;
        o.FontName = QStringLiteral("Liberation Serif, Bold");
        o.FontSize = 36;
        o.Shading = QStringLiteral("BothLeftMedMin");
        o.GradientType = QStringLiteral("Hor");
        o.GradientColorText.clear(); // never set: written as 0
        o.VerticalCentered = QStringLiteral("True");
        o.HorizontalCentering = QStringLiteral("Right");
        o.OutlineColor = 16711680;
        QVERIFY(verse.SaveOptions());
        const QStringList lines =
            QString::fromUtf8(Bytes(verse.OptionsFilename)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 21); // 20 lines, each ended (as every settings file)
        QCOMPARE(lines[0], QStringLiteral("False"));
        QCOMPARE(lines[1], QStringLiteral(" 0"));
        QCOMPARE(lines[2], QStringLiteral("-1"));
        QCOMPARE(lines[6], QStringLiteral("Liberation Serif, Bold"));
        QCOMPARE(lines[14], QStringLiteral(" 0"));
        QCOMPARE(lines[18], QStringLiteral("Right"));
        QCOMPARE(lines[19], QStringLiteral(" 16711680"));

        o.SetGradientColor(8421504);
        QVERIFY(verse.SaveOptions());
        QCOMPARE(QString::fromUtf8(Bytes(verse.OptionsFilename)).split(QLatin1Char('\n'))[14],
                 QStringLiteral(" 8421504"));

        clsBVerse again;
        QVERIFY(again.LoadOptions());
        QVERIFY(again.Options == verse.Options);
    }

    void FailedOptionsSaveKeepsTheOldFile() {
        TestHome home;
        ScriptedPrompter prompter;
        prompter.AnswerMsgBox(vbOK);
        clsBVerse verse;
        verse.OptionsFilename = home.File(QStringLiteral("no such folder/look.bvd"));
        QVERIFY(!verse.SaveOptions());
        QCOMPARE(prompter.Titles(),
                 QStringList{QStringLiteral("Error saving Bible verse display options!")});
    }

    void ShippedDefaultsLoad() {
        TestHome home;
        ScriptedPrompter prompter;
        clsBVerse::ReleaseInstance();
        clsBVerse& verse = clsBVerse::Instance();
        QCOMPARE(verse.OptionsFilename, ProgramFolder::File(QStringLiteral("Bverse.dat")));
        QCOMPARE(verse.Options.BackgroundImageFileName,
                 ProgramFolder::File(QStringLiteral("background.jpg")));
        QVERIFY(!verse.Options.FontName.isEmpty());
        QVERIFY(verse.Options.LinesPerPage > 0);
        const VerseLook look = verse.CurrentVerseLook();
        QCOMPARE(look.FontName, verse.Options.FontName);
        QCOMPARE(look.TextColor, verse.Options.TextColor);
        QCOMPARE(look.Shading.Word(), verse.Options.Shading);
        QCOMPARE(look.VerticalCentered.Word(), verse.Options.VerticalCentered);
        clsBVerse::ReleaseInstance();
        QVERIFY(prompter.Questions().empty());
    }
};

QTEST_GUILESS_MAIN(TestVerseFiles)
#include "tst_versefiles.moc"
