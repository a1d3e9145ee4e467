#include "core/frmAbout.h"

#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

template <class T> T* Make(QWidget* parent, const char* name, const QRect& g) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(g);
    return w;
}

QFont MakeFont(const QString& family, double points, bool bold = false, bool italic = false) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(480, 300);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    setAutoFillBackground(true);

    const QString title = Prompter::DefaultTitle();
    setWindowTitle(QStringLiteral("About ") + title);

    Image1 = Make<QLabel>(this, "Image1", QRect(12, 12, 96, 96));
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(ProgramFolder::File(QStringLiteral("Cross.jpg"))));
    lblTitle = Make<QLabel>(this, "lblTitle", QRect(120, 12, 348, 40));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(MakeFont(QStringLiteral("Courier New"), 20.25, true, true));
    lblTitle->setText(title);
    lblVersion = Make<QLabel>(this, "lblVersion", QRect(120, 56, 348, 20));
    lblVersion->setText(VersionText());
    lblDescription = Make<QLabel>(this, "lblDescription", QRect(120, 80, 348, 80));
    lblDescription->setWordWrap(true);
    lblDescription->setText(QStringLiteral(
        "For the service of our Lord and savior Jesus Christ. May this program be a blessing to "
        "you, as you lead others in praise and rozadid. "));
    Line1 = Make<QFrame>(this, "Line1", QRect(6, 176, 468, 2));
    Line1->setFrameShape(QFrame::HLine);
    auto* line2 = Make<QFrame>(this, "Line1_1", QRect(6, 180, 468, 2));
    line2->setFrameShape(QFrame::HLine);

    cmdOK = Make<QPushButton>(this, "cmdOK", QRect(370, 200, 96, 28));
    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdCredits = Make<QPushButton>(this, "cmdCredits", QRect(370, 234, 96, 24));
    cmdCredits->setText(QStringLiteral("Credits"));
    cmdCredits->setFont(MakeFont(QStringLiteral("Arial"), 8.25));
    cmdSysInfo = Make<QPushButton>(this, "cmdSysInfo", QRect(370, 264, 96, 28));
    cmdSysInfo->setText(QStringLiteral("&System Info..."));

    Text1 = Make<QPlainTextEdit>(this, "Text1", rect());
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(MakeFont(QStringLiteral("Arial"), 14.25, true));
    Text1->hide();
    Text1->viewport()->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCredits, &QPushButton::clicked, this, &frmAbout::ShowCredits);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::ShowAbout(QWidget* owner) {
    frmAbout about(owner);
    about.exec();
}

QString frmAbout::VersionText() {
    return QStringLiteral("Version 2.7");
}

QString frmAbout::CreditsText() {
    return QStringLiteral("Credits:\r\n\r\n"
                          "1- The congregations who sang from the first versions\r\n"
                          "for their patience, their songs and their ideas.\r\n\r\n"
                          "2- The worship leaders and operators who tested it\r\n"
                          "for every fault found before a Sunday service.\r\n\r\n"
                          "3- The authors of Qt, SQLite and the other free libraries\r\n"
                          "on which this program stands.\r\n\r\n"
                          "4- Our families\r\n"
                          "for the evenings given to this work.\r\n\r\n"
                          "Click to continue");
}

void frmAbout::ShowCredits() {
    QFont f = Text1->font();
    f.setPointSizeF(10);
    Text1->setFont(f);
    Text1->document()->setDefaultTextOption(QTextOption(Qt::AlignLeft));
    QString text = CreditsText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
    Text1->setGeometry(rect());
    Text1->show();
    Text1->raise();
}

void frmAbout::StartSysInfo() {
    // There is no system information tool to find on this desktop.
    Services::prompter().MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                                vbOKOnly, Prompter::DefaultTitle());
}

void frmAbout::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonPress) {
        Text1->hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
