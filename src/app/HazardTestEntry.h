#pragma once

struct App;
class Form_Hazard_Test;
class MediaPlayer;
struct HazardRun;

// Starts the mock hazard perception test full screen. Set hazard_only first
// (true from the progress chart; false after a final test's theory part, with
// final_theory_score set). Unloading the caller's own window is the caller's.
// Without a player the test plays through Qt Multimedia.
Form_Hazard_Test* start_hazard_test(App& app, MediaPlayer* player = nullptr);

// Shows the theory host (loading one if need be) with its hazard results
// panel filled from the last test.
void show_hazard_results(App& app);

// Opens the report window of the last test ("Hazard Report").
void show_hazard_report(const HazardRun& run);

// Ties the sections together where one hands over to another (Home, a final
// test's End test, the end of the hazard test, the practice tests "Your
// progress" opens), each tie handed `app`, which must outlive every window;
// run once at start-up (again with another App replaces the ties).
void connect_sections(App& app);
