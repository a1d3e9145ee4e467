#include "core/FormRegistry.h"
#include "core/frmProgress.h"
#include "media/SlideExport.h"
#include "tests/media/SlideRig.h"
#include "tests/support/TypingPacer.h"
#include "tests/support/Waits.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

// The waits of a slide import (the pause before LibreOffice, the progress
// window's updates) with the operator pressing keys meanwhile.
namespace {
// The console as far as the import goes: keypad 3 opens the next queue
// item, a deck to import; other keys type.
class Console : public QLineEdit {
public:
    QStringList log;
    QString deck;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_3 && event->modifiers().testFlag(Qt::KeypadModifier)) {
            log << QStringLiteral("import begins");
            const int slides = SlideExport::PPTSlideshow2jpegs(deck, 1);
            log << QStringLiteral("import ends with %1").arg(slides);
            return;
        }
        log << event->text();
        QLineEdit::keyPressEvent(event);
    }
};

void Press(QWidget* to, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}
} // namespace

class tst_SlideImportWaits : public QObject {
    Q_OBJECT
private slots:
    void keysDuringAnImportComeAfterIt();
    void progressWindowGoneDuringTheImport();
};

// A keypad 3 during an import opens nothing inside it: the next import and
// the keys after it come once it is over, in the order they were pressed.
void tst_SlideImportWaits::keysDuringAnImportComeAfterIt() {
    SlideRig rig;
    TypingPacer pacer;
    rig.converter.Pages(2);
    Console console;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    console.deck = rig.deck;
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console, EventTimeoutMs));
    pacer.atFirstWait = [&] {
        Press(&console, Qt::Key_3, QStringLiteral("3"), Qt::KeypadModifier);
        Press(&console, Qt::Key_X, QStringLiteral("x"));
    };
    Press(&console, Qt::Key_3, QStringLiteral("3"), Qt::KeypadModifier);
    const QStringList inTurn{"import begins", "import ends with 2", "import begins",
                             "import ends with 2", "x"};
    QTRY_COMPARE_WITH_TIMEOUT(console.log, inTurn, EventTimeoutMs);
    QCOMPARE(rig.converter.runPrograms.size(), 2);
    QCOMPARE(console.text(), QStringLiteral("x"));
    QVERIFY(pacer.Typed());
    QTRY_VERIFY_WITH_TIMEOUT(!FindForm(QStringLiteral("frmProgress")), EventTimeoutMs);
}

// The progress window is the one shared window: one closed while the import
// runs (a status window's timer, another step) is passed over, and the
// import ends as it would.
void tst_SlideImportWaits::progressWindowGoneDuringTheImport() {
    SlideRig rig;
    rig.converter.Pages(3);
    rig.converter.onRun = [] { delete FindForm(QStringLiteral("frmProgress")); };
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 3);
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(QFileInfo::exists(SlideExport::SlideFile(i)));
}

QTEST_MAIN(tst_SlideImportWaits)
#include "tst_slideimportwaits.moc"
