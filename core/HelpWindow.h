#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QPushButton;
class QTextBrowser;

// The program's own window for its help pages, for a desktop without a
// browser that opens a window: the pages are plain HTML that link to each
// other, which a text browser shows. Links to other places (the product web
// page) are handed to OpenOutside.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page (a local file), the contents page being the one
    // "Contents" goes back to.
    void ShowPage(const QString& path, const QString& contentsPath);
    QUrl Page() const;
    QTextBrowser* Browser() const { return m_browser; }

    std::function<void(const QUrl&)> OpenOutside;

private:
    void FollowLink(const QUrl& link);
    void TakeTitle();

    QTextBrowser* m_browser;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_contents;
    QString m_contentsPath;
};
