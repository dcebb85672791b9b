#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

// Whether this process is the one running instance for this user, and the
// road by which a later start hands a file to it.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when no other instance runs; from then on this process is the one.
    virtual bool Claim() = 0;
    // In a later start: passes an absolute path to the running instance.
    // False when it could not be delivered.
    virtual bool HandOver(const QString& absolutePath) = 0;
    // In the running instance: calls back with each path handed over.
    virtual void Listen(std::function<void(const QString&)> onFile) = 0;
};

// A lock file held with flock() on a descriptor kept open for the life of the
// process, so the kernel releases it however the process ends (even kill -9),
// and a Unix socket beside it for hand-offs. Both live in a folder of their
// own that only the user may enter.
class LocalInstanceGuard : public InstanceGuard {
public:
    explicit LocalInstanceGuard(QString folder);
    ~LocalInstanceGuard() override;
    LocalInstanceGuard(const LocalInstanceGuard&) = delete;
    LocalInstanceGuard& operator=(const LocalInstanceGuard&) = delete;

    // The user's runtime folder (XDG_RUNTIME_DIR), or the user's cache folder
    // where there is none, with a folder named after the application id.
    static QString DefaultFolder(const QString& appId);

    bool Claim() override;
    bool HandOver(const QString& absolutePath) override;
    void Listen(std::function<void(const QString&)> onFile) override;

    // Longest message taken from a later start: one path and its end mark.
    static constexpr int kMaxMessage = 4096;

private:
    struct Connection;
    bool OpenFolder();
    void StartServer();
    void AcceptConnections();
    void ReadConnection(Connection* connection);
    void DropConnection(Connection* connection);

    QString m_folder;
    int m_folderFd = -1;
    int m_lockFd = -1;
    int m_serverFd = -1;
    std::unique_ptr<QSocketNotifier> m_serverNotifier;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::function<void(const QString&)> m_onFile;
};
