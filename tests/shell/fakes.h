#pragma once

#include "core/random.h"
#include "shell/settingsstore.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"
#include "shell/updatereminder.h"
#include "tests/fakes.h"
#include "ui/dialogs.h"
#include "ui/frmExitScreen.h"
#include "ui/windowplacement.h"
#include "web/weblinks.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <vector>

// An in-memory store that can be made to fail, keeping a log of what was done.
class FakeSettingsStore : public SettingsStore {
public:
    std::optional<QString> Read(const QString& section, const QString& key) override {
        log << QStringLiteral("read");
        if (readFails)
            return std::nullopt;
        const auto it = values.find({section, key});
        return it == values.end() ? QString() : it->second;
    }
    bool Write(const QString& section, const QString& key, const QString& value) override {
        log << QStringLiteral("write");
        if (writeFails)
            return false;
        values[{section, key}] = value;
        return true;
    }
    bool CanWrite() override {
        log << QStringLiteral("check");
        return !cannotWrite;
    }
    std::map<std::pair<QString, QString>, QString> values;
    bool readFails = false;
    bool writeFails = false;
    // Found out ahead: the lock is taken, the place read-only or full.
    bool cannotWrite = false;
    QStringList log;
};

class FixedClock : public Clock {
public:
    QDate Today() override { return today; }
    quint64 Ticks() override { return ticks; }
    QDate today{2026, 3, 15};
    quint64 ticks = 42;
};

class FakeInstanceGuard : public InstanceGuard {
public:
    ClaimResult Claim() override {
        ++claims;
        if (!unknownWhy.isEmpty())
            return {ClaimResult::Status::Unknown, QStringLiteral("/run/place"), unknownWhy};
        return {first ? ClaimResult::Status::Claimed : ClaimResult::Status::Running, {}, {}};
    }
    HandOverResult HandOver(const HandedFile& file) override {
        handedOver.push_back(file);
        if (onHandOver)
            onHandOver();
        if (instanceEnds) {
            --instanceEnds;
            return {HandOverResult::Status::InstanceEnded, QStringLiteral("it ended")};
        }
        if (handOverProblem.isEmpty())
            return {HandOverResult::Status::Taken, QString()};
        return {HandOverResult::Status::NotTaken, handOverProblem};
    }
    bool ClaimMessageBox() override { return messageBoxFree; }
    void Listen(std::function<bool(const HandedFile&)> callback) override {
        onFile = std::move(callback);
    }
    void Release() override { ++released; }
    // Hands a path over as a later start would; true when it was taken.
    bool hand(const QString& path, const QByteArray& startupId = {}) {
        return onFile && onFile({QFile::encodeName(path), startupId, {}});
    }
    bool first = true;
    // Set: the place for the lock cannot be used, for this reason.
    QString unknownWhy;
    int claims = 0;
    QString handOverProblem;
    // Hand-overs that find the instance has ended, before the rest go as above.
    int instanceEnds = 0;
    std::function<void()> onHandOver;
    bool messageBoxFree = true;
    std::vector<HandedFile> handedOver;
    std::function<bool(const HandedFile&)> onFile;
    int released = 0;
};
