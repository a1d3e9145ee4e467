// A Bible version file: any bytes, taken as the version database, give a
// passage or a message from Select and a list or a message from the search,
// and never a crash or a hang. The chapter files are the sample's shape for
// the first three books.
#include "tests/fuzz/FuzzHome.h"
#include "verses/BibleSearch.h"
#include "verses/BibleVersions.h"
#include "verses/PassageSelect.h"
#include "verses/VerseMeasurer.h"
#include "verses/clsBVerse.h"

#include <QDir>

namespace {

class CharacterMeasurer : public VerseMeasurer {
public:
    void SetFont(const QFont&) override {}
    int ScaleWidth() const override { return 800; }
    int TextWidth(const QString& text) const override { return 10 * int(text.size()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CharacterMeasurer measurer;
    static const QString folder = [] {
        const QString f = FuzzHome::Instance().File(QStringLiteral("Bible versions"));
        QDir().mkpath(f + QStringLiteral("/Books"));
        FuzzHome::Write(f + QStringLiteral("/Books/Genesis.txt"), "1\n31\n2\n25\n");
        FuzzHome::Write(f + QStringLiteral("/Books/Exodus.txt"), "1\n22\n");
        return f;
    }();
    VerseMeasurer::Set(&measurer);
    const QString path = folder + QStringLiteral("/Fuzzed");
    FuzzHome::Write(path, FuzzHome::Bytes(data, size));

    clsBVerse verse;
    PassageSelect::Request r;
    r.versionPath = path;
    r.versionsFolder = folder;
    r.fromBook = r.toBook = QStringLiteral("Exodus");
    r.fromChapter = r.toChapter = QStringLiteral("1");
    r.fromVerse = QStringLiteral(" 1");
    r.toVerse = QStringLiteral(" 3");
    r.includeVerseNumbers = true;
    QString text, error;
    const bool selected = PassageSelect::Run(r, verse, &text, &error);
    FuzzHome::Require(selected == error.isEmpty(), "a passage or a message");
    if (selected)
        FuzzHome::Require(text.startsWith(QLatin1String("Exodus 1:1-3")),
                          "the passage starts with its reference");

    QStringList lines;
    error.clear();
    const bool searched = BibleSearch::Run(path, QStringLiteral("e"), &lines, &error);
    FuzzHome::Require(searched == error.isEmpty(), "a list or a message");
    VerseMeasurer::Set(nullptr);
    return 0;
}
