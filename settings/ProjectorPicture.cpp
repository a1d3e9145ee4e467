#include "settings/ProjectorPicture.h"

#include "platform/PictureFile.h"
#include "platform/PictureReuse.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageReader>

bool ProjectorPicture::LoadPicture(const QString& path) {
    // Read while the program starts, before the engine reads the same file.
    if (QImage kept = PictureReuse::Find(path); !kept.isNull()) {
        m_picture = std::move(kept);
        m_file = path;
        return true;
    }
    ::PictureFile file(path);
    file.Reader().setAutoTransform(true);
    QImage image = file.Read();
    if (image.isNull())
        return false;
    PictureReuse::Keep(path, image);
    m_picture = std::move(image);
    m_file = path;
    return true;
}

void ProjectorPicture::ClearPicture() {
    m_picture = QImage();
    m_file.clear();
}

bool ProjectorPicture::TestFontValidity(const QString& fontName) {
    return FontIsInstalled(fontName);
}

namespace {

// Fonts that have a free stand-in with the same metrics, so text laid out for
// the original keeps its line breaks. fontconfig maps these names to the
// stand-ins on Debian (fonts-liberation, fonts-crosextra-*).
QStringList MetricAliases(const QString& family) {
    static const QList<QPair<QString, QStringList>> aliases = {
        {QStringLiteral("arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("helvetica"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("arial narrow"), {QStringLiteral("Liberation Sans Narrow")}},
        {QStringLiteral("times new roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {QStringLiteral("times"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {QStringLiteral("courier new"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {QStringLiteral("courier"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        {QStringLiteral("calibri"), {QStringLiteral("Carlito")}},
        {QStringLiteral("cambria"), {QStringLiteral("Caladea")}},
    };
    const QString key = family.trimmed().toLower();
    for (const auto& entry : aliases) {
        if (entry.first == key)
            return entry.second;
    }
    return {};
}

} // namespace

bool ProjectorPicture::FontIsInstalled(const QString& fontName) {
    const QString name = fontName.trimmed();
    if (name.isEmpty() || !qGuiApp)
        return false;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Not installed under its own name: accept it only when the system's
    // substitution lands on its metric-compatible stand-in, never on an
    // arbitrary fallback font.
    QFont font(name);
    const QString resolved = QFontInfo(font).family();
    for (const QString& alias : MetricAliases(name)) {
        if (resolved.compare(alias, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
