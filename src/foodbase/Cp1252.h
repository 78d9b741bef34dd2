// The one Windows-1252 codec of the program: every data file is read and written through it.
#pragma once

#include <QByteArray>
#include <QString>

namespace Cp1252 {

QString decode(QByteArrayView bytes);
// The same, added at the end of `text`.
void appendDecoded(QString& text, QByteArrayView bytes);
// Whether `bytes` decode to `text`, without decoding them.
bool decodesTo(QByteArrayView bytes, QStringView text);

// Characters that Windows-1252 cannot hold are written as "?" so that a file never gets a
// byte that reads back as something else.
QByteArray encode(QStringView text);

bool canEncode(QStringView text);

} // namespace Cp1252
