/*
 * Keeps the verse text and its display options, moves both between memory and their files, and
 * wraps the text to the projector's width. A failed load or save is reported here with a message
 * and returned as false. Format walks the text word by word through NextWord; the two share
 * ScanPosition and OwnLine, which Format resets at its start. CurrentVerseLook hands the options
 * to the engine as a look.
 */
#include "verses/clsBVerse.h"

#include "core/PathsAndLines.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"
#include "verses/VerseFile.h"
#include "verses/VerseMeasurer.h"
#include "verses/VerseOptionsFile.h"

#include <QFileInfo>
#include <memory>

namespace {

// Held behind a function, so the pointer is made on first use. ReleaseInstance empties it; a
// reference taken earlier then dangles, and the next Instance() makes and loads a new document.
std::unique_ptr<clsBVerse>& TheInstance() {
    static std::unique_ptr<clsBVerse> instance;
    return instance;
}

const QString CrLf = QStringLiteral("\r\n");

bool IsBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool EndsWord(QChar c) {
    return c == QLatin1Char(' ') || IsBreak(c);
}

// Blanks only: a tab belongs to its word.
QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

void ReportOptionsLoadFailure() {
    Services::prompter().MsgBox(
        QStringLiteral("An error occurred loading Bible verse display options. The options file "
                       "'Bverse.dat' is either missing or corrupt. It may be necessary to "
                       "uninstall and reinstall Canticorama."),
        vbCritical, QStringLiteral("Error loading Bible verse display options"));
}

} // namespace

clsBVerse& clsBVerse::Instance() {
    if (!TheInstance()) {
        TheInstance() = std::make_unique<clsBVerse>();
        // Loaded once the pointer is stored: LoadOptions may put up a message, and a call of
        // Instance() meanwhile then finds this document instead of making a second.
        TheInstance()->LoadOptions();
    }
    return *TheInstance();
}

void clsBVerse::ReleaseInstance() {
    TheInstance().reset();
}

clsBVerse::clsBVerse() : OptionsFilename(DefaultOptionsFilename()) {}

QString clsBVerse::DefaultOptionsFilename() {
    return ProgramFolder::File(QStringLiteral("Bverse.dat"));
}

bool clsBVerse::Load() {
    std::optional<QString> text;
    // A file that cannot be read and one that does not parse both leave text without a value, so
    // one message serves the two.
    if (const auto bytes = RegularFileReader::Read(FileName, VerseFile::MaxFileBytes))
        text = VerseFile::Parse(*bytes);
    if (!text) {
        Services::prompter().MsgBox(
            FileNameOfPath(FileName) +
                QStringLiteral(" has become corrupted, or is not a valid Canticorama Bible verse."),
            vbCritical, QStringLiteral("Error loading Bible verse!"));
        return false;
    }
    BibleVerseText = *text;
    return true;
}

bool clsBVerse::Save() {
    const QString name = FileNameOfPath(FileName);
    if (QFileInfo::exists(FileName) &&
        Services::prompter().MsgBox(name + QStringLiteral(" already exists. Overwrite it?"),
                                    vbOKCancel, QStringLiteral("Overwrite?")) != vbOK)
        return false;
    if (!TextFileWriter::WriteAtomically(FileName, VerseFile::Compose(BibleVerseText))) {
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred trying to save the Bible verse: ") + name +
                QLatin1Char('.'),
            vbCritical, QStringLiteral("Save error!"));
        return false;
    }
    return true;
}

bool clsBVerse::LoadOptions() {
    const auto bytes = RegularFileReader::Read(OptionsFilename, SettingsFileReader::MaxFileBytes);
    if (!bytes || !VerseOptionsFile::Parse(*bytes, &Options)) {
        ReportOptionsLoadFailure();
        return false;
    }
    return true;
}

bool clsBVerse::SaveOptions() {
    if (!VerseOptionsFile::Compose(Options).Save(OptionsFilename)) {
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred while trying to save the Bible verse display "
                           "options. It may be necessary to uninstall and reinstall Canticorama."),
            vbCritical, QStringLiteral("Error saving Bible verse display options!"));
        return false;
    }
    return true;
}

// Apart from the first line kept in the verse modes, line breaks count as blanks, so the text is
// reflowed and its old breaks go; a marker alone on its line keeps that line. Words gather in line
// while the next one still fits. If "aa bb " fits and "aa bb cc " reaches the limit, "aa bb" is
// written and "cc " opens the following line.
void clsBVerse::Format(int mode) {
    VerseMeasurer& measurer = VerseMeasurer::Current();
    QString text = BibleVerseText;
    ScanPosition = 0;
    OwnLine = false;
    // A text of one line is taken as a passage without its reference line.
    if (!text.isEmpty() && !text.contains(QLatin1Char('\r')))
        text.prepend(CrLf);
    // The closing line end makes the last word measured like any other.
    text += CrLf;
    const qsizetype n = text.size();

    QString result;
    if (mode != 4) {
        if (CountLines(text) > 2) {
            const QString first = GetLine(1, text);
            result = TrimBlanks(first) + CrLf;
            if (Options.BibleFirstLineSpace)
                result += CrLf;
            // The scan resumes on the line break after the first line, so NextWord sees a break
            // before the next word and can take a marker there as standing alone.
            ScanPosition = first.size();
        }
        QFont font(Options.FontName);
        font.setPointSize(qMax(1, Options.FontSize));
        font.setBold(Options.FontBold);
        font.setItalic(Options.FontItalic);
        measurer.SetFont(font);
    }

    // The limit itself counts as too wide: a width of 1024 gives 924, and a line measuring 924
    // with its closing blank is broken.
    const float limit = float(measurer.ScaleWidth() - 100);
    QString line;
    QString word;
    while (ScanPosition < n) {
        for (;;) {
            // A pass takes at least one word, so the wrap ends even where no
            // word fits the width at all.
            const bool taken = !line.isEmpty() || !word.isEmpty();
            if (taken && float(measurer.TextWidth(line + word + QLatin1Char(' '))) >= limit)
                break;
            if (ScanPosition >= n)
                break;
            if (!word.isEmpty())
                line += word + QLatin1Char(' ');
            word = NextWord(text);
            if (OwnLine)
                break;
        }
        if (!line.isEmpty())
            result += TrimBlanks(line) + CrLf;
        if (OwnLine) {
            result += TrimBlanks(word) + CrLf;
            word.clear();
        }
        // After a marker's line both line and word are empty, so the next pass calls NextWord
        // first and OwnLine is not acted on twice for one word.
        line = word.isEmpty() ? QString() : TrimBlanks(word) + QLatin1Char(' ');
        word.clear();
    }
    if (!line.isEmpty())
        result += TrimBlanks(line);
    result = TrimBlanks(result);
    if (result.endsWith(CrLf))
        result.chop(2);
    BibleVerseText = result;
}

// Skips blanks and breaks, then takes the characters up to the next of them; at the end of the
// text the word is empty. OwnLine is worked out afresh on each call and needs all three: a break
// before the word, a break directly after it and a marker as its first character.
QString clsBVerse::NextWord(const QString& text) {
    const qsizetype n = text.size();
    OwnLine = false;
    bool breakBefore = false;
    while (ScanPosition < n && EndsWord(text.at(ScanPosition))) {
        breakBefore = breakBefore || IsBreak(text.at(ScanPosition));
        ++ScanPosition;
    }
    const qsizetype start = ScanPosition;
    while (ScanPosition < n && !EndsWord(text.at(ScanPosition)))
        ++ScanPosition;
    const QString word = text.mid(start, ScanPosition - start);
    const bool marker = !word.isEmpty() && (IsAngleMarker(word.at(0)) || IsSlashMarker(word.at(0)));
    OwnLine = ScanPosition < n && IsBreak(text.at(ScanPosition)) && breakBefore && marker;
    return word;
}

// Read from Options at the call, so a look taken later has the options changed meanwhile; shading
// and the two centerings are converted on the way.
VerseLook clsBVerse::CurrentVerseLook() const {
    const VerseOptions& o = Options;
    VerseLook look;
    look.UseBackgroundImage = o.UseBackgroundImage;
    look.BackgroundImageFileName = o.BackgroundImageFileName;
    look.GradientType = o.GradientType;
    look.GradientColor = o.GradientColor();
    look.UseFrame = o.UseFrame;
    look.FrameColor = o.FrameColor;
    look.LinesPerPage = o.LinesPerPage;
    look.FontName = o.FontName;
    look.FontBold = o.FontBold;
    look.FontItalic = o.FontItalic;
    look.FontSize = o.FontSize;
    look.TextColor = o.TextColor;
    look.BackgroundColor = o.BackgroundColor;
    look.Shading = TextEffectStyle(o.Shading);
    look.ShadeColor = o.ShadeColor;
    look.OutlineColor = o.OutlineColor;
    look.VerticalCentered = VerticalWord(o.VerticalCentered);
    look.HorizontalCentering = HorizontalWord(o.HorizontalCentering);
    look.BibleFirstLineCentered = o.BibleFirstLineCentered;
    return look;
}
