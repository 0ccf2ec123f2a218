#include "kerbo_core.h"
#include "support/rule_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QtTest>

namespace {

const QStringList kPictures = {
    "J7503", "J7515", "P0545", "P0556", "P0562", "P0602", "P0612A", "P0616", "P0632", "P0671", "P0816",
    "P0827_1", "R8022", "R8522", "R8524", "R8535", "TS4035C", "TS4035F", "TS4035I", "TS4039", "TS4050",
    "TS4578", "TS4587", "TS4646", "TS4647", "TS4650", "TS4656", "TS4664", "TS4669", "TS4670", "TS4671",
    "TS4672", "TS4674", "TS4684", "TS4693A", "TS4703", "TS4715", "VL2006",
    // The answers of "Show me, Tell me".
    "SMCAR01A", "SMCAR01B", "SMCAR02", "SMCAR03", "SMCAR04", "SMCAR05", "SMCAR06", "SMCAR07", "SMCAR08",
    "SMCAR09", "SMCAR10", "SMCAR11", "SMCAR12", "SMCAR13", "SMBIKE01", "SMBIKE02", "SMBIKE03", "SMBIKE04",
    "SMBIKE05", "SMBIKE06", "SMBIKE07", "SMBIKE08", "SMBIKE09", "SMBIKE10"};
// The signs, markings and lights of the sign questions: SG01 to SG26, SG30 to
// SG58, SG60 to SG66 and SG70 to SG72.
QStringList sign_pictures()
{
    QStringList names;
    for (const auto& [first, last] : {std::pair{1, 26}, {30, 58}, {60, 66}, {70, 72}})
        for (int n = first; n <= last; ++n)
            names << QStringLiteral("SG%1").arg(n, 2, 10, QLatin1Char('0'));
    return names;
}
const QStringList kAllPictures = kPictures + sign_pictures();
const QStringList kVoices = {
    "1_1.MP3", "A1.MP3", "A2.MP3", "END1.MP3", "INTRO1.MP3", "INTRO_1.MP3", "LETSWATCHAGAIN.MP3", "Q1.MP3",
    "Q2.MP3",
    // Stage introductions and closings, and the parts of the third hazard help answer.
    "INTRO_2.MP3", "INTRO_3.MP3", "INTRO_4.MP3", "END2.MP3", "END3.MP3", "END4.MP3", "A3.MP3", "A3_2.MP3",
    "A3_3.MP3", "A3_4.MP3", "A3_5.MP3"};
// The introduction and the four training sections.
const QStringList kVideos = {"HT0.WMV", "HT1.WMV", "HT2.WMV", "HT3.WMV", "HT4.WMV"};
// Spoken lead-ins of stage assessment clips 2 to 12.
const QStringList kLeadIns = {"1-4-26.MP3",  "1-6-65.MP3", "2-1-13.MP3", "2-4-86.MP3",
                              "2-5-126.MP3", "3-1-94.MP3", "3-2-92.MP3", "3-4-111.MP3",
                              "4-1-109.MP3", "4-2-75.MP3", "4-3-28.MP3"};
QStringList pool_clips()
{
    QStringList names;
    for (int e = 1; e <= kHazardPoolSize; ++e)
        names << hazard_pool_clip(e);
    return names;
}
const QStringList kClips =
    QStringList{"08.MPG",       "1_1_8VOX.MPG", "026.MPG",      "065.MPG",      "013.MPG",
                "086.MPG",      "126.MPG",      "094.MPG",      "092.MPG",      "111.MPG",
                "109.MPG",      "075.MPG",      "028.MPG",      "1_4_26VO.MPG", "1_6_65VO.MPG",
                "2_1_13VO.MPG", "2_4_86VO.MPG", "2_5_126V.MPG", "3_1_94VO.MPG", "3_2_92VO.MPG",
                "3_4_111V.MPG", "4_1_109V.MPG", "4_2_75VO.MPG", "4_3_28VO.MPG"} +
    pool_clips();
const QStringList kTexts = {"CAR.TXT", "BIKE.TXT", "ADI.TXT", "SIGNS.TXT", "ALIST.TXT", "HAZARDLIST.TXT"};
// What the generator placed in each hazard clip (read by the content tests).
const QStringList kRecords = {"HAZARDS.JSON", "PICTURE_TEXT.JSON"};
// Captions of every narration, and the clip library's pictures.
const QStringList kCaptions = {"1-4-26.MP3.VTT",   "1-6-65.MP3.VTT",
                               "1_1.MP3.VTT",      "1_1_8VOX.MPG.VTT",
                               "1_4_26VO.MPG.VTT", "1_6_65VO.MPG.VTT",
                               "2-1-13.MP3.VTT",   "2-4-86.MP3.VTT",
                               "2-5-126.MP3.VTT",  "2_1_13VO.MPG.VTT",
                               "2_4_86VO.MPG.VTT", "2_5_126V.MPG.VTT",
                               "3-1-94.MP3.VTT",   "3-2-92.MP3.VTT",
                               "3-4-111.MP3.VTT",  "3_1_94VO.MPG.VTT",
                               "3_2_92VO.MPG.VTT", "3_4_111V.MPG.VTT",
                               "4-1-109.MP3.VTT",  "4-2-75.MP3.VTT",
                               "4-3-28.MP3.VTT",   "4_1_109V.MPG.VTT",
                               "4_2_75VO.MPG.VTT", "4_3_28VO.MPG.VTT",
                               "A1.MP3.VTT",       "A2.MP3.VTT",
                               "A3.MP3.VTT",       "A3_2.MP3.VTT",
                               "A3_3.MP3.VTT",     "A3_4.MP3.VTT",
                               "A3_5.MP3.VTT",     "END1.MP3.VTT",
                               "END2.MP3.VTT",     "END3.MP3.VTT",
                               "END4.MP3.VTT",     "HT0.WMV.VTT",
                               "HT1.WMV.VTT",      "HT2.WMV.VTT",
                               "HT3.WMV.VTT",      "HT4.WMV.VTT",
                               "INTRO1.MP3.VTT",   "INTRO_1.MP3.VTT",
                               "INTRO_2.MP3.VTT",  "INTRO_3.MP3.VTT",
                               "INTRO_4.MP3.VTT",  "LETSWATCHAGAIN.MP3.VTT",
                               "Q1.MP3.VTT",       "Q2.MP3.VTT"};
const QStringList kThumbnails = {"0_001.THUMB.JPG", "0_002.THUMB.JPG", "0_003.THUMB.JPG", "0_004.THUMB.JPG",
                                 "0_005.THUMB.JPG", "0_006.THUMB.JPG", "0_007.THUMB.JPG", "0_008.THUMB.JPG",
                                 "0_009.THUMB.JPG", "0_010.THUMB.JPG", "0_011.THUMB.JPG", "0_012.THUMB.JPG",
                                 "0_013.THUMB.JPG", "0_014.THUMB.JPG", "0_015.THUMB.JPG", "0_016.THUMB.JPG",
                                 "0_017.THUMB.JPG", "0_018.THUMB.JPG", "0_019.THUMB.JPG", "0_020.THUMB.JPG",
                                 "0_021.THUMB.JPG", "0_022.THUMB.JPG", "0_023.THUMB.JPG", "0_024.THUMB.JPG"};

// Names the content set does not hold: one past each of its numbered runs,
// and the progress-bar component the start-up no longer installs.
const QStringList kAbsent = {"intro_5.mp3", "End5.mp3", "HT5.WMV", "0_025.MPG", "a3_6.mp3", "MSCOMCTL.OCX"};

QStringList warnings;
QtMessageHandler previous_handler = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("kerbo:")))
        warnings << text;
    else if (previous_handler)
        previous_handler(type, context, text);
}

QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString scratch(const QString& file_name)
{
    return scratch_dir() + QLatin1Char('/') + file_name;
}

// What the first bytes of each kind of media must be.
bool has_kind(const QByteArray& b, const QString& kind)
{
    auto u = [&](int i) { return i < b.size() ? quint8(b.at(i)) : 0; };
    if (kind == "jpeg")
        return u(0) == 0xFF && u(1) == 0xD8 && u(2) == 0xFF;
    if (kind == "mpeg1-ps") // pack start code with the MPEG-1 marker bits
        return u(0) == 0 && u(1) == 0 && u(2) == 1 && u(3) == 0xBA && (u(4) & 0xF0) == 0x20;
    if (kind == "asf")
        return b.startsWith(QByteArray::fromHex("3026B2758E66CF11A6D900AA0062CE6C"));
    if (kind == "mp3")
        return b.startsWith("ID3") || (u(0) == 0xFF && (u(1) & 0xE0) == 0xE0);
    if (kind == "json")
        return QJsonDocument::fromJson(b).isObject();
    if (kind == "vtt")
        return b.startsWith("WEBVTT") && !b.contains('\0');
    if (kind == "text")
        return !b.isEmpty() && b.contains("\r\n") && !b.contains('\0');
    return false;
}

} // namespace

class TestContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        previous_handler = qInstallMessageHandler(capture);
        QVERIFY(!scratch_dir().isEmpty());
    }

    void cleanupTestCase() { qInstallMessageHandler(previous_handler); }

    void init()
    {
        values() = RuleValues{};
        warnings.clear();
        forget_reported_media_problems();
    }

    void the_program_carries_exactly_the_catalogue()
    {
        QStringList expected = kAllPictures + kVoices + kLeadIns + kClips + kTexts + kRecords + kVideos +
                               kCaptions + kThumbnails;
        expected.sort();
        QStringList held = QDir(QStringLiteral(":/custom")).entryList(QDir::Files);
        held.sort();
        QCOMPARE(held, expected);
    }

    void catalogue_names_extract_to_their_kind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const QString& n : kAllPictures)
            QTest::newRow(qPrintable(n)) << n << "jpeg";
        for (const QString& n : kVoices + kLeadIns)
            QTest::newRow(qPrintable(n)) << n << "mp3";
        for (const QString& n : kClips)
            QTest::newRow(qPrintable(n)) << n << "mpeg1-ps";
        for (const QString& n : kTexts)
            QTest::newRow(qPrintable(n)) << n << "text";
        for (const QString& n : kRecords)
            QTest::newRow(qPrintable(n)) << n << "json";
        for (const QString& n : kVideos)
            QTest::newRow(qPrintable(n)) << n << "asf";
        for (const QString& n : kCaptions)
            QTest::newRow(qPrintable(n)) << n << "vtt";
        for (const QString& n : kThumbnails)
            QTest::newRow(qPrintable(n)) << n << "jpeg";
    }

    void catalogue_names_extract_to_their_kind()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QString asked = name;
        const QString path = extract_media(asked);
        QCOMPARE(path, scratch(QStringLiteral("orvandemo") + name));
        const QByteArray bytes = file_bytes(path);
        QVERIFY2(has_kind(bytes, kind), qPrintable(name + " is not " + kind));
        QCOMPARE(bytes, read_resource(name).value_or(QByteArray()));
        QVERIFY(warnings.isEmpty());
    }

    void absent_names_are_reported_once_and_leave_nothing_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& n : kAbsent)
            QTest::newRow(qPrintable(n)) << n;
        QTest::newRow("a question picture that does not exist") << "theorypics\\XX9999.jpg";
        QTest::newRow("folder stripped only in lower case") << "THEORYPICS\\R8522.JPG";
    }

    void absent_names_are_reported_once_and_leave_nothing()
    {
        QFETCH(QString, name);
        QString asked = name;
        QCOMPARE(extract_media(asked), QString());
        QVERIFY(!QFileInfo::exists(scratch(QStringLiteral("orvandemo") + asked)));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(asked), qPrintable(warnings.first()));

        // The screens ask again on every pass; the report is not repeated.
        asked = name;
        QCOMPARE(extract_media(asked), QString());
        QCOMPARE(warnings.size(), 1);
    }

    void names_are_stripped_and_files_named_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("stripped");
        QTest::addColumn<QString>("resource");
        QTest::newRow("question picture, bank's spelling") << "theorypics\\TS4035i.jpg"
                                                           << "TS4035i"
                                                           << "TS4035I";
        QTest::newRow("question picture") << "theorypics\\R8522.jpg"
                                          << "R8522"
                                          << "R8522";
        QTest::newRow("sound keeps its extension") << "LetsWatchAgain.mp3"
                                                   << "LetsWatchAgain.mp3"
                                                   << "LETSWATCHAGAIN.MP3";
        QTest::newRow("built as the assessment builds it")
            << QString("intro_" + QString::number(1) + ".mp3") << "intro_1.mp3"
            << "INTRO_1.MP3";
        QTest::newRow("video built from its parts")
            << QString("HT" + QString::number(0) + ".WMV") << "HT0.WMV"
            << "HT0.WMV";
        QTest::newRow("section video built from its parts")
            << QString("HT" + QString::number(3) + ".WMV") << "HT3.WMV"
            << "HT3.WMV";
        QTest::newRow("stage closing as the assessment asks")
            << QString("End" + QString::number(4) + ".mp3") << "End4.mp3"
            << "END4.MP3";
        QTest::newRow("every occurrence removed") << "theorypics\\theorypics\\P0545.jpg.jpg"
                                                  << "P0545"
                                                  << "P0545";
        QTest::newRow("occurrence inside the name") << "P06.jpg12A"
                                                    << "P0612A"
                                                    << "P0612A";
    }

    void names_are_stripped_and_files_named()
    {
        QFETCH(QString, asked);
        QFETCH(QString, stripped);
        QFETCH(QString, resource);
        const QString path = extract_media(asked);
        QCOMPARE(asked, stripped);
        QCOMPARE(path, scratch(QStringLiteral("orvandemo") + stripped));
        QCOMPARE(file_bytes(path), read_resource(resource).value_or(QByteArray("missing")));
    }

    void any_case_finds_the_resource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower") << "08.mpg";
        QTest::newRow("mixed") << "Hazardlist.txt";
        QTest::newRow("lower list") << "alist.txt";
        QTest::newRow("lower picture") << "ts4035i";
        QTest::newRow("lower voice") << "q1.mp3";
        QTest::newRow("mixed video") << "ht0.wmv";
    }

    void any_case_finds_the_resource()
    {
        QFETCH(QString, name);
        QString asked = name;
        const QString path = extract_media(asked);
        QCOMPARE(path, scratch(QStringLiteral("orvandemo") + name));
        QCOMPARE(file_bytes(path), read_resource(name.toUpper()).value_or(QByteArray("missing")));
        QVERIFY(warnings.isEmpty());
    }

    void extracting_twice_leaves_one_file_with_the_same_bytes()
    {
        QString name = QStringLiteral("08.MPG");
        const QString first = extract_media(name);
        name = QStringLiteral("08.MPG");
        const QString second = extract_media(name);
        QCOMPARE(second, first);
        QCOMPARE(file_bytes(first), read_resource(QStringLiteral("08.MPG")).value_or(QByteArray()));
        const QStringList files =
            QDir(scratch_dir())
                .entryList({QStringLiteral("orvandemo08.MPG*")}, QDir::Files | QDir::CaseSensitive);
        QCOMPARE(files, QStringList{QStringLiteral("orvandemo08.MPG")});
    }

    void a_damaged_file_is_replaced_and_a_sound_one_left_alone()
    {
        QString name = QStringLiteral("Q2.MP3");
        const QString path = extract_media(name);
        const QByteArray good = file_bytes(path);
        // A player may be reading the file: identical bytes are not written again.
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        name = QStringLiteral("Q2.MP3");
        QCOMPARE(extract_media(name), path);
        QCOMPARE(QFileInfo(path).lastModified().toUTC().toSecsSinceEpoch(), old.toSecsSinceEpoch());
        // A file left half written is made whole.
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(good.left(100));
        }
        name = QStringLiteral("Q2.MP3");
        QCOMPARE(extract_media(name), path);
        QCOMPARE(file_bytes(path), good);
    }

    void a_failed_write_is_reported_once_and_leaves_no_path()
    {
        // A directory standing where the file must go makes the write fail.
        const QString blocked = scratch(QStringLiteral("orvandemoA2.MP3"));
        QFile::remove(blocked);
        QVERIFY(QDir().mkpath(blocked));
        QString name = QStringLiteral("A2.MP3");
        QCOMPARE(extract_media(name), QString());
        name = QStringLiteral("A2.MP3");
        QCOMPARE(extract_media(name), QString());
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String("A2.MP3")), qPrintable(warnings.first()));

        QVERIFY(QDir(blocked).removeRecursively());
        name = QStringLiteral("A2.MP3");
        QCOMPARE(extract_media(name), blocked);
    }
};

QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
