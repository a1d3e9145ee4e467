#include "core/HelpBrowser.h"

#include "platform/PictureFile.h"
#include "platform/RegularFileReader.h"

#include <QImage>
#include <QTextDocument>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // The document reads a resource itself when the browser gives it none:
    // each answer here is a value, empty when there is nothing to show.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (type == QTextDocument::ImageResource) {
        if (!url.isLocalFile())
            return QImage();
        return PictureFile::Load(url.toLocalFile());
    }
    if (!url.isLocalFile())
        return QByteArray();
    QString error;
    const std::optional<QByteArray> bytes =
        RegularFileReader::Read(url.toLocalFile(), MaxPageBytes, &error);
    if (bytes)
        return *bytes;
    if (type != QTextDocument::HtmlResource && type != QTextDocument::MarkdownResource)
        return QByteArray();
    return QString(QStringLiteral("<p>This help page cannot be shown: ") + error.toHtmlEscaped() +
                   QStringLiteral(".</p>"));
}
