/*
 * Turns the bytes of a verse display options file into a VerseOptions and back. The file holds
 * bare values with no names beside them, so the order of the statements is the format: Parse and
 * Compose go through the same fields in the same order, and a change to one needs the same change
 * in the other. Parse fills a copy and hands it over at its end, sending the picture line through
 * PicturePath on the way.
 */
#include "verses/VerseOptionsFile.h"

#include "platform/ProgramFolder.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace {

// The range comes from the type of the member being filled, so a number that would not fit is
// refused before the cast could cut it; a 16-bit member refuses 40000. On failure *out keeps its
// old value.
template <typename T> bool ReadWhole(SettingsFileReader& in, T* out) {
    qint64 value = 0;
    if (!in.ReadInteger(&value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()))
        return false;
    *out = T(value);
    return true;
}

// The program folder's "background.jpg", found in any letter case, since
// files copied from other systems keep whatever case they had.
QString DefaultPicture() {
    const QString wanted = QStringLiteral("background.jpg");
    const QDir folder(ProgramFolder::Path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    // With no match the plain name is still returned; PicturePath then finds no such file and
    // answers "None".
    return ProgramFolder::File(wanted);
}

} // namespace

QString VerseOptionsFile::PicturePath(const QString& value) {
    QString path = value;
    if (path == QLatin1String("Default"))
        path = DefaultPicture();
    if (!path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')))
        path = ProgramFolder::File(QStringLiteral("graphics/") + path);
    // An empty value has by now become the graphics folder itself, and "None" a file name inside
    // it, so both normally fail this test and end as "None".
    if (!QFileInfo(path).isFile())
        path = QStringLiteral("None");
    return path;
}

bool VerseOptionsFile::Parse(const QByteArray& contents, VerseOptions* options) {
    SettingsFileReader in(contents);
    if (in.LineCount() < RequiredLines)
        return false;
    VerseOptions o = *options;
    o.UseBackgroundImage = in.ReadBool();
    if (!ReadWhole(in, &o.BackgroundColor) || !ReadWhole(in, &o.TextColor) ||
        !ReadWhole(in, &o.ShadeColor))
        return false;
    o.BackgroundImageFileName = PicturePath(in.ReadText());
    if (!ReadWhole(in, &o.LinesPerPage))
        return false;
    o.FontName = in.ReadText();
    o.FontBold = in.ReadBool();
    o.FontItalic = in.ReadBool();
    if (!ReadWhole(in, &o.FontSize))
        return false;
    o.Shading = in.ReadText();
    o.UseFrame = in.ReadBool();
    if (!ReadWhole(in, &o.FrameColor))
        return false;
    o.GradientType = in.ReadText();
    // A number beyond every range (an exponent of 999) is no number.
    const double gradient = in.ReadNumber();
    o.GradientColorText =
        TextFileWriter::FormatNumber(std::isfinite(gradient) ? gradient : 0.0).trimmed();
    o.VerticalCentered = in.ReadText();
    o.BibleFirstLineSpace = in.ReadBool();
    o.BibleFirstLineCentered = in.ReadBool();
    o.HorizontalCentering = QStringLiteral("Left");
    o.OutlineColor = o.ShadeColor;
    if (!in.AtEnd())
        o.HorizontalCentering = in.ReadText();
    if (!in.AtEnd() && !ReadWhole(in, &o.OutlineColor))
        return false;
    *options = o;
    return true;
}

TextFileWriter VerseOptionsFile::Compose(const VerseOptions& o) {
    TextFileWriter out;
    out.WriteBool(o.UseBackgroundImage);
    out.WriteNumber(qint64(o.BackgroundColor));
    out.WriteNumber(qint64(o.TextColor));
    out.WriteNumber(qint64(o.ShadeColor));
    out.WriteText(o.BackgroundImageFileName);
    out.WriteNumber(qint64(o.LinesPerPage));
    out.WriteText(o.FontName);
    out.WriteBool(o.FontBold);
    out.WriteBool(o.FontItalic);
    out.WriteNumber(qint64(o.FontSize));
    out.WriteText(o.Shading);
    out.WriteBool(o.UseFrame);
    out.WriteNumber(qint64(o.FrameColor));
    out.WriteText(o.GradientType);
    // The gradient colour is held as text, so its leading number is taken out here, the reverse of
    // what Parse does.
    out.WriteNumber(SettingsFileReader::NumberAtStart(o.GradientColorText));
    out.WriteText(o.VerticalCentered);
    out.WriteBool(o.BibleFirstLineSpace);
    out.WriteBool(o.BibleFirstLineCentered);
    out.WriteText(o.HorizontalCentering);
    out.WriteNumber(qint64(o.OutlineColor));
    return out;
}
