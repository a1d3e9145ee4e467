#include "core/FormLook.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "core/frmProgress.h"
#include "tests/support/ScriptedPrompter.h"

#include "platform/Services.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class SharedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void aboutShowsTitleAndVersion();
    void aboutCreditsHideOnClickAndShowAgain();
    void aboutSysInfoIsUnavailable();
    void aboutClosesOnClick();
    void progressBar();
    void progressCancelByButtonAndEsc();
    void statusWindowClosesOnTimer();
    void progressAndNoticeAskForTheLook();
    void noticeAnswers_data();
    void noticeAnswers();
    void noticeClosedFromTitleBarIsNo();
};

void SharedWindowsTest::aboutShowsTitleAndVersion() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Canticorama!"));
    QCOMPARE(about.lblTitle->text(), QStringLiteral("Canticorama!"));
    QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 2.7"));
}

void SharedWindowsTest::aboutCreditsHideOnClickAndShowAgain() {
    frmAbout about;
    about.show();
    QTest::mouseClick(about.cmdCredits, Qt::LeftButton);
    QVERIFY(about.Text1->isVisible());
    QVERIFY(about.Text1->toPlainText().startsWith("Credits:\n\n1- "));
    QVERIFY(about.Text1->toPlainText().endsWith("Click to continue"));
    QTest::mouseClick(about.Text1->viewport(), Qt::LeftButton);
    QVERIFY(!about.Text1->isVisible());
    QVERIFY(about.isVisible());
    QTest::mouseClick(about.cmdCredits, Qt::LeftButton);
    QVERIFY(about.Text1->isVisible());
}

void SharedWindowsTest::aboutSysInfoIsUnavailable() {
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    frmAbout about;
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    QCOMPARE(prompter.Questions().size(), size_t(1));
    QCOMPARE(prompter.Questions()[0].text,
             QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(prompter.Questions()[0].title, QStringLiteral("Canticorama!"));
}

void SharedWindowsTest::aboutClosesOnClick() {
    for (const char* target : {"lblDescription", "background"}) {
        frmAbout about;
        about.show();
        QWidget* w = qstrcmp(target, "background") == 0
                         ? static_cast<QWidget*>(&about)
                         : about.findChild<QWidget*>(QString::fromLatin1(target));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY2(!about.isVisible(), target);
    }
}

void SharedWindowsTest::progressBar() {
    frmProgress progress;
    progress.InitProgressBar(2, 10);
    QCOMPARE(progress.proProgress->value(), 2);
    progress.Update(7);
    QCOMPARE(progress.proProgress->value(), 7);
    progress.Update(11);
    QCOMPARE(progress.proProgress->value(), 7);
    progress.Update(10);
    QCOMPARE(progress.proProgress->value(), 10);
}

void SharedWindowsTest::progressCancelByButtonAndEsc() {
    frmProgress progress;
    progress.show();
    QTest::mouseClick(progress.Command1, Qt::LeftButton);
    QVERIFY(progress.Canceled());
    QVERIFY(progress.isVisible());
    progress.SetCanceled(false);
    QTest::keyClick(&progress, Qt::Key_Escape);
    QVERIFY(progress.Canceled());
    QVERIFY(progress.isVisible());
}

void SharedWindowsTest::statusWindowClosesOnTimer() {
    QPointer<frmProgress> status = frmProgress::Load();
    QCOMPARE(frmProgress::Load(), status.data());
    status->show();
    status->Timer1->start();
    status->Timer1_Timer();
    QVERIFY(!status->Timer1->isActive());
    QVERIFY(!status->isVisible());
    QTRY_VERIFY(status.isNull());
}

void SharedWindowsTest::progressAndNoticeAskForTheLook() {
    QStringList asked;
    SetFormLookApplier([&asked](QWidget* form) {
        if (FormBackdropOf(form) == FormBackdrop::ButtonFace)
            asked << form->objectName();
    });
    frmProgress progress;
    frmNotice notice;
    SetFormLookApplier({});
    QCOMPARE(asked, QStringList({"frmProgress", "frmNotice"}));
}

void SharedWindowsTest::noticeAnswers_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void SharedWindowsTest::noticeAnswers() {
    QFETCH(bool, yes);
    frmNotice notice;
    QVERIFY(notice.chkKeepShowing->isChecked());
    QTimer::singleShot(0, &notice, [&] {
        notice.chkKeepShowing->setChecked(false);
        QTest::mouseClick(yes ? notice.cmdYes : notice.cmdNo, Qt::LeftButton);
    });
    notice.exec();
    QCOMPARE(notice.Answer, yes ? QStringLiteral("Yes") : QStringLiteral("No"));
    QVERIFY(!notice.isVisible());
    QVERIFY(!notice.chkKeepShowing->isChecked());
}

void SharedWindowsTest::noticeClosedFromTitleBarIsNo() {
    QPointer<frmNotice> notice = frmNotice::Load();
    notice->MakeOneButton();
    QCOMPARE(notice->cmdNo->text(), QStringLiteral("OK"));
    QTimer::singleShot(0, notice, [&] { notice->close(); });
    notice->exec();
    QCOMPARE(notice->Answer, QStringLiteral("No"));
    QTRY_VERIFY(notice.isNull());
    QVERIFY(frmNotice::Load()->chkKeepShowing->isChecked());
    frmNotice::Load()->Unload();
}

QTEST_MAIN(SharedWindowsTest)
#include "tst_sharedwindows.moc"
