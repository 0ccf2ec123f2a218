#include "question_key.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>

namespace {
QString normalised(const QString& s)
{
    return s.simplified().toCaseFolded();
}
} // namespace

qint64 question_key(const QString& text, const QStringList& correct_answer_texts)
{
    QStringList answers;
    for (const QString& a : correct_answer_texts)
        answers << normalised(a);
    std::sort(answers.begin(), answers.end());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(normalised(text).toUtf8());
    for (const QString& a : answers) {
        hash.addData(QByteArrayView("\n"));
        hash.addData(a.toUtf8());
    }
    const QByteArray digest = hash.result();
    return qFromBigEndian<qint64>(digest.constData());
}
