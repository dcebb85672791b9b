#pragma once

class QWidget;

// Shows a window above all others without taking the focus from whichever
// application has it.
class WindowPlacement {
public:
    virtual ~WindowPlacement() = default;
    virtual void ShowOnTopWithoutActivating(QWidget& window) = 0;
};

class QtWindowPlacement : public WindowPlacement {
public:
    void ShowOnTopWithoutActivating(QWidget& window) override;
};
