/*
 * Keeps a fixed table of category names, moves it between memory and the category file, and works
 * out the texts that songs and pickers use for it. LoadCategories fills the table and then tells
 * the listeners; Entries, MatchingEntry and FilterTakes must agree with the form CategoryText
 * gives an entry.
 */
#include "songs/clsCategories.h"

#include "core/PathsAndLines.h"
#include "platform/ItemFileReader.h"
#include "platform/TextFileWriter.h"

#include <stdexcept>

namespace {
// Blanks only: a tab is part of the text.
QString dropLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}
} // namespace

clsCategories& clsCategories::Instance() {
    static clsCategories categories;
    return categories;
}

QString clsCategories::Category() const {
    // CategoryLines itself is allowed, since the array has one text more than the file has lines.
    if (m_index < 0 || m_index > CategoryLines)
        throw std::out_of_range("category index out of range");
    return m_texts[std::size_t(m_index)];
}

void clsCategories::SetCategory(const QString& text) {
    if (m_index < 0 || m_index > CategoryLines)
        throw std::out_of_range("category index out of range");
    m_texts[std::size_t(m_index)] = text;
}

bool clsCategories::SaveCategories(QString* error) const {
    QByteArray bytes;
    for (int i = 0; i < CategoryLines; ++i)
        bytes += m_texts[std::size_t(i)].toUtf8() + "\r\n";
    return TextFileWriter::WriteAtomically(m_fileName, bytes, error);
}

bool clsCategories::LoadCategories() {
    ItemFileReader reader;
    if (!reader.Open(m_fileName, MaxFileBytes))
        return false;
    for (int i = 0; i < CategoryLines; ++i) {
        const QString item = reader.ReadItem();
        // Tested before the item is stored: if the file ends at i = 70, texts 0 to 69 are new and
        // 70 and 71 stay as they were.
        if (reader.ReadPastEnd())
            return false;
        m_texts[std::size_t(i)] = item;
    }
    bool ok = true;
    // A copy, so a listener may remove itself while being told.
    const auto listeners = m_listeners;
    // The call stands left of the &&, so a listener that returns false does not keep the later
    // ones from being told.
    for (const auto& [id, listener] : listeners)
        ok = listener(*this) && ok;
    return ok;
}

int clsCategories::AddListener(Listener listener) {
    // Numbers are not reused, so an old id cannot remove a later listener.
    const int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void clsCategories::RemoveListener(int id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

QString clsCategories::CategoryText(const QString& category, const QString& subCategory) {
    if (subCategory.isEmpty())
        return category;
    return QLatin1Char(' ') + category + QStringLiteral(" : ") + subCategory;
}

QString clsCategories::CategoryFileOf(const QString& songFilePath) {
    return StripExtension(songFilePath) + QStringLiteral(".cat");
}

QStringList clsCategories::Entries() const {
    QStringList entries;
    for (int k = 0; k < CategoryLines / 6; ++k) {
        // For k = 2 the name is text 12 and its sub-categories are texts 13 to 17. A free name
        // hides its sub-categories too.
        const QString name = m_texts[std::size_t(6 * k)];
        if (name == NotDefined())
            continue;
        entries << name;
        for (int i = 1; i <= 5; ++i) {
            const QString sub = m_texts[std::size_t(6 * k + i)];
            if (sub != NotDefined())
                entries << CategoryText(name, sub);
        }
    }
    return entries;
}

int clsCategories::MatchingEntry(const QStringList& entries, const QString& wanted) {
    const QString target = dropLeadingBlanks(wanted);
    if (target.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (dropLeadingBlanks(entries[i]) == target)
            return i;
    return -1;
}

clsCategories::Naming clsCategories::NameFromAnswer(const QString& answer, QString* name) {
    // Trailing blanks stay in the name. *name is written only for Named.
    QString text = dropLeadingBlanks(answer);
    if (text.isEmpty())
        return Naming::Empty;
    if (text.contains(QLatin1Char(',')) || text.startsWith(QLatin1Char('"')))
        return Naming::Refused;
    if (text.compare(NotDefined(), Qt::CaseInsensitive) == 0)
        text = NotDefined();
    *name = text;
    return Naming::Named;
}

bool clsCategories::FilterTakes(const QString& filter, const QString& categoryText) {
    if (filter == QLatin1String("All songs") || categoryText == filter)
        return true;
    // Texts without a colon were settled by the equality above.
    if (ContainsColon(filter) || !ContainsColon(categoryText))
        return false;
    // For " Hymns : Easter" the part before the colon trims to "Hymns", which the filter "Hymns"
    // takes and "Hymn" does not.
    return categoryText.left(categoryText.indexOf(QLatin1Char(':'))).trimmed() == filter;
}
