/*
 * Puts spelling entries on top of a box's context menu and changes the custom dictionary, with a
 * message when that fails. AddEntries takes the suggestions from the checker and leaves the
 * replacing to the box's callback. Nothing is kept here: the menu owns the actions, and the
 * checker, held by reference, must outlive the menu.
 */
#include "platform/SpellMenu.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SpellChecker.h"

#include <QAction>
#include <QMenu>

void SpellMenu::AddEntries(QMenu* menu, SpellChecker& checker, const QString& word,
                           const std::function<void(const QString&)>& replace) {
    if (word.isEmpty() || !checker.EnsureLoaded() || checker.IsCorrect(word))
        return;
    // Null for an empty menu: the entries are then appended, and no separator follows them.
    QAction* first = menu->actions().value(0);
    QList<QAction*> entries;
    const QStringList suggestions = checker.Suggest(word).mid(0, MaxSuggestions);
    for (const QString& suggestion : suggestions) {
        auto* action = new QAction(suggestion, menu);
        // A suggestion is shown as it stands: an "&" in it is no access key.
        action->setText(QString(suggestion).replace(QLatin1Char('&'), QLatin1String("&&")));
        // The captures are copies, as the locals are gone when an entry is chosen. The callback
        // gets the plain suggestion: "R&B" goes into the text, though the caption holds "R&&B".
        QObject::connect(action, &QAction::triggered, menu,
                         [replace, suggestion] { replace(suggestion); });
        entries << action;
    }
    if (suggestions.isEmpty()) {
        auto* none = new QAction(QStringLiteral("(no suggestions)"), menu);
        none->setEnabled(false);
        entries << none;
    }
    auto* add = new QAction(QStringLiteral("Add to dictionary"), menu);
    add->setObjectName(QStringLiteral("actAddToDictionary"));
    QObject::connect(add, &QAction::triggered, menu,
                     [&checker, word] { AddToDictionary(checker, word); });
    entries << add;
    menu->insertActions(first, entries);
    if (first)
        menu->insertSeparator(first);
}

void SpellMenu::AddToDictionary(SpellChecker& checker, const QString& word) {
    // The custom dictionary's place is known once the checker has loaded.
    checker.EnsureLoaded();
    QString error;
    // All three texts go into one arg call; filled in one by one, a "%2" inside the word would
    // itself be replaced.
    if (!checker.AddWord(word, &error))
        Services::prompter().MsgBox(QStringLiteral("The word \"%1\" could not be added: the custom "
                                                   "dictionary %2 could not be saved. %3")
                                        .arg(word, checker.CustomPath(), error),
                                    vbExclamation, QStringLiteral("Save error!"));
}

void SpellMenu::RemoveFromDictionary(SpellChecker& checker, const QString& word) {
    checker.EnsureLoaded();
    QString error;
    if (!checker.RemoveWord(word, &error))
        Services::prompter().MsgBox(
            QStringLiteral("The custom dictionary %1 could not be saved. %2")
                .arg(checker.CustomPath(), error),
            vbExclamation, QStringLiteral("Save error!"));
}
