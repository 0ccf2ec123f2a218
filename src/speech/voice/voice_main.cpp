// The read-aloud voice, a process of its own. The program writes one command a
// line to its standard input and reads what the engine does from its standard
// output:
//   in:  "rate <-1..1>", "start", "say <utterance> <text, base64>", "stop"
//   out: "started <engine> <voice> <problem>" (each base64),
//        "state <utterance> speaking|ready|error <problem, base64>"
// It ends when its input closes or the program kills it: Qt's offline engine
// cannot be stopped mid-phrase or torn down safely, so that is how a stop is
// made at once.

#include "SpeechWorker.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextToSpeech>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
void report(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray field(const QString& text)
{
    const QByteArray coded = text.toUtf8().toBase64();
    return coded.isEmpty() ? QByteArrayLiteral("-") : coded;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::atomic<int> utterance{0};
    SpeechWorker worker(utterance);
    QObject::connect(&worker, &SpeechWorker::started,
                     [](const QString& engine, const QString& voice, const QString& problem) {
                         report("started " + field(engine) + ' ' + field(voice) + ' ' + field(problem));
                     });
    QObject::connect(&worker, &SpeechWorker::engine_state, [](int said, int state, const QString& problem) {
        const QByteArray word = state == QTextToSpeech::Speaking ? "speaking"
                                : state == QTextToSpeech::Error  ? "error"
                                                                 : "ready";
        report("state " + QByteArray::number(said) + ' ' + word + ' ' + field(problem));
    });

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            // The program has gone: so does its voice, without tearing the engine down.
            std::fflush(stdout);
            std::_Exit(0);
        }
        pending.append(buffer, int(got));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QList<QByteArray> words = pending.left(end).trimmed().split(' ');
            pending.remove(0, end + 1);
            const QByteArray& command = words.value(0);
            if (command == "start") {
                worker.start();
            } else if (command == "rate" && words.size() == 2) {
                worker.set_rate(words[1].toDouble());
            } else if (command == "say" && words.size() == 3) {
                utterance = words[1].toInt();
                worker.say(utterance, QString::fromUtf8(QByteArray::fromBase64(words[2])));
            } else if (command == "stop") {
                ++utterance;
                worker.stop();
            }
        }
    });
    return app.exec();
}
