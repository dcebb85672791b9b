#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

// A reading file handed from a later start to the running instance.
struct HandedFile {
    // Absolute, in the system's own bytes: a file name need not be text.
    QByteArray path;
    // The later start's launch token, so that the running window comes to the
    // front in its place: the X11 startup id and the Wayland activation token.
    QByteArray startupId;
    QByteArray activationToken;
};

// How a hand-over went.
struct HandOverResult {
    enum class Status {
        Taken,
        NotTaken,
        // The running instance ended before it took the file: the place is
        // free again, and this start may claim it.
        InstanceEnded,
    };
    Status status = Status::NotTaken;
    // Why it was not taken, in a few words.
    QString problem;
};

// Whether a start may run as the one instance.
struct ClaimResult {
    enum class Status {
        // No other instance runs; from then on this process is the one.
        Claimed,
        // Another instance runs.
        Running,
        // The place for the lock cannot be used, so nobody can tell.
        Unknown,
    };
    Status status = Status::Unknown;
    // For Unknown: the place, and why it cannot be used in the system's words.
    QString where;
    QString problem;
};

// Whether this process is the one running instance for this user, and the
// road by which a later start hands a file to it.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    virtual ClaimResult Claim() = 0;
    // In a later start: passes a file to the running instance and waits (a few
    // seconds at most) until it has taken it, or has ended.
    virtual HandOverResult HandOver(const HandedFile& file) = 0;
    // In a start that does not become the instance: true when no other such
    // start shows a message box now. The turn is kept until this process ends.
    virtual bool ClaimMessageBox() = 0;
    // In the running instance: calls back with each file handed over. The
    // callback answers whether it took the file; the later start learns it.
    virtual void Listen(std::function<bool(const HandedFile&)> onFile) = 0;
    // When the program ends normally: takes away what only a running instance needs.
    virtual void Release() = 0;
};

// A lock file held with flock() on a descriptor kept open for the life of the
// process, so the kernel releases it however the process ends (even kill -9),
// and a Unix socket beside it for hand-offs. Both live in a folder of their
// own that only the user may enter.
//
// A hand-off is one connection: the path, then optional launch tokens
// ("DESKTOP_STARTUP_ID=..." or "XDG_ACTIVATION_TOKEN=..."), each ended by a
// zero byte, then the end of the sender's writing. The running instance
// answers one byte: 'y' when it took the file, 'n' when it could not. A
// second lock file there is the turn for a message box of a start that does
// not become the instance: one at a time, so a burst of refused starts does
// not fill the screen.
//
// None of it needs an application object or a display; only Listen needs a
// Qt event loop.
class LocalInstanceGuard : public InstanceGuard {
public:
    explicit LocalInstanceGuard(QString folder);
    ~LocalInstanceGuard() override;
    LocalInstanceGuard(const LocalInstanceGuard&) = delete;
    LocalInstanceGuard& operator=(const LocalInstanceGuard&) = delete;

    // The user's runtime folder (XDG_RUNTIME_DIR), or the user's cache folder
    // where none is set, with a folder named after the application id.
    static QString DefaultFolder(const QString& appId);

    ClaimResult Claim() override;
    HandOverResult HandOver(const HandedFile& file) override;
    bool ClaimMessageBox() override;
    void Listen(std::function<bool(const HandedFile&)> onFile) override;
    void Release() override;

    // Longest path handed over (the system's own limit), and longest token.
    static constexpr int kMaxPath = 4096;
    static constexpr int kMaxToken = 1024;
    // How long a later start waits for the running instance to take its file,
    // and how long the running instance waits for a connection's message.
    static constexpr int kAnswerWithinMs = 6000;
    // Out of descriptors, listening pauses this long unless one frees sooner.
    static constexpr int kOutOfDescriptorsPauseMs = 250;

private:
    struct Connection;
    bool OpenFolder();
    // Opens one of the folder's lock files; whatever else bears its name (a
    // folder, a link) is moved aside first. Sets errno on failure.
    int OpenLockFile(const char* name);
    ClaimResult Unknown(int error) const;
    void StartServer();
    void AcceptConnections();
    void ReadConnection(Connection* connection);
    void Deliver(Connection* connection);
    void DropConnection(Connection* connection);
    void ResumeListening();
    bool HolderGone(int withinMs);

    QString m_folder;
    int m_folderFd = -1;
    int m_lockFd = -1;
    int m_messageBoxFd = -1;
    int m_serverFd = -1;
    std::unique_ptr<QSocketNotifier> m_serverNotifier;
    std::unique_ptr<QTimer> m_resumeTimer;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::function<bool(const HandedFile&)> m_onFile;
};
