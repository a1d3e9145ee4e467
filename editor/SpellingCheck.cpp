#include "editor/SpellingCheck.h"

#include "platform/SpellChecker.h"
#include "platform/SpellMenu.h"

SpellingCheck::SpellingCheck(SpellChecker& checker, SpellCheckDialog& dialog)
    : m_checker(checker), m_dialog(dialog) {}

bool SpellingCheck::WordAvailable(SpellChecker& checker) {
    return checker.EnsureLoaded();
}

QString SpellingCheck::SpellCheckWithWord(const QString& text) {
    QString result = text;
    qsizetype from = 0;
    for (;;) {
        // The next unknown word at or after from; from always stands at the
        // end of a word or of a change, never inside a word.
        SpellWord found;
        bool any = false;
        for (const SpellWord& word : SpellChecker::Words(result.mid(from))) {
            const QString spelt = result.mid(from + word.start, word.length);
            // An ignored word is ignored in every letter case: "Grace" at
            // the start of a line is the "grace" the user passed over.
            if (m_ignored.contains(spelt, Qt::CaseInsensitive) || m_checker.IsCorrect(spelt))
                continue;
            found = {from + word.start, word.length};
            any = true;
            break;
        }
        if (!any)
            break;
        const QString word = result.mid(found.start, found.length);
        const auto isLineEnd = [](QChar c) {
            return c == QLatin1Char('\r') || c == QLatin1Char('\n');
        };
        qsizetype lineStart = found.start;
        while (lineStart > 0 && !isLineEnd(result[lineStart - 1]))
            --lineStart;
        qsizetype lineEnd = found.start + found.length;
        while (lineEnd < result.size() && !isLineEnd(result[lineEnd]))
            ++lineEnd;
        const SpellCheckDialog::Answer answer =
            m_dialog.Ask({word, result.mid(lineStart, lineEnd - lineStart), found.start - lineStart,
                          m_checker.Suggest(word)});
        switch (answer.choice) {
        case SpellCheckDialog::Choice::Change:
            result.replace(found.start, found.length, answer.changeTo);
            from = found.start + answer.changeTo.size();
            continue;
        case SpellCheckDialog::Choice::Ignore:
            m_ignored << word;
            break;
        case SpellCheckDialog::Choice::Add:
            // A dictionary that cannot be saved is reported; the word is
            // passed over all the same.
            SpellMenu::AddToDictionary(m_checker, word);
            m_ignored << word;
            break;
        case SpellCheckDialog::Choice::Close:
            from = -1;
            break;
        }
        if (from < 0)
            break;
        from = found.start + found.length;
    }
    // A text of one character or none after the check is taken for a
    // mistake (a verse emptied by a slip): the box keeps what it had.
    return result.size() < 2 ? text : result;
}
