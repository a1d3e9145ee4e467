#include "platform/ItemFileReader.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextCodec.h"
#include "platform/TextFileWriter.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

class TextFilesTest : public QObject {
    Q_OBJECT
private slots:
    void settingsValues_data();
    void settingsValues();
    void settingsNumbers_data();
    void settingsNumbers();
    void settingsLineEndsAndPastEnd();
    void itemReader_data();
    void itemReader();
    void encodings();
    void writerRoundTrip();
    void quotedTextsKeepTheirQuotes_data();
    void quotedTextsKeepTheirQuotes();
    void byteOrderMarks_data();
    void byteOrderMarks();
    void saveIntoFolderThatIsAFile();
    void failedSaveKeepsOldFile();
};

void TextFilesTest::settingsValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("boolean");
    QTest::newRow("plain") << QByteArray("Arial") << "Arial" << false;
    QTest::newRow("leading blanks") << QByteArray("   Arial") << "Arial" << false;
    QTest::newRow("quoted") << QByteArray("\"Arial\"") << "Arial" << false;
    QTest::newRow("comma survives") << QByteArray("12,345") << "12,345" << false;
    QTest::newRow("quoted comma") << QByteArray("\"C:\\a,b\\x.jpg\"") << "C:\\a,b\\x.jpg" << false;
    QTest::newRow("one pair only") << QByteArray("\"\"x\"\"") << "\"x\"" << false;
    QTest::newRow("True") << QByteArray("True") << "True" << true;
    QTest::newRow("true is not True") << QByteArray("true") << "true" << false;
    QTest::newRow("-1 is not True") << QByteArray("-1") << "-1" << false;
    QTest::newRow("lone quote") << QByteArray("\"") << "\"" << false;
}

void TextFilesTest::settingsValues() {
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QFETCH(bool, boolean);
    SettingsFileReader a(line + "\r\n");
    QCOMPARE(a.ReadText(), text);
    SettingsFileReader b(line + "\n");
    QCOMPARE(b.ReadBool(), boolean);
}

void TextFilesTest::settingsNumbers_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("number");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("leading blank") << " 12" << 12.0 << qint64(12);
    QTest::newRow("negative") << "-12" << -12.0 << qint64(-12);
    QTest::newRow("no number") << "abc" << 0.0 << qint64(0);
    QTest::newRow("empty") << "" << 0.0 << qint64(0);
    QTest::newRow("digits then text") << "12abc" << 12.0 << qint64(12);
    QTest::newRow("half to even down") << "2.5" << 2.5 << qint64(2);
    QTest::newRow("half to even up") << "3.5" << 3.5 << qint64(4);
    QTest::newRow("negative half") << "-2.5" << -2.5 << qint64(-2);
    QTest::newRow("exponent") << "1.5E2" << 150.0 << qint64(150);
    QTest::newRow("comma cuts") << "12,5" << 12.0 << qint64(12);
}

void TextFilesTest::settingsNumbers() {
    QFETCH(QString, value);
    QFETCH(double, number);
    QFETCH(qint64, rounded);
    QCOMPARE(SettingsFileReader::NumberAtStart(value), number);
    SettingsFileReader r(value.toUtf8() + "\n");
    qint64 out = -999;
    QVERIFY(r.ReadInteger(&out, -32768, 32767));
    QCOMPARE(out, rounded);
}

void TextFilesTest::settingsLineEndsAndPastEnd() {
    SettingsFileReader r(QByteArray("a\r\nb\nc\rd"));
    QCOMPARE(r.LineCount(), 4);
    QStringList got;
    while (!r.AtEnd())
        got << r.ReadText();
    QCOMPARE(got, (QStringList{"a", "b", "c", "d"}));
    QVERIFY(!r.ReadPastEnd());
    QCOMPARE(r.ReadText(), QString());
    QVERIFY(r.ReadPastEnd());

    SettingsFileReader big(QByteArray("70000\n"));
    qint64 out = 5;
    QVERIFY(!big.ReadInteger(&out, -32768, 32767));
    QCOMPARE(out, qint64(5));

    SettingsFileReader missing;
    QVERIFY(!missing.Open(QStringLiteral("/nonexistent/Genopts.dat")));
    QVERIFY(!missing.ErrorString().isEmpty());
}

void TextFilesTest::itemReader_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("comma splits") << QByteArray("12,345\n") << QStringList{"12", "345"};
    QTest::newRow("quotes keep comma") << QByteArray("\"x, y\",z\n") << QStringList{"x, y", "z"};
    QTest::newRow("leading blanks") << QByteArray("  a,  b\n") << QStringList{"a", "b"};
    QTest::newRow("empty line is an item") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
    QTest::newRow("bare LF and CR") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
    QTest::newRow("unclosed quote") << QByteArray("\"abc") << QStringList{"abc"};
}

void TextFilesTest::itemReader() {
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, items);
    ItemFileReader r(contents);
    QStringList got;
    for (int i = 0; i < items.size(); ++i)
        got << r.ReadItem();
    QCOMPARE(got, items);
    QVERIFY(r.AtEnd());
    r.ReadItem();
    QVERIFY(r.ReadPastEnd());
}

void TextFilesTest::encodings() {
    // "Café" and a curly quote, in UTF-8 and in Windows-1252.
    SettingsFileReader utf8(QByteArray("Caf\xC3\xA9 \xE2\x80\x99\n"));
    QCOMPARE(utf8.ReadText(), QString::fromUtf8("Café ’"));
    SettingsFileReader cp1252(QByteArray("Caf\xE9 \x92\n"));
    QCOMPARE(cp1252.ReadText(), QString::fromUtf8("Café ’"));
    ItemFileReader items(QByteArray("\x93Hi\x94,\x80\n"));
    QCOMPARE(items.ReadItem(), QString::fromUtf8("“Hi”"));
    QCOMPARE(items.ReadItem(), QString::fromUtf8("€"));
}

void TextFilesTest::writerRoundTrip() {
    TextFileWriter w;
    w.WriteText(QStringLiteral("Liberation Sans, bold"));
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteNumber(12);
    w.WriteNumber(-12);
    w.WriteNumber(0);
    w.WriteText(QString::fromUtf8("Café"));
    QCOMPARE(w.LineCount(), 7);
    QCOMPARE(w.Bytes(),
             QByteArray("Liberation Sans, bold\nTrue\nFalse\n 12\n-12\n 0\nCaf\xC3\xA9\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Genopts.dat"));
    QString error;
    QVERIFY2(w.Save(path, &error), qPrintable(error));
    SettingsFileReader r;
    QVERIFY(r.Open(path));
    QCOMPARE(r.ReadText(), QStringLiteral("Liberation Sans, bold"));
    QVERIFY(r.ReadBool());
    QVERIFY(!r.ReadBool());
    QCOMPARE(r.ReadNumber(), 12.0);
    QCOMPARE(r.ReadNumber(), -12.0);
}

void TextFilesTest::quotedTextsKeepTheirQuotes_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("in quotes") << "\"PWR\"" << QByteArray("\"\"PWR\"\"");
    QTest::newRow("two quotes") << "\"\"" << QByteArray("\"\"\"\"");
    QTest::newRow("seven quotes") << "\"\"\"\"\"\"\"" << QByteArray("\"\"\"\"\"\"\"\"\"");
    QTest::newRow("blanks, then quotes") << " \"x\"" << QByteArray("\" \"x\"\"");
    QTest::newRow("lone quote") << "\"" << QByteArray("\"");
    QTest::newRow("quote at the start only") << "\"x" << QByteArray("\"x");
    QTest::newRow("quotes inside") << "a \"b\" c" << QByteArray("a \"b\" c");
}

void TextFilesTest::quotedTextsKeepTheirQuotes() {
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    TextFileWriter w;
    w.WriteText(value);
    QCOMPARE(w.Bytes(), line + "\n");
    SettingsFileReader r(w.Bytes());
    QCOMPARE(r.ReadText(), value);
}

void TextFilesTest::byteOrderMarks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QByteArray("x") << "x";
    QTest::newRow("one is the file's") << QByteArray("\xEF\xBB\xBFx") << "x";
    QTest::newRow("a second is the text's")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QString(QChar(0xFEFF)) + "x";
    QTest::newRow("inside the text") << QByteArray("x\xEF\xBB\xBF") << "x" + QString(QChar(0xFEFF));
}

void TextFilesTest::byteOrderMarks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextCodec::Decode(bytes), text);
}

void TextFilesTest::saveIntoFolderThatIsAFile() {
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    QVERIFY(TextFileWriter::WriteAtomically(notAFolder, "old"));
    QString error;
    QVERIFY(
        !TextFileWriter::WriteAtomically(notAFolder + QStringLiteral("/Misc.dat"), "x", &error));
    QVERIFY(!error.isEmpty());
    QFile f(notAFolder);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

void TextFilesTest::failedSaveKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Proopts.dat"));
    const QByteArray old = "the old settings\n";
    QVERIFY(TextFileWriter::WriteAtomically(path, old));

    // A file size limit stops the write half way, whoever runs the test.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved_ok = TextFileWriter::WriteAtomically(path, QByteArray(64 * 1024, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!saved_ok);
    QVERIFY(!error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Proopts.dat")});
}

QTEST_GUILESS_MAIN(TextFilesTest)
#include "tst_textfiles.moc"
