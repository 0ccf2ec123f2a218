#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>

// A window of the program the storm can open directly, in a state the program
// itself could have reached. `open` returns false when this build has no such
// window.
struct StormWindow {
    QString name;
    std::function<bool(QRandomGenerator&)> open;
};

// Every window of this build; windows of sections that are not built yet are
// left out at compile time.
QList<StormWindow> storm_windows();

// A fresh run of the program from its start: the global state as at launch,
// the program's generator seeded from `random`, and the splash shown.
void start_program_from_splash(QRandomGenerator& random);

// A fresh state with a profile of a random type chosen, as after the login.
void choose_storm_profile(QRandomGenerator& random);

// Writes a profile file to start a run with: none, only its header, or a few
// profiles and one hand-edited line the program must leave alone (returned).
QStringList seed_profile_file(const QString& path, QRandomGenerator& random);

// What must hold after every event, whatever was pressed; empty when it
// does. Without a profile the user gets no further than the login panel.
QString storm_program_check();
