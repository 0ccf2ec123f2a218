#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Text alternatives of the question and sign pictures: what each picture
// shows (shape, colour, symbol, words), never what it means.

// Reads the list (a JSON object of picture name to text); names are kept
// upper-case. `problem` says why a list is unsound; empty when it is sound.
QHash<QString, QString> parse_picture_texts(const QByteArray& json, QString* problem = nullptr);

// The picture's name as the lists key it: upper-case, without folder or
// extension ("theorypics\\sg01.jpg" is "SG01").
QString picture_key(const QString& picture_name);

// The text of a picture from the built-in list PICTURE_TEXT.JSON; empty when
// it has none.
QString picture_text(const QString& picture_name);
