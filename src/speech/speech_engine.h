#pragma once

#include <QString>
#include <QStringList>

// Which of Qt's speech engines and voices read aloud.

// The desktop's speech service when it is running (the learner's own voice
// and settings), else the built-in offline synthesiser; empty when neither is
// installed. Qt's test engine is never chosen.
QString choose_speech_engine(const QStringList& available, bool dispatcher_running);

// The clearest English voice: a British one where the engine has one, else
// the offline synthesiser's voices in the order they are easiest to follow,
// else any English voice, else the first. -1 for an empty list.
int choose_voice(const QStringList& names, const QStringList& locales);

// True when the desktop's speech service is listening: its address is set in
// the environment, or its socket exists under `runtime_dir`.
bool speech_dispatcher_running(const QString& address, const QString& runtime_dir);
