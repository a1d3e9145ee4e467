#include "core/FormLook.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "core/frmProgress.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"

#include "platform/Services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// A control of a window, found by the name the window gave it.
template <class T> T* Control(const QWidget* form, const char* name) {
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no %s", qPrintable(form->objectName()), name);
    return control;
}

QProgressBar* Bar(const frmProgress& progress) {
    return Control<QProgressBar>(&progress, "proProgress");
}

QCheckBox* KeepShowingBox(const frmNotice* notice) {
    return Control<QCheckBox>(notice, "chkKeepShowing");
}

} // namespace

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
    void statusTextShowsWithoutCancelOrBar();
    void progressAndNoticeAskForTheLook();
    void noticeAnswers_data();
    void noticeAnswers();
    void noticeClosedFromTitleBarIsNo();
    void noticeIgnoresEscapeAndEnterSaysYes();
    void noticeWordsTickTheBox();
    void progressEnlargesOnlyTheInformation();
    void captionsFit_data();
    void captionsFit();
    void captionCheckFindsCutCaptions_data();
    void captionCheckFindsCutCaptions();
};

void SharedWindowsTest::aboutShowsTitleAndVersion() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Canticorama!"));
    QCOMPARE(about.Form().lblTitle->text(), QStringLiteral("Canticorama!"));
    QCOMPARE(about.Form().lblVersion->text(), QStringLiteral("Version 2.7"));
}

void SharedWindowsTest::aboutCreditsHideOnClickAndShowAgain() {
    frmAbout about;
    about.show();
    QTest::mouseClick(about.Form().cmdCredits, Qt::LeftButton);
    QVERIFY(about.Form().Text1->isVisible());
    QVERIFY(about.Form().Text1->toPlainText().startsWith("Credits:\n\n1- "));
    QVERIFY(about.Form().Text1->toPlainText().endsWith("Click to continue"));
    QTest::mouseClick(about.Form().Text1->viewport(), Qt::LeftButton);
    QVERIFY(!about.Form().Text1->isVisible());
    QVERIFY(about.isVisible());
    QTest::mouseClick(about.Form().cmdCredits, Qt::LeftButton);
    QVERIFY(about.Form().Text1->isVisible());
}

void SharedWindowsTest::aboutSysInfoIsUnavailable() {
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    frmAbout about;
    QTest::mouseClick(about.Form().cmdSysInfo, Qt::LeftButton);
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
    QCOMPARE(Bar(progress)->value(), 2);
    progress.Update(7);
    QCOMPARE(Bar(progress)->value(), 7);
    progress.Update(11);
    QCOMPARE(Bar(progress)->value(), 7);
    progress.Update(10);
    QCOMPARE(Bar(progress)->value(), 10);
}

void SharedWindowsTest::progressCancelByButtonAndEsc() {
    frmProgress progress;
    progress.show();
    QTest::mouseClick(Control<QPushButton>(&progress, "Command1"), Qt::LeftButton);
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
    QTimer* timer = Control<QTimer>(status, "Timer1");
    timer->start();
    status->Timer1_Timer();
    QVERIFY(!timer->isActive());
    QVERIFY(!status->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(status.isNull(), 30000);
}

// The console's status window: "Status:", no Cancel button and no bar, the
// text in lines, and its own timer closes it after the time asked for.
void SharedWindowsTest::statusTextShowsWithoutCancelOrBar() {
    QPointer<frmProgress> status = frmProgress::Load();
    status->ShowStatus(QStringLiteral("Macro recording on.\nPress Escape when finished recording."),
                       5000);
    QVERIFY(status->isVisible());
    // The console it informs keeps the keys.
    QVERIFY(status->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(status->windowTitle(), QStringLiteral("Status:"));
    QVERIFY(Control<QPushButton>(status, "Command1")->isHidden());
    QVERIFY(Bar(*status)->isHidden());
    QCOMPARE(status->Info(),
             QStringLiteral("Macro recording on.\nPress Escape when finished recording."));
    QTimer* timer = Control<QTimer>(status, "Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5000);
    status->Timer1_Timer();
    QTRY_VERIFY_WITH_TIMEOUT(status.isNull(), 30000);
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
    QVERIFY(KeepShowingBox(&notice)->isChecked());
    QTimer::singleShot(0, &notice, [&] {
        KeepShowingBox(&notice)->setChecked(false);
        QTest::mouseClick(Control<QPushButton>(&notice, yes ? "cmdYes" : "cmdNo"), Qt::LeftButton);
    });
    notice.exec();
    QCOMPARE(notice.Answer(), yes ? QStringLiteral("Yes") : QStringLiteral("No"));
    QVERIFY(!notice.isVisible());
    QVERIFY(!KeepShowingBox(&notice)->isChecked());
}

void SharedWindowsTest::noticeClosedFromTitleBarIsNo() {
    QPointer<frmNotice> notice = frmNotice::Load();
    notice->MakeOneButton();
    QCOMPARE(Control<QPushButton>(notice, "cmdNo")->text(), QStringLiteral("OK"));
    QTimer::singleShot(0, notice, [&] { notice->close(); });
    notice->exec();
    QCOMPARE(notice->Answer(), QStringLiteral("No"));
    QTRY_VERIFY_WITH_TIMEOUT(notice.isNull(), 30000);
    QVERIFY(KeepShowingBox(frmNotice::Load())->isChecked());
    frmNotice::Load()->Unload();
}

void SharedWindowsTest::noticeIgnoresEscapeAndEnterSaysYes() {
    frmNotice notice;
    bool stillOpen = false;
    QTimer::singleShot(0, &notice, [&] {
        QTest::keyClick(&notice, Qt::Key_Escape);
        stillOpen = notice.isVisible() && notice.Answer().isEmpty();
        QTest::keyClick(&notice, Qt::Key_Return);
    });
    notice.exec();
    QVERIFY(stillOpen);
    QCOMPARE(notice.Answer(), QStringLiteral("Yes"));
}

void SharedWindowsTest::noticeWordsTickTheBox() {
    frmNotice notice;
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice, 30000));
    QTest::mouseClick(Control<QLabel>(&notice, "Label1"), Qt::LeftButton);
    QVERIFY(!KeepShowingBox(&notice)->isChecked());
    QTest::mouseClick(Control<QLabel>(&notice, "Label1"), Qt::LeftButton);
    QVERIFY(KeepShowingBox(&notice)->isChecked());
}

void SharedWindowsTest::progressEnlargesOnlyTheInformation() {
    frmProgress progress;
    const double points = progress.font().pointSizeF();
    const double screenWidth = QGuiApplication::primaryScreen()->size().width();
    QCOMPARE(progress.InfoFont().pointSizeF(), points * screenWidth / 640.0 * 0.75);
    for (const char* name : {"Command1", "Label2", "Label3"})
        QCOMPARE(Control<QWidget>(&progress, name)->font().pointSizeF(), points);
    QCOMPARE(Control<QLabel>(&progress, "Label1")->font().pointSizeF(), 8.25);
}

void SharedWindowsTest::captionsFit_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"about", "about credits", "notice", "notice with one button",
                             "progress", "flash-freeze status"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void SharedWindowsTest::captionsFit() {
    QFETCH(QString, window);
    std::unique_ptr<QWidget> form;
    if (window.startsWith(QLatin1String("about"))) {
        auto about = std::make_unique<frmAbout>();
        if (window.endsWith(QLatin1String("credits")))
            about->ShowCredits();
        form = std::move(about);
    } else if (window.startsWith(QLatin1String("notice"))) {
        auto notice = std::make_unique<frmNotice>();
        notice->SetMessage(QStringLiteral(
            "This song has more than three verses, or more than three choruses and bridges. "
            "Only the first three of each are shown here; the projector shows them all."));
        if (window.endsWith(QLatin1String("button")))
            notice->MakeOneButton();
        form = std::move(notice);
    } else if (window == QLatin1String("progress")) {
        auto progress = std::make_unique<frmProgress>();
        progress->ShowInfo(QStringLiteral("Converting slides..."));
        form = std::move(progress);
    } else {
        auto status = std::make_unique<frmProgress>();
        for (const char* name : {"Label1", "Label2", "Label3"})
            Control<QLabel>(status.get(), name)->show();
        Control<QPushButton>(status.get(), "Command1")->hide();
        form = std::move(status);
    }
    form->show();
    VERIFY_CAPTIONS_FIT(form.get());
}

void SharedWindowsTest::captionCheckFindsCutCaptions_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");
    const QString keep = QStringLiteral("Keep showing this message at startup");
    const QString thanks = QStringLiteral(
        "Thank you for choosing Canticorama! It's highly recommended that you read the "
        "'Getting started' section in the help file.");
    QTest::newRow("label, room") << "label" << keep << QSize(300, 20) << true;
    QTest::newRow("label, too narrow") << "label" << keep << QSize(120, 20) << false;
    QTest::newRow("label, too low") << "label" << keep << QSize(300, 6) << false;
    QTest::newRow("wrapped label, room") << "wrapped" << thanks << QSize(200, 120) << true;
    QTest::newRow("wrapped label, too low") << "wrapped" << thanks << QSize(200, 30) << false;
    QTest::newRow("wrapped label, word too wide")
        << "wrapped" << QStringLiteral("Canticorama!Canticorama!") << QSize(40, 200) << false;
    QTest::newRow("button, room") << "button" << QStringLiteral("&Skip it") << QSize(80, 24)
                                  << true;
    QTest::newRow("button, too narrow")
        << "button" << QStringLiteral("&Song Usage tracking") << QSize(50, 36) << false;
    QTest::newRow("check box, room") << "check" << keep << QSize(300, 20) << true;
    QTest::newRow("check box, too narrow") << "check" << keep << QSize(100, 20) << false;
    QTest::newRow("option button, too narrow") << "radio" << keep << QSize(100, 20) << false;
    QTest::newRow("group box, room")
        << "group" << QStringLiteral("Welcome to Canticorama!") << QSize(300, 100) << true;
    QTest::newRow("group box, too narrow")
        << "group" << QStringLiteral("Welcome to Canticorama!") << QSize(60, 100) << false;
    QTest::newRow("menu bar, room")
        << "menus" << QStringLiteral("&Options") << QSize(400, 100) << true;
    QTest::newRow("menu bar, entries behind the extension")
        << "menus" << QStringLiteral("&Options") << QSize(60, 100) << false;
}

void SharedWindowsTest::captionCheckFindsCutCaptions() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    QMainWindow window;
    window.resize(size + QSize(40, 60));
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    QWidget* control = nullptr;
    if (kind == QLatin1String("label") || kind == QLatin1String("wrapped")) {
        auto* label = new QLabel(text, central);
        label->setWordWrap(kind == QLatin1String("wrapped"));
        control = label;
    } else if (kind == QLatin1String("button")) {
        control = new QPushButton(text, central);
    } else if (kind == QLatin1String("check")) {
        control = new QCheckBox(text, central);
    } else if (kind == QLatin1String("radio")) {
        control = new QRadioButton(text, central);
    } else if (kind == QLatin1String("group")) {
        control = new QGroupBox(text, central);
    } else {
        for (const char* title : {"&File", "&Options", "&Tools", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(text);
        window.resize(size);
    }
    if (control)
        control->setGeometry(QRect(QPoint(10, 10), size));
    window.show();
    const QStringList cut = CutCaptions(&window);
    QVERIFY2(cut.isEmpty() == fits, qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(SharedWindowsTest)
#include "tst_sharedwindows.moc"
