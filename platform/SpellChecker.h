#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

// One word of a line of text: where it starts and how long it is.
struct SpellWord {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The spelling dictionary every spell-checking box shares: the hunspell
// dictionary of the desktop's language (en_US when there is none for it)
// together with the user's own words, kept in one custom dictionary file.
// Adding or removing a word saves that file at once and tells every box
// (Changed), so all of them mark alike.
class SpellChecker : public QObject {
    Q_OBJECT
public:
    static constexpr const char* FallbackLanguage = "en_US";

    SpellChecker();
    ~SpellChecker() override;

    // Loads the dictionary for language (as "en_GB"; en_US when the folders
    // hold none for it) from the first folder that has it, and the user's
    // words from customPath. False when no dictionary could be loaded; the
    // checker then marks nothing.
    bool Load(const QString& language, const QString& customPath,
              const QStringList& folders = DefaultFolders());
    // Loads, once, the dictionary of the desktop's language and the custom
    // dictionary file of the program folder; again when the program folder
    // has changed since (each test has its own).
    bool EnsureLoaded();
    bool Loaded() const { return m_speller != nullptr; }
    // The file name of the dictionary loaded or, when none could be, of the
    // one looked for ("en_US.dic").
    QString DictionaryName() const { return m_dictionaryName; }
    QString CustomPath() const { return m_customPath; }
    QStringList CustomWords() const { return m_customWords; }

    bool IsCorrect(const QString& word) const;
    QStringList Suggest(const QString& word) const;
    // Both save the custom dictionary file atomically before the word
    // counts; false with *error set when the file could not be written, and
    // nothing changed then.
    bool AddWord(const QString& word, QString* error = nullptr);
    bool RemoveWord(const QString& word, QString* error = nullptr);

    // The words of a line of text that are checked: runs of letters with
    // apostrophes inside them (as "don't"); words that hold digits are left
    // alone.
    static QList<SpellWord> Words(const QString& line);
    static QStringList DefaultFolders();

signals:
    void Changed();

private:
    bool LoadSpeller();
    std::string Encode(const QString& word) const;
    QString DecodeWord(const std::string& word) const;

    std::unique_ptr<Hunspell> m_speller;
    bool m_utf8 = true;
    QString m_affPath;
    QString m_dicPath;
    QString m_dictionaryName;
    QString m_customPath;
    QStringList m_customWords;
    bool m_tried = false;
    bool m_followsProgramFolder = false;
};
