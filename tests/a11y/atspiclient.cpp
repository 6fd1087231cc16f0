// AtSpiClient: reading the game's accessible objects and events over libatspi.
#include "tests/a11y/atspiclient.h"

#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Takes a string libatspi handed over (and frees it); empty for null.
std::string take(gchar* s) {
    // The copy comes before g_free, which releases the memory s points to. g_free accepts null, so
    // that case needs no branch.
    std::string out = s ? s : "";
    g_free(s);
    return out;
}

// Drops the error a call left, if any; true when there was none.
bool ok(GError*& error) {
    if (!error) return true;
    g_error_free(error);
    // Cleared so that the caller can pass the same variable to its next call: GLib wants an error
    // pointer that is null on entry.
    error = nullptr;
    return false;
}

// Runs whatever is ready on the default main context and returns without blocking (FALSE). The
// waiting methods below alternate it with short sleeps, and that is how events get to onEvent
// while they wait.
void iterate() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

} // namespace

// ---------------------------------------------------------------- Node

Node Node::adopt(AtspiAccessible* object) {
    // The caller's reference passes to the Node, whose destructor drops it. Meant for objects a
    // libatspi call returned with a reference of their own.
    return Node(object);
}

// For an object somebody else keeps owning, such as an event's source: the Node takes a second
// reference and leaves the first alone.
Node Node::share(AtspiAccessible* object) {
    return Node(object ? static_cast<AtspiAccessible*>(g_object_ref(object)) : nullptr);
}

Node::Node(const Node& other)
    : object(other.object ? static_cast<AtspiAccessible*>(g_object_ref(other.object)) : nullptr) {}

Node& Node::operator=(const Node& other) {
    if (this != &other) {
        // The copy takes its reference before the old object is let go; after the swap it holds
        // the old object and releases it at the end of the block.
        Node copy(other);
        std::swap(object, copy.object);
    }
    return *this;
}

Node::Node(Node&& other) noexcept : object(other.object) {
    // Left null so that the destructor of the moved-from Node does not drop the reference that now
    // belongs here.
    other.object = nullptr;
}

Node& Node::operator=(Node&& other) noexcept {
    // The old object goes to other and is released when that is destroyed or assigned again.
    // Moving a Node onto itself changes nothing.
    std::swap(object, other.object);
    return *this;
}

Node::~Node() {
    if (object) g_object_unref(object);
}

bool Node::operator==(const Node& other) const {
    // Also makes two empty Nodes equal; an empty and a filled one differ by the next line.
    if (object == other.object) return true;
    if (!object || !other.object) return false;
    // The same object of the game reached twice: the same bus name and path.
    const AtspiObject& a = object->parent;
    const AtspiObject& b = other.object->parent;
    return a.app && b.app && a.path && b.path && std::string(a.path) == b.path &&
           std::string(a.app->bus_name ? a.app->bus_name : "") ==
               (b.app->bus_name ? b.app->bus_name : "");
}

// Empty for an empty Node and for a failed call, so a caller cannot tell these from an object
// without a name. description() and role() work the same way.
std::string Node::name() const {
    GError* error = nullptr;
    std::string s = object ? take(atspi_accessible_get_name(object, &error)) : std::string();
    return ok(error) ? s : std::string();
}

std::string Node::description() const {
    GError* error = nullptr;
    std::string s = object ? take(atspi_accessible_get_description(object, &error)) : std::string();
    return ok(error) ? s : std::string();
}

std::string Node::role() const {
    GError* error = nullptr;
    std::string s = object ? take(atspi_accessible_get_role_name(object, &error)) : std::string();
    return ok(error) ? s : std::string();
}

bool Node::is(AtspiStateType state) const {
    if (!object) return false;
    AtspiStateSet* set = atspi_accessible_get_state_set(object);
    if (!set) return false;
    const bool has = atspi_state_set_contains(set, state);
    g_object_unref(set);
    return has;
}

// A failed call counts as no children, which lets children() and dump() loop over the result
// without a check.
int Node::childCount() const {
    GError* error = nullptr;
    const int n = object ? atspi_accessible_get_child_count(object, &error) : 0;
    return ok(error) ? n : 0;
}

Node Node::child(int index) const {
    GError* error = nullptr;
    AtspiAccessible* c =
        object ? atspi_accessible_get_child_at_index(object, index, &error) : nullptr;
    // Called only to free the error; after a failure c is null and the Node comes back empty.
    ok(error);
    return adopt(c);
}

std::vector<Node> Node::children() const {
    std::vector<Node> out;
    const int n = childCount();
    // A child that could not be fetched stays in the list as an empty Node, so position i is still
    // child i.
    for (int i = 0; i < n; ++i)
        out.push_back(child(i));
    return out;
}

Node Node::parent() const {
    GError* error = nullptr;
    AtspiAccessible* p = object ? atspi_accessible_get_parent(object, &error) : nullptr;
    ok(error);
    return adopt(p);
}

// Searches depth first, a parent before its children, and returns the first match. Depth 0 tests
// this object alone, depth 1 its children too. match is never given an empty Node.
Node Node::find(const std::function<bool(const Node&)>& match, int depth) const {
    if (!object) return {};
    if (match(*this)) return *this;
    if (depth <= 0) return {};
    for (const Node& c : children())
        if (Node found = c.find(match, depth - 1)) return found;
    return {};
}

// An empty name accepts any name, so this cannot ask for an object that has none.
Node Node::findRole(const std::string& role, const std::string& name) const {
    return find(
        [&](const Node& n) { return n.role() == role && (name.empty() || n.name() == name); });
}

// nullopt for an object without the text interface, which keeps it apart from a text field that is
// empty.
std::optional<std::string> Node::text() const {
    if (!object) return std::nullopt;
    AtspiText* text = atspi_accessible_get_text_iface(object);
    if (!text) return std::nullopt;
    GError* error = nullptr;
    // Counts characters, not bytes: for "é" n is 1 while the UTF-8 string returned has 2 bytes.
    const int n = atspi_text_get_character_count(text, &error);
    std::string s = ok(error) ? take(atspi_text_get_text(text, 0, n, &error)) : std::string();
    g_object_unref(text);
    if (!ok(error)) return std::nullopt;
    return s;
}

// -1 means no table or a failed call, so 0 is left for a table without rows. columns() keeps the
// same rule.
int Node::rows() const {
    AtspiTable* table = object ? atspi_accessible_get_table_iface(object) : nullptr;
    if (!table) return -1;
    GError* error = nullptr;
    const int n = atspi_table_get_n_rows(table, &error);
    g_object_unref(table);
    return ok(error) ? n : -1;
}

int Node::columns() const {
    AtspiTable* table = object ? atspi_accessible_get_table_iface(object) : nullptr;
    if (!table) return -1;
    GError* error = nullptr;
    const int n = atspi_table_get_n_columns(table, &error);
    g_object_unref(table);
    return ok(error) ? n : -1;
}

Node Node::cell(int row, int column) const {
    AtspiTable* table = object ? atspi_accessible_get_table_iface(object) : nullptr;
    if (!table) return {};
    GError* error = nullptr;
    AtspiAccessible* c = atspi_table_get_accessible_at(table, row, column, &error);
    g_object_unref(table);
    ok(error);
    return adopt(c);
}

Node Node::columnHeader(int column) const {
    AtspiTable* table = object ? atspi_accessible_get_table_iface(object) : nullptr;
    if (!table) return {};
    GError* error = nullptr;
    AtspiAccessible* c = atspi_table_get_column_header(table, column, &error);
    g_object_unref(table);
    ok(error);
    return adopt(c);
}

std::optional<std::pair<int, int>> Node::positionOf(int index) const {
    AtspiTable* table = object ? atspi_accessible_get_table_iface(object) : nullptr;
    if (!table) return std::nullopt;
    GError* error = nullptr;
    const int row = atspi_table_get_row_at_index(table, index, &error);
    const int column = ok(error) ? atspi_table_get_column_at_index(table, index, &error) : -1;
    g_object_unref(table);
    if (!ok(error)) return std::nullopt;
    return std::make_pair(row, column);
}

std::vector<std::string> Node::actions() const {
    std::vector<std::string> names;
    AtspiAction* action = object ? atspi_accessible_get_action_iface(object) : nullptr;
    if (!action) return names;
    GError* error = nullptr;
    const int n = atspi_action_get_n_actions(action, &error);
    // ok(error) stands before the range test so that it also runs after the last name and frees an
    // error left there. An error ends the loop.
    for (int i = 0; ok(error) && i < n; ++i)
        names.push_back(take(atspi_action_get_action_name(action, i, &error)));
    g_object_unref(action);
    return names;
}

bool Node::act(const std::string& name) const {
    AtspiAction* action = object ? atspi_accessible_get_action_iface(object) : nullptr;
    if (!action) return false;
    GError* error = nullptr;
    bool done = false;
    const int n = atspi_action_get_n_actions(action, &error);
    // Takes the first action with exactly this name. An action that reports failure leaves done
    // false, and its error, if any, is freed by the loop condition, which then stops the search.
    for (int i = 0; ok(error) && i < n && !done; ++i)
        if (take(atspi_action_get_action_name(action, i, &error)) == name)
            done = atspi_action_do_action(action, i, &error) && ok(error);
    g_object_unref(action);
    return done;
}

std::string Node::dump(int depth, int maxChildren) const {
    std::ostringstream out;
    // A std::function and not auto, because the lambda calls itself by name.
    std::function<void(const Node&, int)> walk = [&](const Node& n, int level) {
        out << std::string(size_t(level) * 2, ' ') << n.role() << " '" << n.name() << "'";
        std::vector<std::string> states;
        if (n.is(ATSPI_STATE_FOCUSABLE)) states.push_back("focusable");
        if (n.is(ATSPI_STATE_FOCUSED)) states.push_back("focused");
        if (n.is(ATSPI_STATE_SELECTED)) states.push_back("selected");
        if (!states.empty()) {
            out << " [";
            for (size_t i = 0; i < states.size(); ++i)
                out << (i ? ", " : "") << states[i];
            out << "]";
        }
        const std::string description = n.description();
        if (!description.empty()) out << " (" << description << ")";
        out << "\n";
        if (level >= depth) return;
        // Uses the count and single fetches rather than children(), so a table with thousands of
        // cells costs at most maxChildren fetches here.
        const int count = n.childCount();
        for (int i = 0; i < count && i < maxChildren; ++i)
            walk(n.child(i), level + 1);
        // With 12 children and maxChildren 10, ten are walked and the line reads "... 2 more",
        // indented like the children.
        if (count > maxChildren)
            out << std::string(size_t(level + 1) * 2, ' ') << "... " << (count - maxChildren)
                << " more\n";
    };
    walk(*this, 0);
    return out.str();
}

// ---------------------------------------------------------------- AtSpiClient

namespace {

// client is the AtSpiClient that listen() registered. The event belongs to the callback and is
// freed here, so record() must copy or reference all it wants to keep.
void onEvent(AtspiEvent* event, void* client) {
    static_cast<AtSpiClient*>(client)->record(event);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

} // namespace

bool AtSpiClient::connect(const std::string& sessionBus, std::string* error) {
    // The flag is shared by the whole process: after one success later calls return true without
    // looking at sessionBus. A failed start leaves it false, so connect may be tried again.
    static bool initialised = false;
    if (initialised) return true;
    // libatspi asks the session bus for the accessibility bus; no X property may point past it.
    setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus.c_str(), 1);
    // libatspi would use an inherited address instead of asking the session bus, so it must be
    // gone before atspi_init.
    unsetenv("AT_SPI_BUS_ADDRESS");
    if (atspi_init() < 0) {
        if (error) *error = "atspi_init failed";
        return false;
    }
    initialised = true;
    return true;
}

Node AtSpiClient::application(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // The body runs before the deadline is tested, so even a zero timeout looks once.
    do {
        iterate();
        Node desktop = Node::adopt(atspi_get_desktop(0));
        for (const Node& app : desktop.children()) {
            GError* error = nullptr;
            const guint owner = app ? atspi_accessible_get_process_id(app.raw(), &error) : 0;
            // An application can be registered before it has any window; it is passed over until
            // it has a child, and a later round finds it.
            if (ok(error) && pid_t(owner) == pid && app.childCount() > 0) {
                // Every read goes to the game: what a test reads is what the game says now.
                atspi_accessible_set_cache_mask(app.raw(), ATSPI_CACHE_NONE);
                return app;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < deadline);
    return {};
}

void AtSpiClient::listen(const std::vector<std::string>& types) {
    for (const std::string& type : types) {
        // The listener holds this as a bare pointer, so the client must stay at its address while
        // the listener is registered.
        AtspiEventListener* listener = atspi_event_listener_new(onEvent, this, nullptr);
        GError* error = nullptr;
        atspi_event_listener_register(listener, type.c_str(), &error);
        ok(error);
        listeners.push_back(listener);
    }
    // The game learns of new listeners from the registry; let that arrive.
    pump(std::chrono::milliseconds(300));
}

void AtSpiClient::record(const AtspiEvent* event) {
    AtEvent e;
    e.type = event->type ? event->type : "";
    e.source = Node::share(event->source);
    e.detail1 = event->detail1;
    e.detail2 = event->detail2;
    // Read on arrival, because the object may have changed or gone by the time a test looks at the
    // event. Each read is a call to the game.
    e.sourceName = e.source.name();
    e.sourceRole = e.source.role();
    e.sourceDescription = e.source.description();
    events.push_back(std::move(e));
    // Set after the reads above, so the time they take does not count as quiet in settle().
    lastArrival = Clock::now();
}

void AtSpiClient::pump(std::chrono::milliseconds time) {
    const auto until = Clock::now() + time;
    do {
        iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (Clock::now() < until);
}

// Consumes the queue up to and including the match: with A, B, C waiting, a match on B returns B,
// drops A and leaves C. Waits must therefore follow the order of the events. The queue is searched
// again each round, so match may see one event several times.
std::optional<AtEvent> AtSpiClient::waitFor(const std::function<bool(const AtEvent&)>& match,
                                            std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        for (size_t i = 0; i < events.size(); ++i) {
            if (!match(events[i])) continue;
            AtEvent found = events[i];
            events.erase(events.begin(), events.begin() + long(i) + 1);
            return found;
        }
        // Tested after the search, so events from the last round are still considered and a zero
        // timeout checks what is already queued.
        if (Clock::now() >= deadline) return std::nullopt;
        iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<AtEvent> AtSpiClient::settle(std::chrono::milliseconds quiet,
                                         std::chrono::milliseconds limit) {
    const auto start = Clock::now();
    // Without this reset an old arrival would make the time look quiet already, and the loop would
    // end at once.
    lastArrival = start;
    // Each event restarts the quiet time: with quiet 100 ms and events at 60 and 120 ms, it ends
    // near 220 ms. limit bounds the wait when events keep coming.
    while (Clock::now() - lastArrival < quiet && Clock::now() - start < limit) {
        iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Includes events queued before the call; clearing them lets the next wait start with an empty
    // queue.
    std::vector<AtEvent> out(events.begin(), events.end());
    events.clear();
    return out;
}
