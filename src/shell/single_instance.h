#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLockFile;
class QSocketNotifier;

// One copy of the program per profile file. The first copy holds a lock in
// the user's runtime folder and listens on a socket beside it; a later copy
// asks it to bring its window to the front and then ends, so the user is
// back where they were instead of in a second copy that would race the
// first for the same profiles.
class InstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,             // this copy runs; later ones are sent to it
        RaisedOther,       // another copy runs and was asked to come to the front
        OtherNotAnswering, // another copy holds the lock but did not answer
        Unguarded,         // the runtime folder cannot be used: run without a guard
    };

    explicit InstanceGuard(QObject* parent = nullptr);
    ~InstanceGuard() override;

    // How long a later copy waits for the first to answer.
    static constexpr int kAnswerWaitMs = 3000;

    Claim claim(const QString& runtime_dir, const QString& profile_path);

signals:
    // A later copy asked for this one's window (only after First).
    void raise_requested();

private:
    void listen(const QString& socket_path);
    void answer();
    static bool ask_first(const QString& socket_path);

    std::unique_ptr<QLockFile> lock_;
    QString socket_path_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
