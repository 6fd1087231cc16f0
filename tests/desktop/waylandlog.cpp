// WaylandLog: the toplevel windows, their parents, the activations and the keyboard focus of a
// Wayland client, from its WAYLAND_DEBUG lines.
#include "tests/desktop/waylandlog.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace {

// The object id of the n-th "interface@id" among the arguments, or 0.
int objectIn(const QString& arguments, const QString& interface, int n = 0) {
    // The name is escaped, so it is matched as plain text. n counts from 0, and 0 comes back when
    // there are fewer matches, as with a nil argument.
    const QRegularExpression object(QRegularExpression::escape(interface) +
                                    QStringLiteral("@(\\d+)"));
    auto it = object.globalMatch(arguments);
    for (int i = 0; it.hasNext(); ++i) {
        const auto match = it.next();
        if (i == n) return match.captured(1).toInt();
    }
    return 0;
}

// The first quoted string among the arguments.
QString stringIn(const QString& arguments) {
    const int start = arguments.indexOf('"');
    const int end = arguments.indexOf('"', start + 1);
    return start >= 0 && end > start ? arguments.mid(start + 1, end - start - 1) : QString();
}

} // namespace

// Starting from an empty log means a repeated read does not record the same messages twice. A file
// that cannot be opened leaves the log empty.
void WaylandLog::read(const QString& path) {
    *this = WaylandLog();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    // Group 1 is set only for requests. The last group is greedy up to the closing parenthesis
    // that ends the line, so a title containing parentheses stays whole.
    static const QRegularExpression message(QStringLiteral(
        "^\\[\\s*[0-9.]+\\]\\s+(-> )?([A-Za-z_0-9]+)@(\\d+)\\.([A-Za-z_0-9]+)\\((.*)\\)\\s*$"));
    std::map<int, int> surfaceOfXdgSurface; // xdg_surface id -> wl_surface id
    std::map<int, int> live;                // xdg_toplevel id -> index in windows
    // Searches live toplevels only, because the surface id of a destroyed one may since have been
    // given to another object.
    const auto toplevelOfSurface = [&](int surface) {
        for (const auto& [id, index] : live)
            if (windows[index].surface == surface) return index;
        return -1;
    };
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const auto match = message.match(QString::fromUtf8(raw));
        if (!match.hasMatch()) continue;
        ++count;
        const bool request = !match.captured(1).isEmpty();
        const QString interface = match.captured(2);
        const int id = match.captured(3).toInt();
        const QString name = match.captured(4);
        const QString arguments = match.captured(5);
        if (request && interface == "xdg_wm_base" && name == "get_xdg_surface") {
            surfaceOfXdgSurface[objectIn(arguments, "xdg_surface")] =
                objectIn(arguments, "wl_surface");
        } else if (request && interface == "xdg_surface" && name == "get_toplevel") {
            Toplevel toplevel;
            toplevel.id = objectIn(arguments, "xdg_toplevel");
            toplevel.surface = surfaceOfXdgSurface[id];
            // The index is taken before push_back, so it is the new record's own. Records are
            // never removed during a read, which keeps the indices in parent, focus and activated
            // valid.
            live[toplevel.id] = int(windows.size());
            windows.push_back(toplevel);
        } else if (request && interface == "xdg_toplevel" && live.count(id)) {
            Toplevel& toplevel = windows[live[id]];
            if (name == "set_title") {
                toplevel.title = stringIn(arguments);
            } else if (name == "set_app_id") {
                toplevel.appId = stringIn(arguments);
            } else if (name == "set_parent") {
                const int parent = objectIn(arguments, "xdg_toplevel");
                // Unsetting the parent passes nil, which objectIn turns into 0; that is no live
                // id, so the parent becomes -1.
                toplevel.parent = live.count(parent) ? live[parent] : -1;
            } else if (name == "destroy") {
                toplevel.destroyed = true;
                // This has to come before the erase: afterwards live[id] would insert a new entry
                // with index 0 and compare the focus with the first window.
                if (focus == live[id]) focus = -1;
                live.erase(id);
            }
        } else if (request && interface == "xdg_activation_v1" && name == "activate") {
            // The surface is resolved now, while its id still means the object that was activated.
            activated.push_back(
                {stringIn(arguments), toplevelOfSurface(objectIn(arguments, "wl_surface"))});
        } else if (!request && interface == "wl_keyboard" && name == "enter") {
            // A surface that belongs to no live toplevel gives -1.
            focus = toplevelOfSurface(objectIn(arguments, "wl_surface"));
        } else if (!request && interface == "wl_keyboard" && name == "leave") {
            focus = -1;
        }
    }
}

int WaylandLog::find(const QString& title) const {
    for (int i = 0; i < int(windows.size()); ++i)
        if (windows[i].title == title && !windows[i].destroyed) return i;
    return -1;
}
