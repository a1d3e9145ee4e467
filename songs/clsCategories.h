#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// The categories of one song file, held in memory: 12 categories, each a name
// and five sub-category names, kept in the category file beside the song file
// (72 lines; "Not defined" marks a free slot). Line 6k is the name of category
// k+1, lines 6k+1 to 6k+5 its sub-categories. Text 72 lives in memory only.
class clsCategories {
public:
    static constexpr int CategoryLines = 72;
    // 72 short names: a file near this size is no category file.
    static constexpr qint64 MaxFileBytes = 256 * 1024;
    static QString NotDefined() { return QStringLiteral("Not defined"); }

    // The program's one category object.
    static clsCategories& Instance();

    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& path) { m_fileName = path; }
    int CategoryCount() const { return 12; }
    int CategoryIndex() const { return m_index; }
    void SetCategoryIndex(int index) { m_index = index; }
    // The text number CategoryIndex; an index outside 0 to 72 throws std::out_of_range.
    QString Category() const;
    void SetCategory(const QString& text);

    // Writes texts 0 to 71, each followed by CR LF, replacing the file whole.
    // False with *error when the file cannot be written; memory is unchanged.
    bool SaveCategories(QString* error = nullptr) const;
    // Reads 72 items from FileName the way the program's text files are read
    // (a comma or a line end ends an item). False when the file cannot be read
    // or ends early: the texts read until then are replaced, the rest kept, and
    // the listeners are not told. True after telling every listener.
    bool LoadCategories();

    // Told after every successful LoadCategories (the song editor's menus).
    // A listener that returns false makes LoadCategories return false.
    using Listener = std::function<bool(const clsCategories&)>;
    int AddListener(Listener listener);
    void RemoveListener(int id);

    // The category text a song stores: the name alone, or a blank, the name,
    // " : " and the sub-category name.
    static QString CategoryText(const QString& category, const QString& subCategory = {});
    // The entries of the song editor's category box: each category whose name
    // is not "Not defined", followed by the category text of each of its
    // sub-categories that is not "Not defined".
    QStringList Entries() const;
    // The entry a default category names: equal once the leading blanks of
    // both are dropped (case counts); -1 when none is (an empty default too).
    static int MatchingEntry(const QStringList& entries, const QString& wanted);

    // What an answer to the naming question gives a slot: Empty (nothing
    // typed but blanks: the slot stays), Refused (a text the category file
    // could not give back whole: a comma ends an unquoted item there and a
    // leading quote starts a quoted one) or Named, with *name the answer
    // without its leading blanks, any case of "not defined" becoming
    // NotDefined() (clearing the slot).
    enum class Naming { Empty, Refused, Named };
    static Naming NameFromAnswer(const QString& answer, QString* name);

    // The song editor's picker filter, every comparison exact: "All songs"
    // takes every song; a sub-category entry (it holds a ":") takes the songs
    // whose category text equals it; a category name takes the songs filed
    // under it and under its sub-categories, never those of another category
    // whose name only begins the same way.
    static bool FilterTakes(const QString& filter, const QString& categoryText);

    // The category file of a song file: its path with ".cat" for its extension.
    static QString CategoryFileOf(const QString& songFilePath);

private:
    QString m_fileName;
    int m_index = 0;
    std::array<QString, CategoryLines + 1> m_texts;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
};
