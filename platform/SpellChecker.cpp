/*
 * Checks words against a hunspell dictionary joined with the user's own list. Load picks the
 * dictionary files and reads the custom words, LoadSpeller builds the Hunspell object from both,
 * and EnsureLoaded decides whether a load is due. AddWord and RemoveWord write the custom file
 * first and change the lists in memory only once that has worked. Words cuts a line into the
 * ranges whose text a caller then gives to IsCorrect.
 */
#include "platform/SpellChecker.h"

#include "platform/CustomDictionary.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFileReader.h"
#include "platform/TextFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

namespace {
bool isApostrophe(QChar c) {
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}
// Digits count here so that a run such as "mp3" stays whole and can be left out whole. Marks count
// so that a letter written with a separate combining accent does not split its word.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}
} // namespace

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

QStringList SpellChecker::DefaultFolders() {
    // Debian's hunspell dictionaries, and the older myspell place that a few
    // language packages still use.
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts")};
}

bool SpellChecker::Load(const QString& language, const QString& customPath,
                        const QStringList& folders) {
    // Both flags are set before Changed goes out: a listener that calls EnsureLoaded from there
    // gets its answer at once and starts no second load.
    m_tried = true;
    m_followsProgramFolder = false;
    m_speller.reset();
    m_customPath = customPath;
    m_customWords.clear();
    m_affPath.clear();
    m_dicPath.clear();

    QStringList wanted{language};
    if (language != QLatin1String(FallbackLanguage))
        wanted << QString::fromLatin1(FallbackLanguage);
    // Set before the search, so that DictionaryName() has a name to give when no folder holds a
    // dictionary.
    m_dictionaryName = QString::fromLatin1(FallbackLanguage) + QStringLiteral(".dic");
    for (const QString& name : wanted) {
        if (name.isEmpty())
            continue;
        // Folders are the inner loop, so the wanted language in the last folder wins over en_US in
        // the first. Both files must lie in the same folder.
        for (const QString& folder : folders) {
            const QString aff = QDir(folder).filePath(name + QStringLiteral(".aff"));
            const QString dic = QDir(folder).filePath(name + QStringLiteral(".dic"));
            if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile()) {
                m_affPath = aff;
                m_dicPath = dic;
                m_dictionaryName = name + QStringLiteral(".dic");
                break;
            }
        }
        if (!m_dicPath.isEmpty())
            break;
    }

    // A custom file that cannot be read leaves the list empty, and the dictionary is loaded all
    // the same.
    if (const auto custom = RegularFileReader::Read(customPath, CustomDictionary::MaxFileBytes))
        m_customWords = CustomDictionary::Parse(*custom);

    const bool loaded = LoadSpeller();
    // Sent after a failed load too, since marks made with the earlier dictionary no longer hold.
    emit Changed();
    return loaded;
}

bool SpellChecker::LoadSpeller() {
    m_speller.reset();
    if (m_dicPath.isEmpty())
        return false;
    m_speller = std::make_unique<Hunspell>(QFile::encodeName(m_affPath).constData(),
                                           QFile::encodeName(m_dicPath).constData());
    // The encoding has to be known before the custom words are added, because Encode goes by
    // m_utf8.
    const std::string& encoding = m_speller->get_dict_encoding();
    m_utf8 =
        QString::fromStdString(encoding).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    for (const QString& word : std::as_const(m_customWords))
        m_speller->add(Encode(word));
    return true;
}

bool SpellChecker::EnsureLoaded() {
    // A checker loaded with paths of its own keeps them.
    if (m_tried && !m_followsProgramFolder)
        return Loaded();
    const QString custom = ProgramFolder::File(QString::fromLatin1(CustomDictionary::FileName));
    // The custom path also records which program folder the last load was for. While it stays the
    // same there is no new load, even if the last one found no dictionary.
    if (m_tried && custom == m_customPath)
        return Loaded();
    const bool loaded = Load(QLocale::system().name(), custom);
    // Has to follow Load, which clears the flag; otherwise a later change of the program folder
    // would go unnoticed.
    m_followsProgramFolder = true;
    return loaded;
}

std::string SpellChecker::Encode(const QString& word) const {
    // Dictionaries other than UTF-8 ones are in an ISO 8859 code page; a
    // word with letters outside it cannot be in the dictionary anyway.
    return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
}

QString SpellChecker::DecodeWord(const std::string& word) const {
    return m_utf8 ? QString::fromStdString(word) : QString::fromLatin1(word);
}

bool SpellChecker::IsCorrect(const QString& word) const {
    if (!m_speller || word.isEmpty())
        return true;
    return m_speller->spell(Encode(word));
}

QStringList SpellChecker::Suggest(const QString& word) const {
    QStringList result;
    if (!m_speller || word.isEmpty())
        return result;
    for (const std::string& s : m_speller->suggest(Encode(word)))
        result << DecodeWord(s);
    return result;
}

// A word that cannot be stored or is already listed returns true with nothing written and no
// Changed sent. The longer list is built as a copy, so a failed write leaves m_customWords
// matching the file.
bool SpellChecker::AddWord(const QString& word, QString* error) {
    if (!CustomDictionary::IsStorableWord(word) || m_customWords.contains(word))
        return true;
    QStringList words = m_customWords;
    words << word;
    if (!TextFileWriter::WriteAtomically(m_customPath, CustomDictionary::Format(words), error))
        return false;
    m_customWords = words;
    if (m_speller)
        m_speller->add(Encode(word));
    emit Changed();
    return true;
}

bool SpellChecker::RemoveWord(const QString& word, QString* error) {
    if (!m_customWords.contains(word))
        return true;
    QStringList words = m_customWords;
    words.removeAll(word);
    if (!TextFileWriter::WriteAtomically(m_customPath, CustomDictionary::Format(words), error))
        return false;
    // Has to come before LoadSpeller, which adds every word of this list to the new Hunspell
    // object: the other way round, the removed word would still be accepted.
    m_customWords = words;
    // hunspell's own remove marks the word forbidden, which would also
    // forbid a word its dictionary knows: start from the dictionary again.
    LoadSpeller();
    emit Changed();
    return true;
}

// For "don't use mp3 'now'" the ranges (start, length) are (0, 5), (6, 3) and (15, 3): "mp3" is
// dropped whole for its digit, and the quotes around "now" stay outside.
QList<SpellWord> SpellChecker::Words(const QString& line) {
    QList<SpellWord> words;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isWordChar(line[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool digits = false;
        while (i < n) {
            if (isWordChar(line[i])) {
                digits = digits || line[i].isDigit();
                ++i;
            } else if (isApostrophe(line[i]) && i + 1 < n && isWordChar(line[i + 1])) {
                // Steps over the apostrophe alone; the next turn takes the word character after
                // it. An apostrophe with no word character behind it, such as a closing quote,
                // ends the word.
                ++i;
            } else {
                break;
            }
        }
        if (!digits)
            words.append({start, i - start});
    }
    return words;
}
