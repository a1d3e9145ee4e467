/*
 * Reads and builds the lines of a text protocol with two sides, commands and reports. A line is a
 * word, its numbers and perhaps a text, with single blanks between. Parse checks it against the
 * table of forms and gives a message only when the whole line fits. Line and PathLine do not look
 * at the table, so their caller must pass the numbers in the form's order and within its ranges.
 */
#include "platform/VideoProtocol.h"

#include <QStringList>

namespace VideoProtocol {
namespace {

// Both bounds are allowed values.
struct Field {
    qint64 least;
    qint64 most;
};

// The numbers stand in the order of the line. With text set, the rest of the line is a text that
// must be there and not be empty.
struct Form {
    const char* word;
    Side side;
    QList<Field> numbers;
    bool text;
};

// Positions and lengths in milliseconds reach past a day, never past a year;
// a place lies on some screen of a desktop of a few monitors.
constexpr qint64 Year = 366LL * 24 * 3600 * 1000;
constexpr Field Id{0, 1LL << 40};
constexpr Field Ms{0, Year};
constexpr Field Coordinate{-100000, 100000};
constexpr Field Extent{0, 100000};
constexpr Field Window{0, 0xffffffffLL};

const QList<Form>& Forms() {
    static const QList<Form> forms{
        {"open", Side::Command, {Id}, true},
        {"play", Side::Command, {}, false},
        {"pause", Side::Command, {}, false},
        {"stop", Side::Command, {}, false},
        {"seek", Side::Command, {Ms}, false},
        {"volume", Side::Command, {{0, 1000}}, false},
        {"place", Side::Command, {Coordinate, Coordinate, Extent, Extent, Window}, false},
        {"hide", Side::Command, {}, false},
        {"close", Side::Command, {}, false},
        {"sound", Side::Command, {Id}, true},
        {"ping", Side::Command, {Id}, false},
        {"quit", Side::Command, {}, false},
        {"ready", Side::Report, {{0, 1}}, false},
        {"window", Side::Report, {Window}, false},
        {"loaded", Side::Report, {Id, Ms, Extent, Extent}, false},
        {"refused", Side::Report, {Id}, true},
        {"sounding", Side::Report, {Id}, false},
        {"state", Side::Report, {{0, 2}}, false},
        {"ended", Side::Report, {}, false},
        {"position", Side::Report, {Ms}, false},
        {"shown", Side::Report, {}, false},
        {"pong", Side::Report, {Id}, false},
        {"error", Side::Report, {}, true},
    };
    return forms;
}

} // namespace

std::optional<Message> Parse(const QString& line, Side side) {
    // This counts UTF-16 units while Line counts UTF-8 bytes. A text never has more units than
    // bytes, so what Line cut to fit passes here.
    if (line.size() > MaxLine)
        return std::nullopt;
    // From here on, at is the blank before the next part, or -1 once the line is used up.
    qsizetype at = line.indexOf(QLatin1Char(' '));
    const QString word = at < 0 ? line : line.left(at);
    for (const Form& form : Forms()) {
        if (form.side != side || word != QLatin1String(form.word))
            continue;
        Message message{word, {}, {}};
        for (const Field& field : form.numbers) {
            if (at < 0)
                return std::nullopt;
            const qsizetype from = at + 1;
            at = line.indexOf(QLatin1Char(' '), from);
            bool ok = false;
            // For "seek 1500" at is 4, no further blank follows, and -1 takes the rest, "1500".
            // Two blanks in a row leave an empty number, which is refused.
            const qint64 n = QStringView(line).mid(from, at < 0 ? -1 : at - from).toLongLong(&ok);
            if (!ok || n < field.least || n > field.most)
                return std::nullopt;
            message.numbers << n;
        }
        if (form.text) {
            if (at < 0)
                return std::nullopt;
            // The text may hold blanks itself: "open 7 a b" gives the text "a b".
            message.text = line.mid(at + 1);
            if (message.text.isEmpty())
                return std::nullopt;
        } else if (at >= 0) {
            // Anything left over is refused, even the single blank at the end of "play ".
            return std::nullopt;
        }
        return message;
    }
    return std::nullopt;
}

QByteArray Line(const QString& word, const QList<qint64>& numbers, const QString& text) {
    QByteArray line = word.toUtf8();
    for (qint64 n : numbers)
        line += ' ' + QByteArray::number(n);
    if (!text.isEmpty()) {
        QByteArray bytes = text.toUtf8();
        // A line break in the text would end the line early.
        bytes.replace('\n', ' ');
        bytes.replace('\r', ' ');
        line += ' ' + bytes;
    }
    if (line.size() > MaxLine) {
        // Cut on a character's first byte, so that the line stays UTF-8.
        qsizetype end = MaxLine;
        // If a two-byte character straddles the limit, at(end) is its second byte; one step back
        // drops both.
        while (end > 0 && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        line.truncate(end);
    }
    return line;
}

bool Carries(const QString& path) {
    // The length is taken in bytes, with 64 kept for the word, numbers and blanks; "open" with the
    // largest Id needs 19.
    return !path.isEmpty() && !path.contains(QLatin1Char('\n')) && !path.contains(QChar(u'\0')) &&
           path.toUtf8().size() + 64 <= MaxLine;
}

std::optional<QByteArray> PathLine(const QString& word, const QList<qint64>& numbers,
                                   const QString& path) {
    // A path is refused rather than cut or altered as Line does with a text, since it would then
    // name another file.
    if (!Carries(path))
        return std::nullopt;
    QByteArray line = word.toUtf8();
    for (qint64 n : numbers)
        line += ' ' + QByteArray::number(n);
    return line + ' ' + path.toUtf8();
}

} // namespace VideoProtocol
