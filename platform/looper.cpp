// Message queues on Qt's GUI thread: one posted Qt event per queued item, and an item is
// handled only while its looper runs, is not blocked and is not inside another of its handlers.
#include "platform/looper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <vector>

namespace platform {

namespace {

const QEvent::Type kDispatchEvent = QEvent::Type(QEvent::registerEventType());

// The handlers running now, innermost last (a handler may run a nested event loop).
std::vector<Looper*>& handlerStack() {
    static std::vector<Looper*> stack;
    return stack;
}

} // namespace

// Receives the looper's dispatch events; destroyed with the looper, which drops its pending
// events with it.
class LooperEventTarget : public QObject {
public:
    explicit LooperEventTarget(Looper* looper) : looper_(looper) {}

    bool event(QEvent* e) override {
        if (e->type() != kDispatchEvent) return QObject::event(e);
        looper_->dispatchNext();
        return true;
    }

private:
    Looper* looper_;
};

Looper::Looper() : eventTarget_(std::make_unique<LooperEventTarget>(this)) {}

Looper::~Looper() {
    auto& stack = handlerStack();
    std::erase(stack, this);
}

void Looper::PostMessage(std::uint32_t code) {
    enqueue(Item{Message(code), {}});
}

void Looper::PostMessage(const Message& message) {
    enqueue(Item{message, {}});
}

void Looper::MessageReceived(Message*) {}

Looper* Looper::Current() {
    auto& stack = handlerStack();
    return stack.empty() ? nullptr : stack.back();
}

void Looper::Block() {
    ++blockDepth_;
}

void Looper::Unblock() {
    if (blockDepth_ > 0 && --blockDepth_ == 0) repostMissingEvents();
}

void Looper::StartRunning() {
    running_ = true;
    repostMissingEvents();
}

void Looper::EnqueueCall(std::function<void()> call) {
    enqueue(Item{Message(), std::move(call)});
}

void Looper::ClearQueue() {
    queue_.clear();
}

void Looper::RunAsHandler(const std::function<void()>& call) {
    ++dispatchDepth_;
    handlerStack().push_back(this);
    call();
    auto& stack = handlerStack();
    if (!stack.empty() && stack.back() == this) stack.pop_back();
    --dispatchDepth_;
    if (dispatchDepth_ == 0) repostMissingEvents();
}

void Looper::enqueue(Item item) {
    queue_.push_back(std::move(item));
    repostMissingEvents();
}

// Every queued item needs one pending dispatch event. Events that arrived while the looper
// could not handle them were used up, so they are posted again when it can.
void Looper::repostMissingEvents() {
    if (!QCoreApplication::instance()) return;
    while (postedEvents_ < queue_.size()) {
        QCoreApplication::postEvent(eventTarget_.get(), new QEvent(kDispatchEvent));
        ++postedEvents_;
    }
}

void Looper::dispatchNext() {
    if (postedEvents_ > 0) --postedEvents_;
    if (!running_ || blockDepth_ > 0 || dispatchDepth_ > 0 || queue_.empty()) return;
    Item item = std::move(queue_.front());
    queue_.pop_front();
    RunAsHandler([&] {
        if (item.call)
            item.call();
        else
            MessageReceived(&item.message);
    });
}

} // namespace platform
