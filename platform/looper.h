// A message queue handled on the GUI thread: PostMessage never waits, and the queued messages
// are handled one at a time, in posting order, by MessageReceived.
#pragma once

#include "platform/message.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QObject;

namespace platform {

class Looper {
public:
    Looper();
    virtual ~Looper();
    Looper(const Looper&) = delete;
    Looper& operator=(const Looper&) = delete;

    // Queue a bare code or a copy of a message. Never waits and never calls the handler from
    // inside the call: the message is handled later, from Qt's event loop, after every message
    // posted to this looper before it.
    void PostMessage(std::uint32_t code);
    void PostMessage(const Message& message);

    // Handles one message. The base version handles nothing; subclasses pass every code they
    // do not handle on to their base class's MessageReceived.
    virtual void MessageReceived(Message* message);

    // Number of queued messages and internal calls not yet handled.
    std::size_t QueueLength() const { return queue_.size(); }

    // The looper whose handler (message, pulse, mouse press, ReadyToRun) is running now, or null.
    static Looper* Current();

    // Blocks this looper's queue until the matching Unblock; nests. Used by Alert::Go.
    void Block();
    void Unblock();

protected:
    // Starts handling the queue (messages posted before now are handled first).
    void StartRunning();
    // Queues an internal call (a pulse, a mouse press) in line with the messages.
    void EnqueueCall(std::function<void()> call);
    // Drops everything queued (a quitting looper).
    void ClearQueue();
    // Runs a hook as this looper's handler (Current() is this looper meanwhile).
    void RunAsHandler(const std::function<void()>& call);

private:
    struct Item {
        Message message;
        std::function<void()> call;
    };
    friend class LooperEventTarget;

    void enqueue(Item item);
    void dispatchNext();
    void repostMissingEvents();

    std::deque<Item> queue_;
    std::unique_ptr<QObject> eventTarget_;
    std::size_t postedEvents_ = 0;
    int blockDepth_ = 0;
    int dispatchDepth_ = 0;
    bool running_ = false;
};

} // namespace platform
