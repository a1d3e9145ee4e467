// A drop onto the console's mini view from another program: the drag's URI
// list and plain text (the input up to its first NUL byte, and after it) as
// the window gets them, then the rule that picks what the drop does. Only
// local files count; the first one decides by its extension; text goes to
// the verse window only without files.
#include "console/DropRules.h"
#include "console/MiniViewBox.h"
#include "tests/fuzz/FuzzHome.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {
// The window system's calls, made straight.
class OpenBox : public MiniViewBox {
public:
    using MiniViewBox::dragEnterEvent;
    using MiniViewBox::dropEvent;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "drops";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    static OpenBox* box = new OpenBox;

    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const qsizetype split = bytes.indexOf('\0');
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), split < 0 ? bytes : bytes.left(split));
    if (split >= 0)
        mime.setText(QString::fromUtf8(bytes.mid(split + 1)));

    bool dropped = false;
    QString text;
    QStringList files;
    const QMetaObject::Connection taken =
        QObject::connect(box, &MiniViewBox::Dropped, [&](const QString& t, const QStringList& f) {
            dropped = true;
            text = t;
            files = f;
        });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    box->dragEnterEvent(&enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    box->dropEvent(&event);
    QObject::disconnect(taken);
    // A drag of empty text is offered but hands nothing on.
    FuzzHome::Require(!dropped || enter.isAccepted(), "what is taken was offered");
    if (!dropped) {
        FuzzHome::Require(!mime.hasText() || mime.text().isEmpty(), "text is never refused");
        return 0;
    }
    FuzzHome::Require(!text.isEmpty() || !files.isEmpty(), "a drop hands on something");
    // Only files of file addresses are handed on, never another site's.
    QStringList local;
    for (const QUrl& url : mime.urls())
        if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
            local << url.toLocalFile();
    for (const QString& file : files)
        FuzzHome::Require(local.contains(file), "only the files of file addresses are handed on");

    const DropRules::Drop rule = DropRules::Of(text, files);
    if (!files.isEmpty() && !files.first().isEmpty()) {
        FuzzHome::Require(rule.Subject == files.first(), "the first file decides");
        FuzzHome::Require(rule.What == DropRules::ForFile(files.first()), "by its extension");
        FuzzHome::Require(rule.What != DropRules::Action::Nothing &&
                              rule.What != DropRules::Action::VerseText,
                          "a file is opened, never typed");
    } else if (!text.isEmpty()) {
        FuzzHome::Require(rule.What == DropRules::Action::VerseText && rule.Subject == text,
                          "text without files goes to the verse window");
    } else {
        FuzzHome::Require(rule.What == DropRules::Action::Nothing, "nothing usable, nothing done");
    }
    return 0;
}
