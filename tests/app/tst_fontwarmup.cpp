#include "app/FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

// The fonts read on a thread of their own while the program starts.
class FontWarmUpTest : public QObject {
    Q_OBJECT
private slots:
    void endsWhenTheApplicationNeverStood();
    void readsWhileTheMainThreadDrawsText();
};

void FontWarmUpTest::endsWhenTheApplicationNeverStood() {
    // A start that ends before its application object stands (a failed
    // display) must not wait for ever on the thread.
    { FontWarmUp fonts; }
    FontWarmUp finished;
    finished.Finish();
}

void FontWarmUpTest::readsWhileTheMainThreadDrawsText() {
    FontWarmUp fonts;
    fonts.ApplicationReady();
    // The main thread's own text meanwhile, as the splash draws it.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(22);
    QVERIFY(QFontMetrics(courier).horizontalAdvance(QStringLiteral("Canticorama!")) > 0);
    fonts.Finish();
    QVERIFY(!QFontDatabase::families().isEmpty());
}

QTEST_MAIN(FontWarmUpTest)
#include "tst_fontwarmup.moc"
