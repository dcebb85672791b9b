#pragma once

#include <QByteArray>

class QWidget;

// The desktop's launch feedback (the busy cursor, focus given to what was
// launched), for a start that hands its file to the running instance.

// In a start that shows no window of its own: ends the feedback of its
// launch (X11 startup notification). Needs no application object.
void EndLaunchFeedback(const QByteArray& startupId);

// In the running instance: brings a window to the front on behalf of that
// launch, with its X11 startup id or Wayland activation token, so the desktop
// lets it take the focus.
void ActivateForLaunch(QWidget& window, const QByteArray& startupId,
                       const QByteArray& activationToken);

// ActivateForLaunch, and where the desktop refuses to activate the window,
// marks it as wanting attention (urgent).
void AskForAttention(QWidget& window, const QByteArray& startupId,
                     const QByteArray& activationToken);
