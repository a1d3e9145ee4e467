/*
 * Holds a queue of items, a text and a code each, in a fixed table, and stores it as a binary
 * file: header, song file name, 16-bit count, then the text and code of each item. Load reads
 * through ReadFile and LoadBytes and remembers the file's stamp. AskBeforeSave compares that stamp
 * with the file on disk, and Save renews it after writing. AskBeforeSave has to run before Save,
 * since it arranges the copy Save keeps of a file changed elsewhere.
 */
#include "songs/clsQue.h"

#include "core/PathsAndLines.h"
#include "platform/BeforeSaveCopy.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "platform/TextFileWriter.h"
#include "songs/QueItemCode.h"

#include <QFileInfo>
#include <QLocale>
#include <QtEndian>
#include <stdexcept>

namespace {

// Writes the length as four bytes, lowest first, then the text. The length counts UTF-8 bytes, not
// characters: "é" is stored with length 2.
void PutText(QByteArray& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    char length[4];
    qToLittleEndian<qint32>(qint32(bytes.size()), length);
    out.append(length, 4);
    out.append(bytes);
}

// Reads the fields of a queue file front to back, never past its end: a
// field that does not fit what is left fails the read.
class FieldReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit FieldReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool ReadInt16(qint16* value) {
        if (m_bytes.size() - m_pos < 2)
            return false;
        *value = qFromLittleEndian<qint16>(m_bytes.constData() + m_pos);
        m_pos += 2;
        return true;
    }
    bool ReadRaw(QByteArray* value) {
        if (m_bytes.size() - m_pos < 4)
            return false;
        const qint32 length = qFromLittleEndian<qint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        // mid would clip a length that is too large and take -1 as "all the rest", so both are
        // refused before it is called.
        if (length < 0 || length > m_bytes.size() - m_pos)
            return false;
        *value = m_bytes.mid(m_pos, length);
        m_pos += length;
        return true;
    }
    bool ReadText(QString* value) {
        QByteArray raw;
        if (!ReadRaw(&raw))
            return false;
        *value = TextCodec::Decode(raw);
        return true;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

} // namespace

clsQue& clsQue::Instance() {
    static clsQue queue;
    return queue;
}

const clsQue::Item& clsQue::Selected() const {
    // Bounded by the table, not by m_count: a slot beyond the last item can be selected, and what
    // it holds may be left from an earlier queue.
    if (m_index < 0 || m_index >= Slots)
        throw std::out_of_range("queue index outside the item table");
    return m_items[size_t(m_index)];
}

clsQue::Item& clsQue::Selected() {
    // Goes through the const overload so that the range check stands in one place. The cast is
    // sound because this object is not const here.
    return const_cast<Item&>(std::as_const(*this).Selected());
}

QString clsQue::Text() const {
    return Selected().text;
}
void clsQue::SetText(const QString& text) {
    Selected().text = text;
}
QString clsQue::RecordID() const {
    return Selected().code;
}
void clsQue::SetRecordID(const QString& code) {
    Selected().code = code;
}

void clsQue::AddItem(const QString& Name, const QString& RecordNum) {
    // A full queue ignores the item without telling the caller.
    if (m_count >= MaxItems)
        return;
    m_items[size_t(m_count)] = {Name, RecordNum};
    ++m_count;
}

void clsQue::Clear() {
    // Only the count goes to 0; the old items stay in the table until overwritten. With the file
    // name gone, Save fails until a new one is set.
    m_count = 0;
    m_fileName.clear();
    m_songFilename.clear();
}

QByteArray clsQue::Bytes() const {
    QByteArray out;
    PutText(out, Header());
    PutText(out, m_songFilename);
    char count[2];
    // Must stay two bytes, lowest first, as ReadInt16 takes it. Items are written in the order
    // LoadBytes reads them, text before code.
    qToLittleEndian<qint16>(m_count, count);
    out.append(count, 2);
    for (int i = 0; i < m_count; ++i) {
        PutText(out, m_items[size_t(i)].text);
        PutText(out, m_items[size_t(i)].code);
    }
    return out;
}

int clsQue::AskBeforeSave() {
    // Drops the consent given for an earlier save, so that it cannot carry over to this one.
    m_keepFor.clear();
    const FileStamp now = FileStamp::Of(m_fileName);
    // No question when there is no readable file to lose, or when it is the stamped file with the
    // same content. Another existing file chosen as the target is asked about too.
    if (!now.Readable() || (m_stampedFile == m_fileName && now.SameContentAs(m_stamp)))
        return vbYes;
    const QString copy = BeforeSaveCopy::PathFor(m_fileName, Services::clock().Now());
    const int answer = Services::prompter().MsgBox(
        QStringLiteral("Queue list ") + FileNameOfPath(m_fileName) +
            QStringLiteral(" has been changed outside the queue list editor since it was "
                           "opened or saved here.\r\n") +
            BeforeSaveCopy::Answers(copy, QStringLiteral("the queue")),
        vbYesNoCancel + vbExclamation, QStringLiteral("Queue list changed!"));
    if (answer == vbYes) {
        // Only a Yes notes the copy to keep; after another answer, a Save that follows would keep
        // none.
        m_keepFor = m_fileName;
        m_keepAs = copy;
    }
    return answer;
}

bool clsQue::Save() {
    QString error;
    // The consent holds only for the file it was given for, and there must still be a file to
    // copy.
    const bool keep =
        !m_fileName.isEmpty() && m_keepFor == m_fileName && FileStamp::Of(m_fileName).Readable();
    // The order protects the file on disk: if the copy cannot be kept, && stops before anything is
    // written over it.
    if (!m_fileName.isEmpty() && (!keep || BeforeSaveCopy::Keep(m_fileName, m_keepAs, &error)) &&
        TextFileWriter::WriteAtomically(m_fileName, Bytes(), &error)) {
        // Cleared only after success, so a repeated Save after a failure still keeps the copy. The
        // new stamp makes this write count as known to the next AskBeforeSave.
        m_keepFor.clear();
        m_stampedFile = m_fileName;
        m_stamp = FileStamp::Of(m_fileName);
        return true;
    }
    Services::prompter().MsgBox(QStringLiteral("An error occurred trying to save queue list ") +
                                    FileNameOfPath(m_fileName) +
                                    QStringLiteral(". Make sure disk is not full or write "
                                                   "protected and try again."),
                                vbCritical, QStringLiteral("Save error!"));
    return false;
}

void clsQue::Report(QList<Message>* messages, const Message& message) const {
    // With a list the caller shows the messages later; without one each is shown at once.
    if (messages)
        messages->append(message);
    else
        Services::prompter().MsgBox(message.text, message.style, message.title);
}

bool clsQue::Load(bool DontClear) {
    // Stamped before it is read: a change in between counts as one.
    const FileStamp stamp = FileStamp::Of(m_fileName);
    QString unread;
    // A file that cannot be read comes back empty, fails at the header in LoadBytes and is
    // reported with the reason in unread.
    const QByteArray bytes = ReadFile(m_fileName, &unread);
    if (!LoadBytes(bytes, DontClear, nullptr, unread))
        return false;
    // A file merged in is only read: the queue is still the one it was
    // read from or written to before, and Save asks about that one.
    if (DontClear)
        return true;
    m_stampedFile = m_fileName;
    m_stamp = stamp;
    return true;
}

QByteArray clsQue::ReadFile(const QString& path, QString* why) {
    // Unreadable reads as an empty file: a bad queue file.
    std::optional<QByteArray> bytes = RegularFileReader::Read(path, MaxFileBytes);
    if (!bytes && why)
        *why = RegularFileReader::WhyNotReadable(path, MaxFileBytes);
    return bytes.value_or(QByteArray());
}

bool clsQue::LoadBytes(const QByteArray& bytes, bool DontClear, QList<Message>* messages,
                       const QString& unread) {
    const QString earlierFile = m_fileName;
    const QString earlierSongFile = m_songFilename;
    // Where the new items start: after the present ones in a merge, else at slot 0.
    const qint16 earlierCount = DontClear ? m_count : qint16(0);
    m_count = earlierCount;

    bool result = true;
    bool bad = false;
    // The bound a file passed, or why it could not be read, in words, when
    // that is what made it bad.
    QString limit = unread;
    FieldReader reader(bytes);
    QByteArray header;
    // Bytes writes the header as UTF-8 and it is compared here as Latin-1, so Header() must stay
    // plain ASCII for the two to agree.
    if (!reader.ReadRaw(&header) || header != Header().toLatin1()) {
        bad = true;
    } else {
        QString songFile;
        qint16 count = 0;
        if (!reader.ReadText(&songFile)) {
            bad = true;
        } else {
            m_songFilename = songFile;
            if (!reader.ReadInt16(&count) || count < 0)
                bad = true;
        }
        int filled = earlierCount;
        int verses = 0;
        // Verses already held count towards the limit as well: 30 held and 25 merged in make 55,
        // over the 51 allowed.
        for (int i = 0; i < earlierCount; ++i)
            verses += m_items[size_t(i)].text.startsWith(QLatin1Char('*')) ? 1 : 0;
        // With 60 items held and 50 in the file, slots 60 to 100 are filled, and the next item
        // fails with a message that names 110.
        while (!bad && filled < earlierCount + count) {
            Item item;
            // The table has 101 slots: a file (or a merge) with more items
            // fails at the first that does not fit.
            if (filled >= Slots) {
                bad = true;
                limit = QStringLiteral("A queue list holds at most %1 items; this one has %2.")
                            .arg(Slots)
                            .arg(QLocale(QLocale::English).toString(earlierCount + count));
                break;
            }
            if (!reader.ReadText(&item.text) || !reader.ReadText(&item.code)) {
                bad = true;
                break;
            }
            const bool verse = item.text.startsWith(QLatin1Char('*'));
            // A verse slot code is never written; read, it would point the
            // lists at a slot of another queue.
            if (!verse && item.code.startsWith(QLatin1String("-7"))) {
                bad = true;
                break;
            }
            verses += verse ? 1 : 0;
            m_items[size_t(filled)] = item;
            ++filled;
        }
        // The cast cannot overflow, as filled stops at Slots. After a bad item, the good ones
        // before it stay counted.
        m_count = qint16(filled);
        // The lists give each verse item one of the 51 verse slots.
        if (!bad && verses > MaxVerseItems) {
            bad = true;
            limit = QStringLiteral("A queue list holds at most %1 Bible verse items; this one "
                                   "has %2.")
                        .arg(MaxVerseItems)
                        .arg(verses);
        }
    }
    if (bad) {
        Report(messages, {QStringLiteral("Bad queue file!"),
                          FileNameOfPath(m_fileName) +
                              QStringLiteral(" is not a valid Canticorama queue file.") +
                              (limit.isEmpty() ? QString() : QStringLiteral("\r\n") + limit),
                          vbExclamation});
        result = false;
    }
    // Checked even for a bad file, so one load can report both problems.
    if (!m_songFilename.isEmpty() && !QFileInfo::exists(m_songFilename)) {
        Report(messages, {QStringLiteral("Missing song file!"),
                          QStringLiteral("Queue file: ") + FileNameOfPath(m_fileName) +
                              QStringLiteral("'s associated song file: ") +
                              FileNameOfPath(m_songFilename) + QStringLiteral(" can't be found."),
                          vbExclamation});
        result = false;
    }
    // Compared only when both sides name a song file, and letter case counts.
    if (DontClear && !earlierSongFile.isEmpty() && !m_songFilename.isEmpty() &&
        earlierSongFile != m_songFilename) {
        Report(messages,
               {QStringLiteral("Can't merge"),
                QStringLiteral("Error: The queue file to merge does not use the same song file "
                               "as the original queue file. They must use the same song file "
                               "to merge."),
                vbInformation});
        m_songFilename = earlierSongFile;
        m_fileName = earlierFile;
        result = false;
    }
    // A merged file that names no song file leaves the queue with the one it had.
    if (DontClear && result && m_songFilename.isEmpty())
        m_songFilename = earlierSongFile;
    return result;
}

QString clsQue::WithExtension(const QString& path) {
    // "Easter" becomes "Easter.que", while "Easter.txt" stays. A dot inside the name counts as
    // well: "Week 4.5" has the suffix "5" and is left alone.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".que");
}
