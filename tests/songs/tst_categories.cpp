/*
 * Checks the category list: 72 names kept in a text file with one name per line, and a current
 * index through which names are read and set. Most tests fill an object, save or load it by way of
 * a file in a temporary folder, and compare names through the text() helper. They fix what a load
 * does when the file is short, missing or holds a comma, and when listeners are told. The last
 * tests cover the static helpers, including the one that turns an operator's answer into a name.
 */
#include "songs/clsCategories.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {
// Builds the contents of a category file: lines(2) gives "Cat0" and "Cat1", each ended by CR LF.
// The number equals the slot a line should land in, so a shifted load shows at once.
QByteArray lines(int count, const char* prefix = "Cat") {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The file is flushed and closed when f goes out of scope, so a load right after this sees all of
// it. A failed QVERIFY leaves only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Moves the current index of c and leaves it there, so a caller that sets a name afterwards must
// choose its index again.
QString text(clsCategories& c, int index) {
    c.SetCategoryIndex(index);
    return c.Category();
}
} // namespace

class CategoriesTest : public QObject {
    Q_OBJECT
private slots:
    void saveAndLoadRoundTrip();
    void shortFileKeepsTheRest();
    void missingFileChangesNothing();
    void commaSplitsAName();
    void listenersHearOnlyWholeLoads();
    void indexRange();
    void categoryText();
    void nameFromAnswer_data();
    void nameFromAnswer();

private:
    // One folder serves all the tests, so each uses its own file names. It is deleted along with
    // the test object.
    QTemporaryDir m_dir;
};

void CategoriesTest::saveAndLoadRoundTrip() {
    clsCategories c;
    QCOMPARE(c.CategoryCount(), 12);
    for (int i = 0; i < 72; ++i) {
        c.SetCategoryIndex(i);
        // Names slots 0, 6, 12 and so on up to 66, twelve in all, and gives the others the "Not
        // defined" text, so both kinds go through the file.
        c.SetCategory(i % 6 == 0 ? QStringLiteral("Praise %1").arg(i)
                                 : clsCategories::NotDefined());
    }
    // Index 72 is one past the saved slots. It can be set and read in memory, but it is not
    // written, so the file has exactly 72 lines and the loaded object has an empty text there.
    c.SetCategoryIndex(72);
    c.SetCategory(QStringLiteral("memory only"));
    const QString path = m_dir.filePath(QStringLiteral("round.cat"));
    c.SetFileName(path);
    QVERIFY(c.SaveCategories());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.count("\r\n"), 72);
    QVERIFY(bytes.startsWith("Praise 0\r\nNot defined\r\n"));
    QVERIFY(!bytes.contains("memory only"));

    clsCategories loaded;
    loaded.SetFileName(path);
    QVERIFY(loaded.LoadCategories());
    for (int i = 0; i < 72; ++i)
        QCOMPARE(text(loaded, i), text(c, i));
    QCOMPARE(text(loaded, 72), QString());
}

// With 71 of the 72 lines present the load reports failure, yet the names it did read stay in
// place. A false result therefore does not mean that the object is unchanged.
void CategoriesTest::shortFileKeepsTheRest() {
    const QString path = m_dir.filePath(QStringLiteral("short.cat"));
    writeFile(path, lines(71, "New"));
    clsCategories c;
    for (int i = 0; i < 72; ++i) {
        c.SetCategoryIndex(i);
        c.SetCategory(QStringLiteral("Old%1").arg(i));
    }
    c.SetFileName(path);
    QVERIFY(!c.LoadCategories());
    QCOMPARE(text(c, 0), QStringLiteral("New0"));
    QCOMPARE(text(c, 70), QStringLiteral("New70"));
    QCOMPARE(text(c, 71), QStringLiteral("Old71"));
}

// Unlike a short file, a file that cannot be opened leaves the names as they were.
void CategoriesTest::missingFileChangesNothing() {
    clsCategories c;
    c.SetCategoryIndex(5);
    c.SetCategory(QStringLiteral("kept"));
    c.SetFileName(m_dir.filePath(QStringLiteral("missing.cat")));
    QVERIFY(!c.LoadCategories());
    QCOMPARE(text(c, 5), QStringLiteral("kept"));
    // Saving into a folder that does not exist fails and says why.
    c.SetFileName(m_dir.filePath(QStringLiteral("no/such/folder/x.cat")));
    QString error;
    QVERIFY(!c.SaveCategories(&error));
    QVERIFY(!error.isEmpty());
}

// Names are written without quoting and a comma separates items on reading, so one name comes back
// as two. Slot 0 gets "Praise", slot 1 gets "Fast" without its leading blank, and each later name
// moves up one: T1 lands in slot 2, T70 in slot 71, and T71 is dropped.
void CategoriesTest::commaSplitsAName() {
    clsCategories c;
    for (int i = 0; i < 72; ++i) {
        c.SetCategoryIndex(i);
        c.SetCategory(QStringLiteral("T%1").arg(i));
    }
    c.SetCategoryIndex(0);
    c.SetCategory(QStringLiteral("Praise, Fast"));
    c.SetFileName(m_dir.filePath(QStringLiteral("comma.cat")));
    QVERIFY(c.SaveCategories());
    clsCategories loaded;
    loaded.SetFileName(c.FileName());
    QVERIFY(loaded.LoadCategories());
    QCOMPARE(text(loaded, 0), QStringLiteral("Praise"));
    QCOMPARE(text(loaded, 1), QStringLiteral("Fast"));
    QCOMPARE(text(loaded, 2), QStringLiteral("T1"));
    QCOMPARE(text(loaded, 71), QStringLiteral("T70"));
}

void CategoriesTest::listenersHearOnlyWholeLoads() {
    const QString whole = m_dir.filePath(QStringLiteral("whole.cat"));
    const QString part = m_dir.filePath(QStringLiteral("part.cat"));
    writeFile(whole, lines(72));
    writeFile(part, lines(40));
    clsCategories c;
    QStringList heard;
    // The listener works on a copy so that moving the index does not disturb the object that is
    // loading. It reads slot 71, the last one, which shows that it is called after the whole file
    // is in.
    const int id = c.AddListener([&heard](const clsCategories& cats) {
        clsCategories copy = cats;
        copy.SetCategoryIndex(71);
        heard << copy.Category();
        return true;
    });
    c.SetFileName(part);
    // A file of 40 lines fails to load, and the listener must not hear of it. That is why the list
    // below holds one entry after two loads.
    QVERIFY(!c.LoadCategories());
    c.SetFileName(whole);
    QVERIFY(c.LoadCategories());
    QCOMPARE(heard, QStringList{QStringLiteral("Cat71")});
    // A listener that fails its update makes the load fail.
    const int failing = c.AddListener([](const clsCategories&) { return false; });
    QVERIFY(!c.LoadCategories());
    c.RemoveListener(failing);
    c.RemoveListener(id);
    QVERIFY(c.LoadCategories());
    // The first entry came from the whole load and the second from the load that the failing
    // listener spoiled, so the other listener is still told in that case. The final load adds
    // nothing, because both listeners were removed before it.
    QCOMPARE(heard.size(), 2);
}

// Setting an index accepts any value, even -1, and keeps it. The range is checked when a name is
// read or set, so the exception comes from there. Index 73 is the first one too high.
void CategoriesTest::indexRange() {
    clsCategories c;
    c.SetCategoryIndex(73);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Category());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.SetCategory(QStringLiteral("x")));
    c.SetCategoryIndex(-1);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, c.Category());
    QCOMPARE(c.CategoryIndex(), -1);
}

// A single name is returned as it is, while a pair gets a leading blank and " : " between the
// names. The category file sits beside the song database and differs only in its extension.
void CategoriesTest::categoryText() {
    QCOMPARE(clsCategories::CategoryText(QStringLiteral("Praise")), QStringLiteral("Praise"));
    QCOMPARE(clsCategories::CategoryText(QStringLiteral("Praise"), QStringLiteral("Fast")),
             QStringLiteral(" Praise : Fast"));
    QCOMPARE(clsCategories::CategoryFileOf(QStringLiteral("/home/u/data/Songs.mdb")),
             QStringLiteral("/home/u/data/Songs.cat"));
}

// Covers the three outcomes: nothing entered, a usable name, and a refusal. The name stays empty
// for the first and the last.
void CategoriesTest::nameFromAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("naming");
    QTest::addColumn<QString>("name");
    using N = clsCategories::Naming;
    QTest::newRow("cancel or nothing") << QString() << int(N::Empty) << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ") << int(N::Empty) << QString();
    QTest::newRow("plain") << QStringLiteral("Hymns") << int(N::Named) << QStringLiteral("Hymns");
    QTest::newRow("leading blanks dropped, inner and trailing kept")
        << QStringLiteral("  Easter  songs ") << int(N::Named) << QStringLiteral("Easter  songs ");
    QTest::newRow("a tab is text")
        << QStringLiteral("\tHymns") << int(N::Named) << QStringLiteral("\tHymns");
    // The whole answer is compared without regard to case and comes back in the fixed spelling
    // "Not defined", the text that marks an unused slot.
    QTest::newRow("NOT DEFINED clears")
        << QStringLiteral("NOT DEFINED") << int(N::Named) << QStringLiteral("Not defined");
    QTest::newRow("nOt DeFiNeD after blanks")
        << QStringLiteral("  nOt DeFiNeD") << int(N::Named) << QStringLiteral("Not defined");
    QTest::newRow("not defined with more is a name")
        << QStringLiteral("not defined yet") << int(N::Named) << QStringLiteral("not defined yet");
    // A comma would split the name when the file is read back, as commaSplitsAName shows.
    QTest::newRow("comma") << QStringLiteral("Faith, hope") << int(N::Refused) << QString();
    // The leading blank is dropped first, so the quote counts as the first character and the
    // answer is refused. A quote further in, as in the next row, is allowed.
    QTest::newRow("leading quote") << QStringLiteral(" \"Joy") << int(N::Refused) << QString();
    QTest::newRow("inner quote") << QStringLiteral("The \"Joy\" songs") << int(N::Named)
                                 << QStringLiteral("The \"Joy\" songs");
}

void CategoriesTest::nameFromAnswer() {
    QFETCH(QString, answer);
    QFETCH(int, naming);
    QFETCH(QString, name);
    QString result;
    QCOMPARE(int(clsCategories::NameFromAnswer(answer, &result)), naming);
    QCOMPARE(result, name);
}

// The guiless main creates a core application, so these tests run without a display.
QTEST_GUILESS_MAIN(CategoriesTest)
#include "tst_categories.moc"
