#include "queue/QueListOutputs.h"

#include "core/LaunchWatch.h"
#include "songs/QueItemCode.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");
using Output = QueListOutputs::Output;

// An item other than a song: the value of the code's first two characters
// is below 0.
bool IsOther(const QString& code) {
    return QueItemCode::NumericValue(code.left(2)) < 0;
}
} // namespace

QString QueListOutputs::KindWords(int kind, Output output) {
    switch (kind) {
    case QueItemCode::PowerPointImport:
        return QStringLiteral(" - PPT import");
    case QueItemCode::PowerPointPrimary:
        return QStringLiteral(" - PPT launch in primary display");
    case QueItemCode::OtherPrimary:
        return QStringLiteral(" - launch in primary display");
    case QueItemCode::Picture:
        return QStringLiteral(" - picture");
    case QueItemCode::OtherProjector:
        return QStringLiteral(" - launch in projector's display");
    case QueItemCode::PowerPointProjector:
        return QStringLiteral(" - PPT launch in projector's display");
    case QueItemCode::BibleVerse:
        return QStringLiteral(" - Bible verse");
    case QueItemCode::Video:
        return output == Output::Clipboard ? QStringLiteral(" - Video clip")
                                           : QStringLiteral(" - video clip");
    case QueItemCode::Audio:
        return output == Output::MessageBody ? QStringLiteral(" - audio clip")
                                             : QStringLiteral(" - sound clip");
    case QueItemCode::Flash:
        switch (output) {
        case Output::Printout:
            return QString();
        case Output::MessageBody:
            return QStringLiteral(" - Shockwave/Flash");
        case Output::Clipboard:
            return QStringLiteral(" - Shockwave/flash");
        }
        return QString();
    default:
        return QString();
    }
}

QString QueListOutputs::NumberPrefix(const QString& numberField) {
    const qsizetype colon = numberField.indexOf(QLatin1Char(':'));
    if (numberField.isEmpty() || colon == 0)
        return QString();
    return (colon < 0 ? numberField : numberField.left(colon)) + QStringLiteral("  ");
}

QString QueListOutputs::OtherItemLine(const Item& item, Output output) {
    return item.text + KindWords(QueItemCode::KindOf(item.code), output);
}

QString QueListOutputs::ClipboardText(const QList<Item>& listed, const QueuedSongs& songs,
                                      const QString& now) {
    QString text;
    for (const Item& item : listed) {
        if (IsOther(item.code)) {
            text += OtherItemLine(item, Output::Clipboard);
        } else if (const QueuedSongs::Song* song = songs.Find(item.code)) {
            text += NumberPrefix(song->number);
            if (!song->key.isEmpty())
                text += QLatin1Char('(') + song->key + QStringLiteral(")  ");
            text += song->title;
        } else {
            text += item.text;
        }
        text += CRLF;
    }
    return text + CRLF + CRLF + QStringLiteral("Created on: ") + now;
}

QList<QueListOutputs::PrintedLine>
QueListOutputs::Printout(const QList<Item>& listed, const QueuedSongs& songs,
                         const QString& dateTime, const QString& leader, const QString& now) {
    QList<PrintedLine> lines{{},
                             {QStringLiteral("Performance queue for: ") + dateTime, true, true},
                             {QStringLiteral("Rozadid Leader is: ") + leader, true, true},
                             {},
                             {}};
    for (const Item& item : listed) {
        QString line;
        if (item.code.startsWith(QLatin1Char('-'))) {
            line = OtherItemLine(item, Output::Printout);
        } else if (const QueuedSongs::Song* song = songs.Find(item.code)) {
            line = NumberPrefix(song->number) + item.text;
            if (!song->key.isEmpty())
                line += QStringLiteral("  (") + song->key + QLatin1Char(')');
        } else {
            line = item.text;
        }
        lines << PrintedLine{line} << PrintedLine{};
    }
    lines << PrintedLine{} << PrintedLine{QStringLiteral("Printed on: ") + now, true, false};
    return lines;
}

QString QueListOutputs::MessageBody(const QList<Item>& stored, const QueuedSongs& songs,
                                    const QString& dateTime, const QString& leader,
                                    const QString& now) {
    QString text = QStringLiteral("Performance queue list for: ") + dateTime + CRLF + CRLF +
                   QStringLiteral("Rozadid leader is: ") + leader + CRLF + CRLF;
    for (const Item& item : stored) {
        if (item.text.startsWith(QLatin1Char('*'))) {
            text += item.text.mid(1) + KindWords(QueItemCode::BibleVerse, Output::MessageBody);
        } else if (!item.code.startsWith(QLatin1Char('-'))) {
            const QueuedSongs::Song* song = songs.Find(item.code);
            text += (song ? NumberPrefix(song->number) : QString()) + item.text;
        } else {
            text += OtherItemLine(item, Output::MessageBody);
        }
        text += CRLF;
    }
    return text + CRLF + QStringLiteral("Sent on: ") + now;
}

QString QueListOutputs::AttachmentText(const QString& dateTime, const QString& leader,
                                       const QString& now) {
    return QStringLiteral(".") + CRLF + QStringLiteral("Performance queue list for: ") + dateTime +
           CRLF + CRLF + QStringLiteral("Rozadid leader is: ") + leader + CRLF + CRLF +
           QStringLiteral("Sent on: ") + now;
}

QString QueListOutputs::EmailFailure(int code, const QString& errors) {
    // xdg-email's exit codes 1 to 5, in words.
    static const char* const reasons[] = {"the mail program was asked wrongly",
                                          "the queue file to attach was not found",
                                          "no e-mail program is set up on this desktop",
                                          "the mail program could not open the message",
                                          "the queue file to attach could not be read"};
    const QString reason = code >= 1 && code <= 5
                               ? QString::fromLatin1(reasons[code - 1])
                               : QStringLiteral("the mail program ended with code %1").arg(code);
    QString text = QStringLiteral("The queue list was not e-mailed: ") + reason + QLatin1Char('.');
    // Where no mail program is set up the words say all there is: what
    // xdg-email wrote then is its search's debris.
    if (code == 3)
        return text + QStringLiteral("\r\nInstall an e-mail program (Thunderbird, say) and make "
                                     "it the desktop's program for e-mail, then send again; or "
                                     "use \"Copy queue list to clipboard\" on the Edit menu and "
                                     "paste the list into a message.");
    // Its first line only: xdg-email repeats the whole message in the rest.
    const QString detail = LaunchWatch::ErrorLine(errors, false);
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n(") + detail + QLatin1Char(')');
    text += QStringLiteral("\r\nSet up a mail program for the desktop (xdg-email opens it), or "
                           "copy the queue list and paste it into a message.");
    return text;
}
