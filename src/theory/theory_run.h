#pragma once

#include "content/question_bank.h"

#include <QString>

#include <array>

// One drawn question of the current theory test.
struct TestSlot {
    int question = 0;
    bool flagged = false;
    std::array<bool, 7> selected{}; // a to g
};

// The theory test in progress: how it was asked for, its drawn slots, where
// navigation stands, the answers and the score.
struct TheoryRun {
    int current_topic = 0;
    QString topic_name;
    int requested_test_length = 0;
    bool random_test = false;
    bool signs_mode = false;
    // Started from the progress chart's question lights, or the chart is open.
    bool chart_question_test = false;
    bool from_chart = false;

    std::array<TestSlot, kQuestionCapacity> test_slots{};
    int test_length = 0;
    int current_slot = 0;
    int review_mode = 0;
    int nav_step = 0;
    std::array<bool, 7> answer_selection{};
    bool answer_count_mismatch = false;
    bool end_confirmed = false;

    int score_count = 0;
    std::array<int, 5> section_scores{}; // ADI bands 1 to 4

    // A random Car or Bike test taken as the real test was: a fixed number of
    // questions against a clock that ends the test when it runs out.
    bool real_conditions = false;
    bool real_clock_running = false;
    int real_seconds_left = 0;
};
