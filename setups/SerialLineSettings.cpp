/*
 * Turns a comma-joined line text into the values QSerialPort takes, and builds such a text from
 * four stored values. Parse goes from left to right on a local struct and returns a message at the
 * first part it cannot take; the caller's struct is written only after all four have passed. Join
 * checks nothing, so Parse can still refuse a text that Join made.
 */
#include "setups/SerialLineSettings.h"

#include <QStringList>

namespace {

QString Refused(const QString& what, const QString& text) {
    return QStringLiteral("Invalid %1 in the port settings \"%2\"").arg(what, text);
}

} // namespace

QString SerialLineSettings::Parse(const QString& text, SerialLineSettings* out) {
    // Empty parts are kept: "9600,,8,1" has four parts and fails at the parity, while "9600,N,8"
    // has three and fails at the count.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return Refused(QStringLiteral("number of parts"), text);
    SerialLineSettings s;

    bool ok = false;
    const QString baud = parts[0].trimmed();
    // A blank part leaves ok false. The test below looks at ok first, so front() is not reached on
    // an empty string.
    const uint baudValue = baud.toUInt(&ok);
    // Digits only: toUInt would take a sign or blanks inside.
    if (!ok || baudValue == 0 || baudValue > 4000000 || baud.front() == QLatin1Char('+'))
        return Refused(QStringLiteral("baud rate"), text);
    s.baudRate = qint32(baudValue);

    // Upper-casing lets "n" pass as "N".
    const QString parity = parts[1].trimmed().toUpper();
    if (parity == QLatin1String("N"))
        s.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("E"))
        s.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("O"))
        s.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("M"))
        s.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("S"))
        s.parity = QSerialPort::SpaceParity;
    else
        return Refused(QStringLiteral("parity"), text);

    const QString data = parts[2].trimmed();
    if (data == QLatin1String("5"))
        s.dataBits = QSerialPort::Data5;
    else if (data == QLatin1String("6"))
        s.dataBits = QSerialPort::Data6;
    else if (data == QLatin1String("7"))
        s.dataBits = QSerialPort::Data7;
    else if (data == QLatin1String("8"))
        s.dataBits = QSerialPort::Data8;
    else
        return Refused(QStringLiteral("data bits"), text);

    // A Linux line has no 1.5 stop bits; the settings store the choice as 2
    // (a whole number), so "1.5" reaches here only from elsewhere and is
    // refused rather than opened with another framing.
    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        s.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("2"))
        s.stopBits = QSerialPort::TwoStop;
    else
        return Refused(QStringLiteral("stop bits"), text);

    *out = s;
    return QString();
}

QString SerialLineSettings::Join(const QString& baudRate, const QString& parity, qint16 dataBits,
                                 qint16 stopBits) {
    return QStringList{baudRate.trimmed(), parity.trimmed(), QString::number(dataBits),
                       QString::number(stopBits)}
        .join(QLatin1Char(','));
}
