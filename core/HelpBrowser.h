#pragma once

#include <QTextBrowser>

// The help window's text browser. Every page, picture and style sheet it
// shows is read here, through RegularFileReader and within the bound of its
// kind, never by the browser itself: a page or a link inside one may name a
// FIFO, which an ordinary open waits on for good, or a device that never
// ends. A page that cannot be read, or that nests deeper than the layout
// survives, is shown as a line that says so.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // The largest help page or style sheet read: far beyond any page of
    // help, far below what would fill the memory.
    static constexpr qint64 MaxPageBytes = 4 * 1024 * 1024;

    explicit HelpBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Whether a page nests its elements deeper than Qt's parser and layout
    // survive (HtmlNesting): it is then shown as a line that says so.
    static bool TooDeep(const QByteArray& page);
};
