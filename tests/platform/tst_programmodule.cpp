#include "platform/PdfReader.h"
#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// Finding the program's modules: beside the program, then in the installed
// library folder; a missing module or function is told, never a crash.
class ProgramModuleTest : public QObject {
    Q_OBJECT
private slots:
    void lookedForBesideTheProgramThenInstalled();
    void theModuleBesideTheProgramIsFound();
    void whatIsMissingIsNamed_data();
    void whatIsMissingIsNamed();
};

void ProgramModuleTest::lookedForBesideTheProgramThenInstalled() {
    const QStringList paths =
        ProgramModule::Candidates(QStringLiteral("pdf"), QStringLiteral("/opt/c/bin"));
    QCOMPARE(paths.size(), 2);
    QCOMPARE(paths[0], QStringLiteral("/opt/c/bin/canticorama-pdf.so"));
    // The installed library folder is the program's own, outside bin/.
    QVERIFY2(paths[1].startsWith(QStringLiteral("/opt/c/lib")), qPrintable(paths[1]));
    QVERIFY2(paths[1].endsWith(QStringLiteral("/canticorama/canticorama-pdf.so")),
             qPrintable(paths[1]));
}

void ProgramModuleTest::theModuleBesideTheProgramIsFound() {
    // The build puts its modules beside the programs, tests included.
    QString error;
    QVERIFY2(ProgramModule::Function(QStringLiteral("pdf"), CANTICORAMA_OPEN_PDF_READER, &error),
             qPrintable(error));
}

void ProgramModuleTest::whatIsMissingIsNamed_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("named");
    QTest::newRow("no such module") << "nosuch"
                                    << "Anything"
                                    << "canticorama-nosuch.so";
    QTest::newRow("no such function") << "pdf"
                                      << "NoSuchFunction"
                                      << "NoSuchFunction";
}

void ProgramModuleTest::whatIsMissingIsNamed() {
    QFETCH(QString, module);
    QFETCH(QString, function);
    QFETCH(QString, named);
    QString error;
    QVERIFY(!ProgramModule::Function(module, function.toLatin1().constData(), &error));
    QVERIFY2(error.contains(named), qPrintable(error));
}

QTEST_GUILESS_MAIN(ProgramModuleTest)
#include "tst_programmodule.moc"
