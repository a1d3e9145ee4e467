#pragma once

#include <QByteArray>
#include <QString>

// A projector command's code text: byte values separated by single blanks,
// each a decimal number, "&H" and hexadecimal digits or "&O" and octal
// digits; at most 30 values. A command always sends the whole 32-byte
// buffer, the code's bytes first and zeros after them.
class ProjectorCode {
public:
    static constexpr int BufferSize = 32;
    static constexpr int MaxValues = 30;

    // Fills buffer with the code's bytes (32 bytes, cleared first). Returns
    // an empty text when the code converts, else the error's description:
    // "Type mismatch" for a piece that is not a number (an empty piece left
    // by two blanks in a row or a blank at either end included), "Overflow"
    // for a value outside 0 to 255. The split keeps the rest of the text in
    // the 30th piece, so a 31st value makes that piece no number.
    static QString CodeToBytes(const QString& code, QByteArray& buffer);

    // One piece as a byte value: the number, rounded half to even, when it
    // lies in 0 to 255; else the error's description as above.
    static QString PieceToByte(const QString& piece, quint8* value);
};
