#pragma once

#include "queue/QueuedSongs.h"

#include <QList>
#include <QString>

// The texts of a queue list handed on: the clipboard copy, the printout and
// the two e-mail texts. Each lists the items in running order, songs by
// number and title (the copy and the printout with their key), the other
// items by display text and words naming their kind, each output with its
// own words. A queued song no longer in the song file is listed by its
// display text alone.
class QueListOutputs {
public:
    enum class Output { Clipboard, Printout, MessageBody };
    // An item as the editor lists it: display text and code ("-7 <slot>"
    // for a verse), or as the model stores it ("*" and the verse's first
    // line, its text as the code).
    struct Item {
        QString text;
        QString code;
    };
    // A line of the printout.
    struct PrintedLine {
        QString text;
        bool centred = false;
        bool underlined = false;
    };

    // The words after the display text of an item that is not a song.
    static QString KindWords(int kind, Output output);
    // The number before a song's title: field 19 up to its first colon and
    // two blanks; nothing for an empty field or one that begins with ":".
    static QString NumberPrefix(const QString& numberField);

    // The clipboard copy of the editor's list: one line an item, then two
    // empty lines and "Created on: " with the date and time, no final line
    // end.
    static QString ClipboardText(const QList<Item>& listed, const QueuedSongs& songs,
                                 const QString& now);
    // One copy of the printout of the editor's list.
    static QList<PrintedLine> Printout(const QList<Item>& listed, const QueuedSongs& songs,
                                       const QString& dateTime, const QString& leader,
                                       const QString& now);
    // The e-mail with the list in its text, from the saved model's items.
    static QString MessageBody(const QList<Item>& stored, const QueuedSongs& songs,
                               const QString& dateTime, const QString& leader, const QString& now);
    // The e-mail with the queue file attached: the service's date and time
    // and leader without the items.
    static QString AttachmentText(const QString& dateTime, const QString& leader,
                                  const QString& now);

    // The text of "E-mail error!" when xdg-email ended with exit code code
    // (its documented codes named in words), with the first line of what it
    // wrote on its error output.
    static QString EmailFailure(int code, const QString& errors);

private:
    static QString OtherItemLine(const Item& item, Output output);
};
