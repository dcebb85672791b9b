/*
 * Builds an about box or an exit screen with a recording browser and fake services, and shows it
 * without blocking so tests can drive it with keys and clicks. Members are declared so that every
 * fake exists before the form that takes it by reference. The exit screen is built last, in the
 * private constructor, because it needs the random source chosen there. Both public exit
 * constructors delegate to that one. It either uses a caller's source or the built-in fake primed
 * with a single draw.
 */
#pragma once

#include "core/random.h"
#include "tests/fakes.h"
#include "ui/frmAbout.h"
#include "ui/frmExitScreen.h"
#include "ui/windowplacement.h"
#include "web/weblinks.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>

// One about box shown without blocking, with the browser replaced.
struct AboutHarness {
    RecordingBrowser browser;
    WebLinks web{browser};
    frmAbout box{web};

    template <typename T = QWidget> T* child(const char* name) const {
        return box.findChild<T*>(QString::fromLatin1(name));
    }
    // Returns whether the box became the active window, which keyboard tests need before sending
    // keys to the focus widget.
    bool showActive() {
        box.show();
        return QTest::qWaitForWindowActive(&box);
    }
};

// One exit screen with every outside service replaced.
struct ExitHarness {
    FakeMessageBoxes messages;
    RecordingBrowser browser;
    WebLinks web{browser};
    FakeRandomSource random;
    FakePlacement placement;
    int ends = 0;
    std::function<void()> onEnd;
    std::unique_ptr<frmExitScreen> screen;

    explicit ExitHarness(float draw = 0.0f) : ExitHarness(nullptr, draw) {}
    // The screen draws from this source, as from the program's own.
    explicit ExitHarness(RandomSource& source) : ExitHarness(&source, 0.0f) {}
    template <typename T = QWidget> T* child(const QString& name) const {
        return screen->findChild<T*>(name);
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(QString::fromLatin1(name)); }
    QPlainTextEdit* message() const { return child<QPlainTextEdit>(QStringLiteral("txtMessage")); }
    bool showActive() {
        screen->ShowModeless();
        screen->activateWindow();
        return QTest::qWaitForWindowActive(screen.get());
    }

private:
    ExitHarness(RandomSource* source, float draw) {
        random.units = {draw};
        screen = std::make_unique<frmExitScreen>(
            ExitScreenServices{messages, web, source ? *source : random, placement, [this] {
                                   ++ends;
                                   if (onEnd)
                                       onEnd();
                               }});
    }
};
