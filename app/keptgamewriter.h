// KeptGameWriter: writes the game in progress to its file in a thread of its own, so that no
// move waits for the disk; the quit waits until the last one is written.
#pragma once

#include "platform/message.h"
#include "settings/settingsfile.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class KeptGameWriter {
public:
    // Starts a thread that runs the job, as std::thread's constructor does, and throws what it
    // throws when no thread can be started.
    using StartThread = std::function<std::thread(std::function<void()> job)>;
    static std::thread StartStdThread(std::function<void()> job);

    // fileName: in the settings folder (keptgame::kFileName). The thread starts with the first
    // write; where it cannot be started, every write is made on the calling thread.
    explicit KeptGameWriter(const char* fileName, StartThread startThread = StartStdThread);
    // Writes what is still to be written and waits for it (Flush), then ends the thread.
    ~KeptGameWriter();
    KeptGameWriter(const KeptGameWriter&) = delete;
    KeptGameWriter& operator=(const KeptGameWriter&) = delete;

    // Has the file hold this message and nothing else: written through the settings store
    // (TPreferences), so atomically, only when it differs from what the file holds, and with a
    // damaged file's bytes kept beside it first. A message not written yet is replaced by a
    // newer one. Returns at once.
    void Keep(platform::Message message);
    // Waits until every message handed over is written (or failed).
    void Flush();
    // The next write first keeps the file's old bytes beside it, as for a damaged file: the
    // game it held could not be restored.
    void KeepOldCopyAtNextWrite();

    // True when no thread could be started and the writes are made by Keep itself.
    bool WritesInline() const { return writesInline; }
    // How the last write ended; ok before the first one.
    settings::SaveResult LastResult() const;

private:
    void run();
    void write(const platform::Message& message, bool keepOldCopy);

    const std::string fileName;
    StartThread startThread;
    std::thread worker;
    bool writesInline = false;

    // Shared with the thread, under `mutex`.
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<platform::Message> pending; // the newest message not taken by the thread
    bool writing = false;                     // the thread is writing one
    bool stopping = false;
    bool keepOldCopy = false;
    settings::SaveResult lastResult;
    settings::SaveError lastReported = settings::SaveError::None;
};
