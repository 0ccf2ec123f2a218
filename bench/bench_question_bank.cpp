#include "kerbo_core.h"
#include "support/bank_fixture.h"

#include <QtTest>

// Parses a full 1001-question bank; the plain line split of the same bytes is
// the floor to compare against.
class BenchQuestionBank : public QObject {
    Q_OBJECT

    QByteArray bank_;

private slots:
    void initTestCase()
    {
        QStringList lines;
        for (int s = 1; s <= 14; ++s) {
            lines << QStringLiteral("*S%1(72)").arg(s);
            for (int i = 1; i <= 72 && lines.size() < 20000; ++i) {
                const int number = (s - 1) * 72 + i;
                if (number > 1001)
                    break;
                lines << bank_question(number, s, i, QStringLiteral("a, c"), QStringLiteral("TS4035C"));
            }
        }
        lines << QStringLiteral("END OF LINE") << QStringLiteral("trailer");
        bank_ = bank_bytes(lines);
        QString problem;
        QCOMPARE(parse_question_bank(bank_, {}, &problem), 1001);
        QVERIFY(problem.isEmpty());
    }

    void parse_bank()
    {
        int count = 0;
        QBENCHMARK
        {
            count = parse_question_bank(bank_);
        }
        QCOMPARE(count, 1001);
    }

    // One figure, outside the repeated benchmark body.
    void throughput()
    {
        QElapsedTimer clock;
        clock.start();
        constexpr int runs = 50;
        for (int i = 0; i < runs; ++i)
            parse_question_bank(bank_);
        const double seconds = clock.nsecsElapsed() / 1e9;
        qInfo("%.0f questions per second (%d KiB bank)", runs * 1001 / seconds, int(bank_.size() / 1024));
    }

    void split_lines_only()
    {
        qsizetype lines = 0;
        QBENCHMARK
        {
            lines = split_text_lines(bank_).size();
        }
        QVERIFY(lines > 9000);
    }
};

QTEST_GUILESS_MAIN(BenchQuestionBank)
#include "bench_question_bank.moc"
