#pragma once

class Form_Hazard_Test;
class HistoryRecorder;
class MediaPlayer;

// Starts the mock hazard perception test full screen. Set hazard_only first
// (true from the progress chart; false after a final test's theory part, with
// final_theory_score set). Unloading the caller's own window is the caller's.
// Without a player the test plays through Qt Multimedia.
Form_Hazard_Test* start_hazard_test(MediaPlayer* player = nullptr);

// Shows the theory host (loading one if need be) with its hazard results
// panel filled from the last test.
void show_hazard_results();

// Opens the report window of the last test ("Hazard Report").
void show_hazard_report();

// Ties the sections together where one hands over to another (Home, a final
// test's End test, the end of the hazard test, the practice tests "Your
// progress" opens) and hands them the recorder of the learner's history,
// which must outlive every window; run once at start-up.
void connect_sections(HistoryRecorder& history);
