#pragma once

#include <QWebEnginePage>

// The player page: what its script reports arrives as console lines that
// start with "canticorama: "; those come out as Said, the rest of the page's
// console goes to the error output.
class FlashPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

signals:
    void Said(const QString& line);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;
};
