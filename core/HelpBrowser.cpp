#include "core/HelpBrowser.h"

#include "platform/HtmlNesting.h"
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
    if (bytes && type == QTextDocument::HtmlResource && TooDeep(*bytes))
        error = QStringLiteral("Its elements are nested too deep (tables in tables more than "
                               "%1 deep, or elements in elements more than %2 deep)")
                    .arg(HtmlNesting::MaxTableDepth)
                    .arg(HtmlNesting::MaxDepth);
    else if (bytes)
        return *bytes;
    if (type != QTextDocument::HtmlResource && type != QTextDocument::MarkdownResource)
        return QByteArray();
    return QString(QStringLiteral("<p>This help page cannot be shown: ") + error.toHtmlEscaped() +
                   QStringLiteral(".</p>"));
}

bool HelpBrowser::TooDeep(const QByteArray& page) {
    // Counted in the text the browser makes of the bytes (its byte order
    // mark, its charset or UTF-8), as Qt's parser reads it.
    return HtmlNesting::TooDeep(page);
}
