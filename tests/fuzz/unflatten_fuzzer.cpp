// Fuzz target for reading flattened messages, directly and through the settings file loader:
// nothing may crash, a failed read leaves the message alone, the recovering read agrees with
// the strict one on whole messages, and whatever either reads writes back to a text that reads
// back to the same message (the reader's limits never exceed the writer's). What is read is
// also taken as a kept game and replayed: a kept game that restores is kept again exactly as
// it was read.
#include "app/keptgamefile.h"
#include "engine/keptgame.h"
#include "platform/message.h"
#include "settings/settingsfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// One in-memory file for the loader, reused for every input.
const std::string& memoryFilePath() {
    static const std::string path = [] {
        int fd = ::memfd_create("kelvaro-fuzz", 0);
        check(fd >= 0);
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

platform::Message sentinel() {
    platform::Message m(0x12345678);
    m.AddInt32("sentinel", 1);
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    platform::Message m = sentinel();
    bool read = m.Unflatten(text, size);
    if (!read) check(m == sentinel());

    if (read) {
        std::string flat;
        if (m.Flatten(&flat)) {
            platform::Message again;
            check(again.Unflatten(flat));
            check(again == m);
            std::string flatAgain;
            check(again.Flatten(&flatAgain));
            check(flatAgain == flat);
        }
    }

    platform::Message recovered = sentinel();
    const std::size_t skipped = recovered.UnflattenRecovering(text, size);
    check((skipped == 0) == read);
    if (read) check(recovered == m);
    std::string flat;
    check(recovered.Flatten(&flat));
    platform::Message again;
    check(again.Unflatten(flat));
    check(again == recovered);

    KeptGame kept;
    std::string why;
    if (keptgame::fromMessage(recovered, &kept, &why) == keptgame::Read::game) {
        Game game;
        if (restoreKeptGame(kept, game) == KeptGameCheck::restorable) {
            check(keptGameOf(game, kept.sizeCode, kept.levelCode, kept.playedMs, kept.cheated) ==
                  kept);
            KeptGame again;
            check(keptgame::fromMessage(keptgame::toMessage(kept), &again, &why) ==
                  keptgame::Read::game);
            check(again == kept);
        }
    }

    // The loader reads the same bytes from a file and must come to the same result.
    const std::string& path = memoryFilePath();
    int fd = std::atoi(path.c_str() + std::string("/proc/self/fd/").size());
    check(::ftruncate(fd, 0) == 0);
    check(::pwrite(fd, data, size, 0) == ssize_t(size));
    platform::Message fromFile = sentinel();
    const settings::ReadResult loaded = settings::readMessageFile(path, &fromFile);
    if (size == 0) {
        check(loaded.status == settings::ReadStatus::Missing);
        check(fromFile == sentinel());
    } else {
        check(loaded.status ==
              (read ? settings::ReadStatus::Whole : settings::ReadStatus::Recovered));
        check(fromFile == recovered);
    }
    return 0;
}
