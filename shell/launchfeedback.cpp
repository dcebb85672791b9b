#include "shell/launchfeedback.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

xcb_connection_t* X11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A startup-notification message goes to the root window in pieces of 20
// bytes, the first marked as the beginning, the text ended by a zero byte.
void SendStartupMessage(xcb_connection_t* connection, const QByteArray& message) {
    const xcb_window_t root = RootWindow(connection);
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    if (root == XCB_WINDOW_NONE || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    const QByteArray text = message + '\0';
    for (qsizetype sent = 0; sent < text.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, text.constData() + sent,
                    std::size_t(std::min<qsizetype>(20, text.size() - sent)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

void SendRemove(xcb_connection_t* connection, const QByteArray& startupId) {
    QByteArray quoted = startupId;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    SendStartupMessage(connection, "remove: ID=\"" + quoted + '"');
}

// The launch's time, which the window manager weighs against the focus
// holder's: the id ends in "_TIME" and the X server time of the launch.
uint32_t LaunchTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    bool ok = false;
    const uint time = at < 0 ? 0 : startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

} // namespace

void EndLaunchFeedback(const QByteArray& startupId) {
    if (startupId.isEmpty())
        return;
    if (xcb_connection_t* connection = X11Connection()) {
        SendRemove(connection, startupId);
        xcb_flush(connection);
        return;
    }
    // Without an application object: a connection of its own, for a moment.
    // An X server that is out of connections, or none at all, leaves the
    // feedback to time out.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        SendRemove(connection, startupId);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
}

void ActivateForLaunch(QWidget& window, const QByteArray& startupId,
                       const QByteArray& activationToken) {
    // Qt's Wayland plugin hands this token to the compositor when it asks
    // for the window to be activated.
    if (!activationToken.isEmpty() &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window.activateWindow();
    xcb_connection_t* connection = X11Connection();
    if (!connection || startupId.isEmpty())
        return;
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t idAtom = Atom(connection, "_NET_STARTUP_ID");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    if (idAtom != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, idAtom, utf8, 8,
                            uint32_t(startupId.size()), startupId.constData());
    const xcb_atom_t active = Atom(connection, "_NET_ACTIVE_WINDOW");
    const xcb_window_t root = RootWindow(connection);
    if (active != XCB_ATOM_NONE && root != XCB_WINDOW_NONE) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = active;
        event.data.data32[0] = 1; // asked for by an application
        event.data.data32[1] = LaunchTime(startupId);
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    }
    SendRemove(connection, startupId);
    xcb_flush(connection);
}

void AskForAttention(QWidget& window, const QByteArray& startupId,
                     const QByteArray& activationToken) {
    ActivateForLaunch(window, startupId, activationToken);
    // Where the desktop refuses the focus, the window is marked as wanting
    // attention instead; Qt leaves an active window alone.
    QApplication::alert(&window);
}
