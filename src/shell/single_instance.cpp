#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr char kAnswer = '!';

bool fill_address(const QString& path, sockaddr_un* address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (bytes.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}
} // namespace

InstanceGuard::InstanceGuard(QObject* parent) : QObject(parent) {}

InstanceGuard::~InstanceGuard()
{
    if (listener_ >= 0) {
        delete notifier_;
        ::close(listener_);
        ::unlink(QFile::encodeName(socket_path_).constData());
    }
}

InstanceGuard::Claim InstanceGuard::claim(const QString& runtime_dir, const QString& profile_path)
{
    if (runtime_dir.isEmpty() || !QDir().mkpath(runtime_dir))
        return Claim::Unguarded;
    // Named after the profile file, so copies with other profile files
    // (other users' settings, tests) do not meet.
    const QByteArray id = QCryptographicHash::hash(QFileInfo(profile_path).absoluteFilePath().toUtf8(),
                                                   QCryptographicHash::Sha1)
                              .toHex()
                              .left(16);
    const QString base = QDir(runtime_dir).filePath(QStringLiteral("kerbo-") + QString::fromLatin1(id));
    lock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Held for the whole run: only a dead holder makes it stale, never age.
    lock_->setStaleLockTime(0);
    const QString socket_path = base + QStringLiteral(".sock");
    if (lock_->tryLock(0)) {
        listen(socket_path);
        return Claim::First;
    }
    if (lock_->error() != QLockFile::LockFailedError)
        return Claim::Unguarded;
    return ask_first(socket_path) ? Claim::RaisedOther : Claim::OtherNotAnswering;
}

void InstanceGuard::listen(const QString& socket_path)
{
    sockaddr_un address;
    if (!fill_address(socket_path, &address))
        return; // too long a path: later copies are told this one does not answer
    // The lock is ours, so a socket there was left by a copy that died.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return;
    }
    listener_ = fd;
    socket_path_ = socket_path;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InstanceGuard::answer);
}

void InstanceGuard::answer()
{
    // Any connection is the request; the answer tells the later copy it may end.
    bool asked = false;
    for (;;) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            break;
        [[maybe_unused]] const ssize_t n = ::send(client, &kAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(client);
        asked = true;
    }
    if (asked)
        emit raise_requested();
}

bool InstanceGuard::ask_first(const QString& socket_path)
{
    sockaddr_un address;
    if (!fill_address(socket_path, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        pollfd wait = {fd, POLLIN, 0};
        char byte = 0;
        answered = ::poll(&wait, 1, kAnswerWaitMs) == 1 && ::recv(fd, &byte, 1, 0) == 1 && byte == kAnswer;
    }
    ::close(fd);
    return answered;
}
