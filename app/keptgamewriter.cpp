// KeptGameWriter: the thread that writes the game in progress, and its inline stand-in.
#include "app/keptgamewriter.h"

#include "settings/tpreferences.h"

#include <cstdio>
#include <system_error>
#include <utility>

std::thread KeptGameWriter::StartStdThread(std::function<void()> job) {
    return std::thread(std::move(job));
}

KeptGameWriter::KeptGameWriter(const char* name, StartThread start)
    : fileName(name ? name : ""), startThread(std::move(start)) {}

KeptGameWriter::~KeptGameWriter() {
    Flush();
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

void KeptGameWriter::Keep(platform::Message message) {
    if (!writesInline && !worker.joinable()) {
        try {
            worker = startThread([this] { run(); });
        } catch (const std::system_error&) {
            writesInline = true;
        }
    }
    if (writesInline) {
        bool copy;
        {
            const std::lock_guard lock(mutex);
            copy = std::exchange(keepOldCopy, false);
        }
        write(message, copy);
        return;
    }
    {
        const std::lock_guard lock(mutex);
        pending = std::move(message);
    }
    changed.notify_all();
}

void KeptGameWriter::Flush() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !pending && !writing; });
}

void KeptGameWriter::KeepOldCopyAtNextWrite() {
    const std::lock_guard lock(mutex);
    keepOldCopy = true;
}

settings::SaveResult KeptGameWriter::LastResult() const {
    const std::lock_guard lock(mutex);
    return lastResult;
}

void KeptGameWriter::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending || stopping; });
        if (!pending) return; // stopping, and nothing left to write
        const platform::Message message = std::move(*pending);
        pending.reset();
        const bool copy = std::exchange(keepOldCopy, false);
        writing = true;
        lock.unlock();
        write(message, copy);
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

// A store of the file for each write: it reads what the file holds, so that an unchanged
// game writes nothing and a damaged file is kept before it is written over.
void KeptGameWriter::write(const platform::Message& message, bool copy) {
    TPreferences file(fileName.c_str());
    if (copy) file.KeepOldCopy();
    static_cast<platform::Message&>(file) = message;
    const settings::SaveResult result = file.Save();
    const std::lock_guard lock(mutex);
    lastResult = result;
    // A disk that refuses every write is told once, not after every move.
    if (!result.ok() && result.error != lastReported)
        std::fprintf(stderr, "kelvaro: the game in progress could not be saved to %s: %s\n",
                     file.Path().empty() ? "the settings folder" : file.Path().c_str(),
                     result.describe().c_str());
    lastReported = result.error;
}
