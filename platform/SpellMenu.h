#pragma once
#include <QString>

#include <functional>

class QMenu;
class QWidget;
class SpellChecker;

// The spelling entries a spell-checking box puts at the top of its context
// menu for a misspelt word: its suggestions, each replacing the word, and
// "Add to dictionary".
class SpellMenu {
public:
    static constexpr int MaxSuggestions = 8;

    // Adds nothing when word is empty or spelt right.
    static void AddEntries(QMenu* menu, SpellChecker& checker, const QString& word,
                           const std::function<void(const QString&)>& replace);
    // Adds word to the custom dictionary; tells the user when the file
    // could not be saved.
    static void AddToDictionary(SpellChecker& checker, const QString& word);
    // Takes word, exactly as given, out of the custom dictionary; tells the
    // user when the file could not be saved.
    static void RemoveFromDictionary(SpellChecker& checker, const QString& word);
};
