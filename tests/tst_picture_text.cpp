// The text alternatives of the pictures and what the real test's clock
// says aloud: rules of the accessibility layer, tested without a display.
#include "access/picture_text.h"
#include "access/time_announcement.h"
#include "content/resource_store.h"
#include "kerbo_core.h"
#include "support/rule_values.h"
#include "theory/answer_review.h"

#include <QtTest>

class TestPictureText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        init_content_resources();
    }

    // Every picture a bank (the sign checker's included) shows has a text.
    void every_picture_has_a_text_data()
    {
        QTest::addColumn<QString>("bank");
        for (const char* bank : {"CAR.TXT", "BIKE.TXT", "ADI.TXT", "SIGNS.TXT"})
            QTest::newRow(bank) << QString::fromLatin1(bank);
    }
    void every_picture_has_a_text()
    {
        QFETCH(QString, bank);
        const std::optional<QByteArray> bytes = read_resource(bank);
        QVERIFY(bytes);
        // The bank is shared state; it is cleared here so that a row does not see questions left
        // by a longer bank before it.
        values() = RuleValues{};
        const int count = parse_question_bank(values().bank, *bytes);
        QVERIFY(count > 0);
        QStringList missing;
        int pictures = 0;
        // The table is filled from 1; the second condition keeps the index below kQuestionCapacity
        // whatever count the parser returns.
        for (int i = 1; i <= count && i < kQuestionCapacity; ++i) {
            const QuestionPictures shown = question_pictures(values().bank.question_table[size_t(i)]);
            for (const QString& name : QStringList{shown.question} + shown.answers) {
                if (name.isEmpty())
                    continue;
                ++pictures;
                // Names are collected once each and reported together, so one failing run lists
                // all the gaps of a bank.
                if (picture_text(name).isEmpty() && !missing.contains(name))
                    missing << name;
            }
        }
        // Without this a bank whose pictures were not recognised would pass with nothing checked.
        QVERIFY(pictures > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void picture_names_are_keyed_as_stored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("bare") << "sg01"
                              << "SG01";
        // The folder up to the backslash and the extension go, the rest is put in capitals.
        QTest::newRow("with folder and extension") << "theorypics\\ts4035c.jpg"
                                                   << "TS4035C";
        QTest::newRow("underscore") << "P0827_1"
                                    << "P0827_1";
    }
    void picture_names_are_keyed_as_stored()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(picture_key(name), key);
        // A key of the right form is not enough: it must also find a text in the list.
        QVERIFY(!picture_text(name).isEmpty());
    }

    void unreadable_picture_list_is_reported()
    {
        QString problem;
        QVERIFY(parse_picture_texts("{ not json", &problem).isEmpty());
        QVERIFY(!problem.isEmpty());
        // A text of blanks only is dropped, leaving the one entry for sg01. problem still holds
        // the earlier error, so a successful parse has to clear it.
        QCOMPARE(parse_picture_texts(R"({"sg01": "A triangle", "SG02": "  "})", &problem).size(), 1);
        QVERIFY(problem.isEmpty());
    }

    // The real test's clock speaks every five minutes and at one minute.
    void time_left_is_announced_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("said");
        QTest::newRow("full time") << 40 * 60 << "40 minutes left";
        // Only exact values are spoken: 2400 is a multiple of 300, 2399 is not, and neither is
        // 240. 60 is spoken as well, and 0 stays silent although it divides by 300.
        QTest::newRow("a second later") << 40 * 60 - 1 << "";
        QTest::newRow("five minutes") << 300 << "5 minutes left";
        QTest::newRow("four minutes") << 240 << "";
        QTest::newRow("one minute") << 60 << "1 minute left";
        QTest::newRow("thirty seconds") << 30 << "";
        QTest::newRow("time up") << 0 << "";
    }
    void time_left_is_announced()
    {
        QFETCH(int, seconds);
        QFETCH(QString, said);
        QCOMPARE(time_left_announcement(seconds), said);
    }
};

QTEST_GUILESS_MAIN(TestPictureText)
#include "tst_picture_text.moc"
