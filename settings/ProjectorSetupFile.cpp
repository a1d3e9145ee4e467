/*
 * Reads and writes a projector setup as a bare sequence of lines without keys, so a line's
 * position alone says which setting it holds. VariantOf turns a path into a variant, and Read and
 * Write use that variant to include or skip the same lines in the same order; a change to one
 * needs the same change in the other and in LineCount. Read takes the lines through LineReader,
 * whose first failure sticks, and splits the file in two: the part up to ShadeColor or
 * VerticalCentered must be complete, while the tail after it may stop anywhere.
 */
#include "settings/ProjectorSetupFile.h"

#include "core/PathsAndLines.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <limits>
#include <optional>

QString ProjectorSetupFile::DefaultProfilePath() {
    return ProgramFolder::File(QStringLiteral("Proopts.dat"));
}

// Compares cleaned path text, so "x/../temp.prj" in the program folder still matches. The
// comparison is case-sensitive and does not make a relative path absolute; whatever matches no
// standard name counts as a user file.
ProjectorSetupFile::Variant ProjectorSetupFile::VariantOf(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    if (clean == QDir::cleanPath(DefaultProfilePath()))
        return Variant::DefaultProfile;
    for (const char* name : {"ProjTemp.dat", "Curproj.dat", "temp.prj"}) {
        if (clean == QDir::cleanPath(ProgramFolder::File(QString::fromLatin1(name))))
            return Variant::Standard;
    }
    return Variant::User;
}

// A user file has 19 lines up to ShadeColor, header included, and 25 in the tail: 44. The seven
// standard-only lines make it 51, and the default profile, lacking the header, has 50.
int ProjectorSetupFile::LineCount(Variant variant) {
    switch (variant) {
    case Variant::DefaultProfile:
        return 50;
    case Variant::Standard:
        return 51;
    case Variant::User:
        return 44;
    }
    return 0;
}

namespace {

// Reads lines in order and remembers the first failure: a line missing
// because the file ended, or a number that does not fit its member. After a
// failure every further read is skipped, so the members keep what they held.
class LineReader {
public:
    explicit LineReader(SettingsFileReader& reader) : m_reader(reader) {}
    bool Failed() const { return m_failed; }

    // On failure *out keeps its value. An empty line is a successful read of empty text; only the
    // end of the file counts as missing.
    bool Text(QString* out) {
        if (m_failed)
            return false;
        if (m_reader.AtEnd()) {
            m_failed = true;
            return false;
        }
        *out = m_reader.ReadText();
        return true;
    }
    // A word that chooses a mode, parsed as it is read.
    template <typename T> bool Word(T* out) {
        // Any text passes here: T's constructor decides what an unknown word becomes, so a word
        // cannot make the file corrupt.
        QString v;
        if (!Text(&v))
            return false;
        *out = T(v);
        return true;
    }
    // Only the exact text "True" gives true. Other text, "true" and "1" included, gives false and
    // is no failure.
    bool Bool(bool* out) {
        QString v;
        if (!Text(&v))
            return false;
        *out = v == QLatin1String("True");
        return true;
    }
    template <typename T> bool Number(T* out) { return NumberOf(ValueOrFail(), out); }
    // Takes a line already read, so that a caller can look at the text before converting it, as
    // Read does for the font size.
    template <typename T> bool NumberOf(const std::optional<QString>& value, T* out) {
        if (!value)
            return false;
        const double n =
            SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(*value));
        // The range is checked on the rounded double, before the cast, because casting a double
        // that does not fit is undefined. For a qint16, 32767.5 rounds to 32768 and fails.
        if (n < double(std::numeric_limits<T>::min()) ||
            n > double(std::numeric_limits<T>::max())) {
            m_failed = true;
            return false;
        }
        *out = T(n);
        return true;
    }
    // An empty line comes back as an empty string, not as nullopt, which stands for failure alone.
    std::optional<QString> ValueOrFail() {
        QString v;
        if (!Text(&v))
            return std::nullopt;
        return v;
    }

private:
    // Held by reference: a second LineReader over the same reader goes on at the next line, with a
    // failure flag of its own.
    SettingsFileReader& m_reader;
    bool m_failed = false;
};

QString BlankIcon() {
    return ProgramFolder::File(QStringLiteral("Blank.ico"));
}

// The operands are evaluated left to right, so their order is the file's line order. A number that
// does not fit ends the tail just as the end of the file does, even if more lines follow.
void ReadTail(LineReader& in, ProjectorLook& l) {
    // Each read stops at the first failure, leaving the rest at its default.
    (void)(in.Bool(&l.UseFrame) && in.Number(&l.FrameColor) && in.Text(&l.ProjectorGradientType) &&
           in.Number(&l.ProjectorGradientColor) && in.Bool(&l.ProjectorLabelsTransparant) &&
           in.Bool(&l.ProjectorTransparantCopyright) && in.Word(&l.ProjectorTitleAuthorFrame) &&
           in.Number(&l.ProjectorTitleAuthorFrameColor) &&
           in.Number(&l.ProjectorTitleFontSizeOffset) &&
           in.Number(&l.ProjectorAuthorFontSizeOffset) &&
           in.Number(&l.ProjectorCopyrightFontSizeOffset) && in.Text(&l.ProjectorTitleFontName) &&
           in.Bool(&l.ProjectorTitleFontBold) && in.Bool(&l.ProjectorTitleFontItalic) &&
           in.Bool(&l.ProjectorTitleFontUnderline) && in.Text(&l.ProjectorAuthorFontName) &&
           in.Bool(&l.ProjectorAuthorFontBold) && in.Bool(&l.ProjectorAuthorFontItalic) &&
           in.Bool(&l.ProjectorAuthorFontUnderline) && in.Text(&l.ProjectorCopyrightFontName) &&
           in.Bool(&l.ProjectorCopyrightFontBold) && in.Bool(&l.ProjectorCopyrightFontItalic) &&
           in.Bool(&l.ProjectorCopyrightFontUnderline) && in.Word(&l.ProjectorHorizCentering) &&
           in.Number(&l.OutlineColor));
}

} // namespace

// The returned look is usable only with status Read; after a failure it may hold a mix of the
// file's lines and the values of current.
ProjectorSetupFile::Result ProjectorSetupFile::Read(SettingsFileReader& reader, Variant variant,
                                                    const ProjectorLook& current,
                                                    const Context& context) {
    Result result;
    result.look = current;
    ProjectorLook& l = result.look;
    const bool standard = variant != Variant::User;
    LineReader in(reader);

    if (variant != Variant::DefaultProfile) {
        // A file that ends before its header (an empty one) is cut short,
        // not some other kind of file.
        QString header;
        if (!in.Text(&header)) {
            result.status = Result::Corrupt;
            return result;
        }
        if (header != Header()) {
            result.status = Result::WrongHeader;
            return result;
        }
    }

    // "none" stays in the look as read and also sets noPicture. A bare "hills.jpg" becomes
    // graphics/hills.jpg in the program folder, and a name with a folder part is kept.
    QString picture;
    in.Text(&picture);
    if (picture.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        result.noPicture = true;
    } else if (FileNameOfPath(picture) == picture) {
        // A bare name is a picture of the graphics folder.
        picture = ProgramFolder::File(QStringLiteral("graphics/") + picture);
    }
    l.ProjectorBackgroundImageFileName = picture;

    if (standard) {
        QString icon;
        if (in.Text(&icon)) {
            // The icon is kept only if it names an existing file; "default", an empty line or a
            // vanished file gives the blank icon.
            l.IconFileName =
                icon != QLatin1String("default") && !icon.isEmpty() && QFileInfo(icon).isFile()
                    ? icon
                    : BlankIcon();
        }
        // The index line is read even when the icon was replaced, since skipping it would shift
        // all later lines; the index is then set to 0 for the blank icon.
        in.Number(&l.IconIndex);
        if (l.IconFileName == BlankIcon())
            l.IconIndex = 0;
        in.Number(&l.PreferredMinLines);
        in.Number(&l.PreferredMaxLines);
    }

    // The size is fetched as text first, because an empty line means the automatic size and must
    // not be converted as a number.
    if (const auto size = in.ValueOrFail()) {
        if (size->isEmpty()) {
            l.PreferredFontSize = context.automaticFontSize ? context.automaticFontSize() : 0;
            result.automaticSize = true;
        } else {
            in.NumberOf(size, &l.PreferredFontSize);
        }
    }

    QString font;
    if (in.Text(&font)) {
        // Without a font test in the context, every font is refused. Arial itself is not tested.
        const bool usable = context.fontUsable && context.fontUsable(font);
        l.DefaultFontName = usable ? font : QStringLiteral("Arial");
        result.fontRefused = !usable;
        result.readFont = font;
    }

    in.Bool(&l.DefaultFontBold);
    in.Bool(&l.DefaultFontItalic);
    in.Bool(&l.DefaultFontUnderline);
    in.Number(&l.DefaultForeColor);
    in.Number(&l.DefaultBackColor);
    if (standard) {
        in.Number(&l.ProjectorDisplay);
        if (l.ProjectorDisplay == 0)
            l.ProjectorDisplay = 2;
        // Read into a local so that the line is consumed in slideshow mode too, where TopDown is
        // forced to false.
        bool topDown = false;
        in.Bool(&topDown);
        l.TopDown = topDown && !context.slideshowModeOn;
    }
    in.Number(&l.SongNameForeColor);
    in.Number(&l.SongNameBackColor);
    in.Number(&l.AuthorForeColor);
    in.Number(&l.AuthorBackColor);
    in.Number(&l.CopyrightForeColor);
    in.Number(&l.CopyrightBackColor);
    in.Text(&l.DoubleSpace);
    in.Bool(&l.UseBackgroundImage);
    in.Word(&l.Shade);
    in.Number(&l.ShadeColor);
    if (standard)
        in.Word(&l.VerticalCentered);

    // One check covers all the reads above, because a failure sticks. A user file cut after 18
    // lines is corrupt; one with 19 is read and gets the whole tail from defaults.
    if (in.Failed()) {
        result.status = Result::Corrupt;
        return result;
    }

    // Must come before ReadTail: it replaces the tail values copied from current, so a short file
    // does not inherit them from the look in use. The frame colour is set afterwards so that the
    // context's value wins over the default.
    l.SetTailDefaults();
    l.ProjectorTitleAuthorFrameColor = context.tailTitleFrameColor;
    // Continues at the UseFrame line. Its failure is not looked at, so a short tail still gives
    // status Read.
    LineReader tail(reader);
    ReadTail(tail, l);
    result.status = Result::Read;
    return result;
}

// Writes exactly LineCount(variant) lines to out, the tail always in full.
void ProjectorSetupFile::Write(TextFileWriter& out, Variant variant, const ProjectorLook& l,
                               qint32 automaticFontSize, SizeLine sizeLine) {
    const bool standard = variant != Variant::User;
    if (variant != Variant::DefaultProfile)
        out.WriteText(Header());
    // Written as the look holds it: a bare name that Read expanded goes out as the full path.
    out.WriteText(l.ProjectorBackgroundImageFileName);
    if (standard) {
        out.WriteText(l.IconFileName);
        out.WriteNumber(l.IconIndex);
        out.WriteNumber(l.PreferredMinLines);
        out.WriteNumber(l.PreferredMaxLines);
    }
    // With an automatic size of 40, a look at 40 gives an empty line and is automatic again when
    // read, even if 40 was chosen by hand; AlwaysNumber keeps the number.
    if (sizeLine == SizeLine::EmptyWhenAutomatic && l.PreferredFontSize == automaticFontSize)
        out.WriteText(QString());
    else
        out.WriteNumber(l.PreferredFontSize);
    out.WriteText(l.DefaultFontName);
    out.WriteBool(l.DefaultFontBold);
    out.WriteBool(l.DefaultFontItalic);
    out.WriteBool(l.DefaultFontUnderline);
    out.WriteNumber(l.DefaultForeColor);
    out.WriteNumber(l.DefaultBackColor);
    if (standard) {
        out.WriteNumber(l.ProjectorDisplay);
        out.WriteBool(l.TopDown);
    }
    for (qint32 colour : {l.SongNameForeColor, l.SongNameBackColor, l.AuthorForeColor,
                          l.AuthorBackColor, l.CopyrightForeColor, l.CopyrightBackColor})
        out.WriteNumber(colour);
    out.WriteText(l.DoubleSpace);
    out.WriteBool(l.UseBackgroundImage);
    out.WriteText(l.Shade.Word());
    out.WriteNumber(l.ShadeColor);
    if (standard)
        out.WriteText(l.VerticalCentered.Word());

    out.WriteBool(l.UseFrame);
    out.WriteNumber(l.FrameColor);
    // An empty type is written as "None", so it reads back as that word and not as empty text.
    out.WriteText(l.ProjectorGradientType.isEmpty() ? QStringLiteral("None")
                                                    : l.ProjectorGradientType);
    out.WriteNumber(l.ProjectorGradientColor);
    out.WriteBool(l.ProjectorLabelsTransparant);
    out.WriteBool(l.ProjectorTransparantCopyright);
    out.WriteText(l.ProjectorTitleAuthorFrame.Word());
    out.WriteNumber(l.ProjectorTitleAuthorFrameColor);
    out.WriteNumber(l.ProjectorTitleFontSizeOffset);
    out.WriteNumber(l.ProjectorAuthorFontSizeOffset);
    out.WriteNumber(l.ProjectorCopyrightFontSizeOffset);
    out.WriteText(l.ProjectorTitleFontName);
    out.WriteBool(l.ProjectorTitleFontBold);
    out.WriteBool(l.ProjectorTitleFontItalic);
    out.WriteBool(l.ProjectorTitleFontUnderline);
    out.WriteText(l.ProjectorAuthorFontName);
    out.WriteBool(l.ProjectorAuthorFontBold);
    out.WriteBool(l.ProjectorAuthorFontItalic);
    out.WriteBool(l.ProjectorAuthorFontUnderline);
    out.WriteText(l.ProjectorCopyrightFontName);
    out.WriteBool(l.ProjectorCopyrightFontBold);
    out.WriteBool(l.ProjectorCopyrightFontItalic);
    out.WriteBool(l.ProjectorCopyrightFontUnderline);
    out.WriteText(l.ProjectorHorizCentering.Word());
    out.WriteNumber(l.OutlineColor);
}
