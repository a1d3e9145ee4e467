#include "core/Help.h"
#include "platform/HtmlNesting.h"
#include "tests/support/TestHome.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

// The help a user reaches from the windows: every page a window opens is
// there, every what's-this number a control carries has its text, and no
// page still promises what the program already does.
namespace {
const QString Source = QStringLiteral(CANTICORAMA_SOURCE_DIR);

QString HelpSeed(const QString& name) {
    return Source + QStringLiteral("/resources/seed/help/") + name;
}

// The program's own sources: the libraries, the programs, their forms.
QStringList ProgramSources() {
    QStringList files;
    for (const char* folder :
         {"app", "core", "console", "editor", "media", "platform", "projector", "queue", "settings",
          "setups", "songs", "usage", "utilities", "verses"}) {
        QDirIterator it(Source + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages the sources name, each of which a window opens.
QSet<QString> PagesTheProgramOpens() {
    static const QRegularExpression page(QStringLiteral("\"([^\"/\\\\]+\\.html)\""));
    QSet<QString> named;
    for (const QString& file : ProgramSources())
        for (const auto& match : page.globalMatch(Read(file)))
            named.insert(match.captured(1));
    return named;
}
} // namespace

class tst_HelpPages : public QObject {
    Q_OBJECT
private slots:
    // No page of the program's own help is refused as nested too deep.
    void everyPageIsNestedWithinTheBounds() {
        QDirIterator it(Source + QStringLiteral("/resources/seed/help"), {QStringLiteral("*.html")},
                        QDir::Files);
        int pages = 0;
        while (it.hasNext()) {
            QFile page(it.next());
            QVERIFY(page.open(QIODevice::ReadOnly));
            const HtmlNesting::Depths depths = HtmlNesting::Depth(page.readAll());
            QVERIFY2(!HtmlNesting::TooDeep(depths),
                     qPrintable(QStringLiteral("%1: %2 tables, %3 in all")
                                    .arg(page.fileName())
                                    .arg(depths.tables)
                                    .arg(depths.all)));
            ++pages;
        }
        QVERIFY(pages > 20);
    }

    void everyPageAWindowOpensExists() {
        const QSet<QString> named = PagesTheProgramOpens();
        QVERIFY(named.size() > 20);
        for (const QString& name : named)
            QVERIFY2(QFile::exists(HelpSeed(name)), qPrintable(name));
    }

    // A page opened from a window explains that window: its controls, its
    // keys and how to do something with it, which a sentence cannot.
    void everyPageAWindowOpensExplainsItsWindow() {
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        QSet<QString> named = PagesTheProgramOpens();
        named.insert(QStringLiteral("index.html"));
        for (const QString& name : named) {
            const QString text = Read(HelpSeed(name)).replace(tag, QStringLiteral(" "));
            const qsizetype words = text.split(blanks, Qt::SkipEmptyParts).size();
            QVERIFY2(words >= 150,
                     qPrintable(name + QStringLiteral(": ") + QString::number(words)));
        }
    }

    void everyLinkOfThePagesLeadsToAPage() {
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
        QDirIterator it(Source + QStringLiteral("/resources/seed/help"), {"*.html"}, QDir::Files);
        while (it.hasNext()) {
            const QString page = it.next();
            for (const auto& match : link.globalMatch(Read(page))) {
                const QString target = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
                QVERIFY2(QFile::exists(HelpSeed(target)),
                         qPrintable(page + QStringLiteral(" -> ") + target));
            }
        }
    }

    // A page that says a part of the program is yet to come sends the user
    // looking for what is there.
    void noPagePromisesWhatIsBuilt() {
        QDirIterator it(Source + QStringLiteral("/resources/seed/help"), {"*.html"}, QDir::Files);
        while (it.hasNext()) {
            const QString page = it.next();
            const QString text = Read(page);
            for (const char* promise : {"still to come", "not built yet", "not yet built"})
                QVERIFY2(!text.contains(QLatin1String(promise), Qt::CaseInsensitive),
                         qPrintable(page + QStringLiteral(": ") + QLatin1String(promise)));
        }
    }

    // Every number a control carries, in its form or set by its window,
    // selects a text of WhatsThis.txt as the program reads it.
    void everyWhatsThisNumberHasItsText() {
        TestHome home;
        static const QRegularExpression inForm(
            QStringLiteral("name=\"WhatsThisHelpID\"[^>]*>\\s*<number>(\\d+)</number>"));
        static const QRegularExpression inCode(QStringLiteral("\"WhatsThisHelpID\",([^;]*)\\);"));
        static const QRegularExpression number(QStringLiteral("\\b(\\d+)\\b"));
        QSet<int> numbers;
        for (const QString& file : ProgramSources()) {
            const QString text = Read(file);
            for (const auto& match : inForm.globalMatch(text))
                numbers.insert(match.captured(1).toInt());
            for (const auto& match : inCode.globalMatch(text))
                for (const auto& n : number.globalMatch(match.captured(1)))
                    numbers.insert(n.captured(1).toInt());
        }
        QVERIFY(numbers.contains(1) && numbers.contains(1510) && numbers.contains(1520));
        for (int n : numbers)
            QVERIFY2(!WhatsThisText(n).isEmpty(), qPrintable(QString::number(n)));
    }
};

QTEST_MAIN(tst_HelpPages)
#include "tst_helppages.moc"
