#pragma once

#include "hazard/hazard_record.h"

#include <QString>
#include <QtGlobal>

#include <array>

// One question of the loaded bank.
struct QuestionRecord {
    QString text;
    std::array<QString, 6> answers; // a to f; empty = no such answer
    QString explanation;
    QString picture; // names joined by "+", no folder or extension
    std::array<QString, 5> correct_letters;
    int correct_count = 0;
    int number = 0;
    int section = 0;
    int number_in_section = 0;
};

// One drawn question of the current theory test.
struct TestSlot {
    int question = 0;
    bool flagged = false;
    std::array<bool, 7> selected{}; // a to g
};

constexpr int kQuestionCapacity = 1001;
constexpr int kTopicCount = 21;

// Program-wide state shared by every window. Everything starts zero, empty or
// false; start-up fills the few fields it owns.
struct GlobalState {
    std::array<double, 3> hazard_window_start{};
    std::array<double, 3> hazard_window_end{};
    std::array<double, 3> hazard_band_width{};
    bool end_confirmed = false;
    QString profile_path;
    QString progress_string;
    std::array<int, 5> section_scores{};
    int final_theory_score = 0;
    int hazard_total = 0;
    bool hazard_clip = false;
    int hazard_assess_clip = 0;
    int hazard_stage = 0;
    QString profile_label;
    QString profile_type;
    QString app_title;
    QString video_name;
    QString work_path;
    QString media_path;
    int hazard_click_count = 0;
    bool hazard_rhythm_detected = false;
    bool answer_visible = false;
    std::array<quint32, 2> theme_colours{}; // &H00BBGGRR
    std::array<int, 15> hazard_report_scores{};
    std::array<int, 15> hazard_report_max{};
    std::array<QuestionRecord, kQuestionCapacity> question_table{};
    std::array<int, kTopicCount> topic_counts{};
    int current_topic = 0;
    int requested_test_length = 0;
    std::array<TestSlot, kQuestionCapacity> test_slots{};
    std::array<int, kTopicCount> topic_first{};
    std::array<int, kTopicCount> topic_last{};
    int hazard_window_index = 0;
    std::array<int, 3> hazard_window_points{};
    std::array<bool, 7> answer_selection{};
    int question_count = 0;
    int test_length = 0;
    int score_count = 0;
    int current_slot = 0;
    int review_mode = 0;
    int nav_step = 0;
    bool random_test = false;
    bool answer_count_mismatch = false;
    bool signs_mode = false;
    QString topic_name;
    bool final_test = false;
    bool hazard_only = false;
    bool chart_question_test = false;
    bool from_chart = false;
    // Every click of the clip in progress, its scoring click per window (an
    // index into the log, -1 for none) and why it was void.
    QVector<double> hazard_click_log;
    std::array<int, 2> hazard_scoring_click{-1, -1};
    HazardVoid hazard_void;
    // The mock test's clips as the report shows them (entries 1..14).
    std::array<HazardClipRecord, 15> hazard_report_clips{};
};

extern GlobalState global_state;

constexpr quint32 kColourWhite = 0x00FFFFFF;
constexpr quint32 kColourOrange = 0x000080FF;

// Fills the fields start-up owns: colours, profile path, title, random seed.
void initialise_global_state();
