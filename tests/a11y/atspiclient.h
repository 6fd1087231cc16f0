// AtSpiClient: the game as a screen reader sees it, through libatspi on the accessibility bus
// of a private D-Bus session: the tree of accessible objects and the events they send.
#pragma once

#include <atspi/atspi.h>

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One accessible object, holding a reference. Every read is a call to the game: nothing is
// cached on this side (AtSpiClient turns libatspi's cache off), so what it returns is what
// the game answers now. An object the game no longer has reads as empty.
class Node {
public:
    Node() = default;
    // Takes over a reference (as libatspi's getters return them).
    static Node adopt(AtspiAccessible* object);
    // Takes a reference of its own.
    static Node share(AtspiAccessible* object);
    Node(const Node& other);
    Node& operator=(const Node& other);
    Node(Node&& other) noexcept;
    Node& operator=(Node&& other) noexcept;
    ~Node();

    explicit operator bool() const { return object != nullptr; }
    bool operator==(const Node& other) const;
    AtspiAccessible* raw() const { return object; }

    std::string name() const;
    std::string description() const;
    std::string role() const; // the role's name, as "table cell", "push button"
    bool is(AtspiStateType state) const;
    int childCount() const;
    Node child(int index) const;
    std::vector<Node> children() const;
    Node parent() const;
    // The first object at or below this one (depth first) that `match` accepts.
    Node find(const std::function<bool(const Node&)>& match, int depth = 16) const;
    Node findRole(const std::string& role, const std::string& name = {}) const;

    // The text interface's whole text; nothing when the object has none.
    std::optional<std::string> text() const;

    // The table interface: -1 when the object is no table.
    int rows() const;
    int columns() const;
    Node cell(int row, int column) const;
    Node columnHeader(int column) const;
    // The row and column of the table's child `index`, as the table tells them; nothing when
    // the object is no table.
    std::optional<std::pair<int, int>> positionOf(int index) const;

    // The action interface: the actions' names, and doing one by name.
    std::vector<std::string> actions() const;
    bool act(const std::string& action) const;

    // The object and its descendants, one a line, indented by depth: role 'name' [states].
    // Children beyond `maxChildren` of one object are summed up in one line.
    std::string dump(int depth = 12, int maxChildren = 24) const;

private:
    explicit Node(AtspiAccessible* adopted) : object(adopted) {}
    AtspiAccessible* object = nullptr;
};

// An event as it arrived, with what its source said about itself when it arrived.
struct AtEvent {
    std::string type; // "object:state-changed:focused", "focus:", ...
    Node source;
    int detail1 = 0;
    int detail2 = 0;
    std::string sourceName;
    std::string sourceRole;
    std::string sourceDescription;
};

class AtSpiClient {
public:
    // Connects to the accessibility bus of the D-Bus session at `sessionBus` (an address such
    // as unix:path=...). Only once per process: libatspi keeps its first bus.
    bool connect(const std::string& sessionBus, std::string* error);

    // The application of the process `pid`, once it shows up on the bus.
    Node application(pid_t pid, std::chrono::milliseconds timeout);

    // Records events of these types (prefixes as libatspi takes them, "object:state-changed:")
    // from now on.
    void listen(const std::vector<std::string>& types);
    // Handles what the bus has for `time`.
    void pump(std::chrono::milliseconds time);
    // The first event recorded so far or arriving within `timeout` that `match` accepts; it and
    // every event before it are taken out of the record.
    std::optional<AtEvent> waitFor(const std::function<bool(const AtEvent&)>& match,
                                   std::chrono::milliseconds timeout);
    // Pumps until no event has arrived for `quiet` (or `limit` passed), then takes every
    // recorded event out of the record.
    std::vector<AtEvent> settle(std::chrono::milliseconds quiet,
                                std::chrono::milliseconds limit = std::chrono::seconds(5));
    void forget() { events.clear(); }

    // Keeps an event (the listener's callback).
    void record(const AtspiEvent* event);

private:
    std::deque<AtEvent> events;
    std::vector<AtspiEventListener*> listeners;
    std::chrono::steady_clock::time_point lastArrival{};
};
