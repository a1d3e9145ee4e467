#include "core/RecoveryCopy.h"

#include "platform/LongLines.h"
#include "platform/OwnFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/TextFileWriter.h"

#include <QFileInfo>

namespace {
// Far past a queue's most (clsQue::MaxFileBytes) with its name.
constexpr qint64 MaxNoteBytes = 17 * 1024 * 1024;
} // namespace

RecoveryCopy::RecoveryCopy(const QString& note, const QStringList& files)
    : m_note(note), m_files(files) {}

QString RecoveryCopy::NotePath() const {
    return ProgramFolder::File(m_note);
}

QString RecoveryCopy::File(int index) const {
    return ProgramFolder::File(m_files.value(index));
}

bool RecoveryCopy::Exists() const {
    return QFileInfo(NotePath()).isFile();
}

bool RecoveryCopy::WriteNote(const QStringList& lines, const QByteArray& rest,
                             QString* error) const {
    QByteArray bytes;
    for (const QString& line : lines) {
        QString flat = line;
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        bytes += flat.toUtf8() + '\n';
    }
    bytes += rest;
    return TextFileWriter::WriteAtomically(NotePath(), bytes, error);
}

std::optional<RecoveryCopy::Note> RecoveryCopy::ReadNote(int lineCount) const {
    if (!Exists())
        return std::nullopt;
    const std::optional<QByteArray> bytes = RegularFileReader::Read(NotePath(), MaxNoteBytes);
    if (!bytes)
        return std::nullopt;
    Note note;
    qsizetype at = 0;
    for (int i = 0; i < lineCount; ++i) {
        const qsizetype end = bytes->indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        note.lines << QString::fromUtf8(bytes->mid(at, end - at));
        at = end + 1;
    }
    note.rest = bytes->mid(at);
    return note;
}

void RecoveryCopy::Remove() const {
    OwnFiles::RemoveNamed(NotePath(), {m_note});
    for (int i = 0; i < m_files.size(); ++i)
        OwnFiles::RemoveNamed(File(i), {m_files[i]});
}

bool RecoveryCopy::AskToRecover(const QString& what, const QString& name, const QString& done) {
    const QString shown = OneLine(name, 80);
    return Services::prompter().MsgBox(QStringLiteral("Recover the %1 '%2' %3 before the program "
                                                      "last ended?")
                                           .arg(what, shown, done),
                                       vbYesNo | vbQuestion,
                                       QStringLiteral("Recover unsaved work?")) == vbYes;
}
