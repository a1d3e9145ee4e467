// A projector command's code text through ProjectorCode::CodeToBytes and the
// port's line settings text through SerialLineSettings::Parse (the first
// byte chooses): what either takes must hold together.
#include "setups/ProjectorCode.h"
#include "setups/SerialLineSettings.h"
#include "tests/fuzz/FuzzHome.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(FuzzHome::Bytes(data + 1, size - 1));
    if (data[0] & 1) {
        SerialLineSettings s;
        const QString error = SerialLineSettings::Parse(text, &s);
        if (error.isEmpty()) {
            // What was taken joins back into a text that is taken the same.
            const QStringList parts = text.split(QLatin1Char(','));
            SerialLineSettings again;
            FuzzHome::Require(
                SerialLineSettings::Parse(
                    SerialLineSettings::Join(parts[0], parts[1], qint16(s.dataBits),
                                             qint16(s.stopBits == QSerialPort::TwoStop ? 2 : 1)),
                    &again)
                    .isEmpty(),
                "taken settings join into a text that is taken");
            FuzzHome::Require(again.baudRate == s.baudRate && again.parity == s.parity &&
                                  again.dataBits == s.dataBits && again.stopBits == s.stopBits,
                              "taken settings join into the same settings");
        }
        return 0;
    }
    QByteArray buffer;
    const QString error = ProjectorCode::CodeToBytes(text, buffer);
    FuzzHome::Require(buffer.size() == ProjectorCode::BufferSize, "the buffer is 32 bytes");
    FuzzHome::Require(error.isEmpty() || error == QLatin1String("Type mismatch") ||
                          error == QLatin1String("Overflow"),
                      "a failure is a type mismatch or an overflow");
    if (error.isEmpty()) {
        FuzzHome::Require(buffer[30] == 0 && buffer[31] == 0, "the last two bytes stay zero");
        // Each value written back as a decimal number gives the same bytes.
        const qsizetype values =
            qMin<qsizetype>(text.count(QLatin1Char(' ')) + 1, ProjectorCode::MaxValues);
        QStringList decimal;
        for (qsizetype i = 0; i < values; ++i)
            decimal << QString::number(quint8(buffer[i]));
        QByteArray again;
        FuzzHome::Require(
            ProjectorCode::CodeToBytes(decimal.join(QLatin1Char(' ')), again).isEmpty() &&
                again == buffer,
            "the bytes as decimal values convert to the same bytes");
    }
    return 0;
}
