#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QTest>
#include <cstdlib>

// Pixels whose channels differ by more than fuzz; -1 for pictures of
// different sizes.
inline int CountDifferent(const QImage& first, const QImage& second, int fuzz) {
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return -1;
    int bad = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qRed(p[x]) - qRed(q[x])) > fuzz ||
                std::abs(qGreen(p[x]) - qGreen(q[x])) > fuzz ||
                std::abs(qBlue(p[x]) - qBlue(q[x])) > fuzz)
                ++bad;
        }
    }
    return bad;
}

// Compares a drawn picture with a reference picture kept beside the tests.
// Channels may differ by fuzz (text rendering differs a little between font
// builds) and up to maxBad pixels may differ by more. On failure both
// pictures are written into the test's working folder for a look.
inline bool MatchesReference(const QImage& actual, const QString& referencePath,
                             const QString& name, int fuzz = 24, int maxBad = 200) {
    const QImage expected = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    const QImage got = actual.convertToFormat(QImage::Format_RGB32);
    const int bad = CountDifferent(got, expected, fuzz);
    if (bad >= 0 && bad <= maxBad)
        return true;
    got.save(QDir::current().filePath(name + QStringLiteral("-actual.png")));
    if (!expected.isNull())
        expected.save(QDir::current().filePath(name + QStringLiteral("-expected.png")));
    qWarning("%s: %d pixels differ (sizes %dx%d and %dx%d); pictures saved in %s", qPrintable(name),
             bad, got.width(), got.height(), expected.width(), expected.height(),
             qPrintable(QDir::currentPath()));
    return false;
}
