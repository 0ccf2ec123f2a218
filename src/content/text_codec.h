#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Content text files are one byte per character, Windows-1252.
QString decode_cp1252(const QByteArray& bytes);
QByteArray encode_cp1252(const QString& text);

// Lines ended by CR LF, a lone CR or a lone LF. A final line end adds no
// empty line.
QList<QByteArray> split_byte_lines(const QByteArray& bytes);
QStringList split_text_lines(const QByteArray& bytes);
