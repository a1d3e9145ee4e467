#include "bench/support/LineReporter.h"

#include <QApplication>
#include <QTemporaryDir>

// The benchmarks run inside a QApplication (the drawing needs one) with a
// program folder of their own.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("CANTICORAMA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
