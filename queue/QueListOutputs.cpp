#include "queue/QueListOutputs.h"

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
