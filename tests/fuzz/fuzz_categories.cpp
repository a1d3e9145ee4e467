// The category file through clsCategories::LoadCategories.
#include "songs/clsCategories.h"
#include "tests/fuzz/FuzzHome.h"

namespace {

// Whether the category file holds the text as it stands. The file is read
// item by item as it always was, and written a name a line: a comma or a line
// end splits a name, blanks at its ends are dropped, a leading quote starts a
// quoted item, and a byte order mark at the start is the file's, not the
// name's. A quoted item in a foreign file can hold what a saved one cannot,
// and that is lost by design.
bool Storable(const QString& text, bool first) {
    if (text.isEmpty())
        return true;
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    return !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('\r')) &&
           !text.contains(QLatin1Char('\n')) && !blank(text.front()) && !blank(text.back()) &&
           text.front() != QLatin1Char('"') && !(first && text.front() == QChar(0xFEFF));
}

QStringList Texts(clsCategories& categories) {
    QStringList texts;
    for (int i = 0; i < clsCategories::CategoryLines; ++i) {
        categories.SetCategoryIndex(i);
        texts << categories.Category();
    }
    return texts;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzHome::Instance().File(QStringLiteral("Fuzzed.cat"));
    FuzzHome::Write(path, FuzzHome::Bytes(data, size));
    clsCategories first;
    first.SetFileName(path);
    if (!first.LoadCategories())
        return 0;
    first.Entries();
    const QStringList loaded = Texts(first);
    for (int i = 0; i < loaded.size(); ++i)
        if (!Storable(loaded[i], i == 0))
            return 0;
    QString error;
    FuzzHome::Require(first.SaveCategories(&error), "loaded categories save");
    clsCategories second;
    second.SetFileName(path);
    FuzzHome::Require(second.LoadCategories(), "saved categories load");
    FuzzHome::Require(Texts(second) == loaded, "categories load back as saved");
    return 0;
}
