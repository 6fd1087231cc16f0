// A library to preload (LD_PRELOAD) into a program so that pthread_create fails with EAGAIN,
// as it does when the process or user has reached its limit of threads. Every thread a
// program starts goes through pthread_create: std::thread, QThread, Qt's thread pool.
//
// KELVARO_FAIL_THREADS chooses when, read once as the library is loaded:
//   always        every creation fails, from the first moment
//   after:N       the first N creations succeed, every later one fails
//   while:PATH    creations fail while the file PATH exists (a test creates it when it is ready)
// Unset or anything else: every creation goes through. Each refused creation is counted in
// KELVARO_FAIL_THREADS_LOG (when set) by one byte appended to that file, so a test can tell
// that the failure was really met.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Mode { Off, Always, After, While };

// Plain values only: they are set by readMode, which may run before any constructor of this
// library's objects. The strings point into the environment, which stays.
Mode gMode = Mode::Off;
long gAllowed = 0;
const char* gTrigger = nullptr;
const char* gLog = nullptr;
// Creations let through so far (after:N).
long gCreated = 0;
pthread_mutex_t gLock = PTHREAD_MUTEX_INITIALIZER;

using CreateFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

CreateFunction realCreate() {
    static CreateFunction real =
        reinterpret_cast<CreateFunction>(::dlsym(RTLD_NEXT, "pthread_create"));
    return real;
}

__attribute__((constructor)) void readMode() {
    const char* mode = std::getenv("KELVARO_FAIL_THREADS");
    gLog = std::getenv("KELVARO_FAIL_THREADS_LOG");
    if (!mode) return;
    if (std::strcmp(mode, "always") == 0) {
        gMode = Mode::Always;
    } else if (std::strncmp(mode, "after:", 6) == 0) {
        gMode = Mode::After;
        gAllowed = std::strtol(mode + 6, nullptr, 10);
    } else if (std::strncmp(mode, "while:", 6) == 0 && mode[6] != '\0') {
        gMode = Mode::While;
        gTrigger = mode + 6;
    }
}

bool refuse() {
    switch (gMode) {
    case Mode::Off:
        return false;
    case Mode::Always:
        return true;
    case Mode::After: {
        pthread_mutex_lock(&gLock);
        const bool allowed = gCreated < gAllowed;
        if (allowed) ++gCreated;
        pthread_mutex_unlock(&gLock);
        return !allowed;
    }
    case Mode::While: {
        struct stat st;
        return ::stat(gTrigger, &st) == 0;
    }
    }
    return false;
}

void noteRefusal() {
    if (!gLog || !*gLog) return;
    const int fd = ::open(gLog, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t n = ::write(fd, "x", 1);
    ::close(fd);
}

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) {
    if (refuse()) {
        const int saved = errno;
        noteRefusal();
        errno = saved;
        return EAGAIN;
    }
    CreateFunction real = realCreate();
    if (!real) return EAGAIN;
    return real(thread, attributes, start, argument);
}
