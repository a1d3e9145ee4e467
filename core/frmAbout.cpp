#include "core/frmAbout.h"

#include "core/MakeControl.h"
#include "platform/LongLines.h"
#include "platform/PictureFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QMouseEvent>

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    ui.setupUi(this);
    SetFixedDialogFrame(this);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    SetFractionalPointSize(ui.lblTitle, 20.25);
    SetFractionalPointSize(ui.cmdCredits, 8.25);
    SetFractionalPointSize(ui.Text1, 14.25);

    const QString title = Prompter::DefaultTitle();
    setWindowTitle(QStringLiteral("About ") + OneLine(title));
    ui.lblTitle->setText(title);
    ui.lblVersion->setText(VersionText());
    ui.Image1->setPixmap(
        QPixmap::fromImage(PictureFile::Load(ProgramFolder::File(QStringLiteral("Cross.jpg")))));
    ui.Text1->viewport()->installEventFilter(this);

    connect(ui.cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.cmdCredits, &QPushButton::clicked, this, &frmAbout::ShowCredits);
    connect(ui.cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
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
    QFont f = ui.Text1->font();
    f.setPointSizeF(10);
    ui.Text1->setFont(f);
    ui.Text1->document()->setDefaultTextOption(QTextOption(Qt::AlignLeft));
    QString text = CreditsText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui.Text1->setPlainText(text);
    ui.Text1->setGeometry(rect());
    ui.Text1->show();
    ui.Text1->raise();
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
    if (watched == ui.Text1->viewport() && event->type() == QEvent::MouseButtonPress) {
        ui.Text1->hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
