// WaylandLog: what a Wayland client asked the compositor for and was told, read from the
// WAYLAND_DEBUG lines of its standard error.
#pragma once

#include <QString>

#include <vector>

// libwayland prints each message as "[time]  -> interface@id.request(arguments)" for a request
// and "[time] interface@id.event(arguments)" for an event. Object ids are reused once an
// object is destroyed, so the log is read in order and every toplevel window is a record of its
// own.
class WaylandLog {
public:
    struct Toplevel {
        int id = 0;      // the xdg_toplevel's object id
        int surface = 0; // its wl_surface's object id
        QString title;
        QString appId;
        int parent = -1; // index of the toplevel given to set_parent, -1 for none
        bool destroyed = false;
    };
    struct Activation {
        QString token;
        int toplevel = -1; // index of the toplevel whose surface was activated, -1 for another
    };

    // Reads the whole file again (it may still grow).
    void read(const QString& path);

    const std::vector<Toplevel>& toplevels() const { return windows; }
    const std::vector<Activation>& activations() const { return activated; }
    // The index of the first toplevel with this title that is still there, or -1.
    int find(const QString& title) const;
    // The index of the toplevel that has the keyboard now, or -1.
    int keyboardFocus() const { return focus; }
    // How many lines were messages of the protocol.
    int messages() const { return count; }

private:
    std::vector<Toplevel> windows;
    std::vector<Activation> activated;
    int focus = -1;
    int count = 0;
};
