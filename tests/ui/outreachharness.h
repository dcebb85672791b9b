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
    bool showActive() {
        box.show();
        return QTest::qWaitForWindowActive(&box);
    }
};

// Hands out queued draws for the promotional text, then 0.
class FakeRandom : public RandomSource {
public:
    void Seed(quint64) override {}
    int Draw(int low, int) override { return low; }
    float NextUnit() override {
        ++calls;
        if (draws.empty())
            return 0.0f;
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
    std::deque<float> draws;
    int calls = 0;
};

// Shows the window the ordinary way, so tests can give it the focus.
class FakePlacement : public WindowPlacement {
public:
    void ShowOnTopWithoutActivating(QWidget& window) override {
        ++calls;
        window.show();
    }
    int calls = 0;
};

// One exit screen with every outside service replaced.
struct ExitHarness {
    FakeMessageBoxes messages;
    RecordingBrowser browser;
    WebLinks web{browser};
    FakeRandom random;
    FakePlacement placement;
    int ends = 0;
    std::function<void()> onEnd;
    std::unique_ptr<frmExitScreen> screen;

    explicit ExitHarness(float draw = 0.0f) {
        random.draws = {draw};
        screen = std::make_unique<frmExitScreen>(
            ExitScreenServices{messages, web, random, placement, [this] {
                                   ++ends;
                                   if (onEnd)
                                       onEnd();
                               }});
    }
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
};
