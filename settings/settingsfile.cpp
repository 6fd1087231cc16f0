// Settings files on disk: bounded reading that keeps what it can, replacing by write, flush and
// rename (in place where the folder forbids that), copies of damaged files, leftover removal.
#include "settings/settingsfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace settings {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether closing succeeded (it can report a failed write).
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Each returns false with errno set on failure.
bool writeAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

bool writeAll(int fd, const std::string& data) {
    return writeAll(fd, data.data(), data.size());
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save replaces: the one a symbolic link names, so that the link stays. A link
// that names no file is itself replaced.
std::string resolvedTarget(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved)) return resolved;
    }
    return path;
}

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A temporary file of the save is named .<file>.saving-XXXXXX (six letters or digits, as
// mkostemp makes them): hidden, and with a marker no name a player gives a file has, so that
// the clean-up can never take a player's own copy (Kelvaro_prefs.backup) for one.
constexpr char kTemporaryMarker[] = ".saving-";
constexpr std::size_t kRandomLength = 6;

std::string temporaryPrefix(const std::string& file) {
    return directoryOf(file) + "/." + baseNameOf(file) + kTemporaryMarker;
}

bool isTemporaryName(const std::string& entry, const std::string& base) {
    const std::string prefix = "." + base + kTemporaryMarker;
    if (entry.size() != prefix.size() + kRandomLength ||
        entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(entry.begin() + std::ptrdiff_t(prefix.size()), entry.end(), isAlphanumeric);
}

std::string randomSuffix() {
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread: stores of two files may save at once.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof kChars) - 2);
    std::string s;
    for (std::size_t i = 0; i < kRandomLength; ++i)
        s += kChars[pick(generator)];
    return s;
}

std::vector<std::string> directoryEntries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d))
            names.emplace_back(e->d_name);
        ::closedir(d);
    }
    return names;
}

void syncDirectory(const std::string& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

SaveResult failure(int error) {
    return SaveResult{saveErrorFor(error), error};
}

SaveResult failure(SaveError error) {
    return SaveResult{error, 0};
}

// Fills a new file: data, the permissions, flushed to disk.
bool fill(int fd, const std::string& data, mode_t mode) {
    return ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
}

// Renames the complete file temp over target; removes temp when that fails.
SaveResult renameOver(const std::string& temp, const std::string& target) {
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(error);
    }
    syncDirectory(directoryOf(target)); // makes the rename itself durable
    return {};
}

// A file that may be written in a folder that may not: the only way to keep the data is to
// write the file itself. The room is reserved first, so a full disk fails before the old
// content is touched.
SaveResult rewriteInPlace(const std::string& target, const std::string& data) {
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (fd.get() < 0) return failure(errno);
    // A file system without the call (EOPNOTSUPP) is written all the same.
    const int reserved = ::posix_fallocate(fd.get(), 0, off_t(data.size()));
    if (reserved == ENOSPC || reserved == EDQUOT || reserved == EFBIG) return failure(reserved);
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::pwrite(fd.get(), data.data() + done, data.size() - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failure(n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    if (::ftruncate(fd.get(), off_t(data.size())) != 0 || ::fsync(fd.get()) != 0)
        return failure(errno);
    if (!fd.close()) return failure(errno);
    return {};
}

bool folderForbidsNewFiles(int error) {
    return error == EACCES || error == EPERM;
}

// The copies of damaged files beside the file, oldest first: <file>.damaged-YYYYMMDD-HHMMSS,
// maybe with "-N" when several were made within one second.
std::vector<std::string> damagedCopies(const std::string& dir, const std::string& base) {
    const std::string prefix = base + ".damaged-";
    struct Copy {
        std::string stamp;
        long number;
        std::string name;
    };
    std::vector<Copy> copies;
    for (const std::string& entry : directoryEntries(dir)) {
        if (entry.size() < prefix.size() + 15 || entry.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string stamp = entry.substr(prefix.size(), 15);
        const std::string rest = entry.substr(prefix.size() + 15);
        bool ok = stamp[8] == '-';
        for (int i = 0; i < 15; ++i)
            ok = ok && (i == 8 || (stamp[std::size_t(i)] >= '0' && stamp[std::size_t(i)] <= '9'));
        long number = 1;
        if (!rest.empty()) {
            ok = ok && rest.size() <= 5 && rest[0] == '-' &&
                 rest.find_first_not_of("0123456789", 1) == std::string::npos && rest.size() > 1;
            if (ok) number = std::atol(rest.c_str() + 1);
        }
        if (ok) copies.push_back({stamp, number, entry});
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
    });
    std::vector<std::string> names;
    for (const Copy& c : copies)
        names.push_back(c.name);
    return names;
}

} // namespace

SaveError saveErrorFor(int error) {
    switch (error) {
    case 0:
        return SaveError::None;
    case EACCES:
    case EPERM:
        return SaveError::NoPermission;
    case EROFS:
        return SaveError::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT:
        return SaveError::DiskFull;
    case EISDIR:
    case ENOTDIR:
    case ENXIO:
        return SaveError::NotAFile;
    case EFBIG:
        return SaveError::TooLarge;
    default:
        return SaveError::DiskError;
    }
}

std::string SaveResult::describe() const {
    std::string text;
    switch (error) {
    case SaveError::None:
        return "saved";
    case SaveError::NoFolder:
        return "there is no settings folder and none could be made";
    case SaveError::NoPermission:
        text = "the file or its folder may not be written";
        break;
    case SaveError::ReadOnlyDisk:
        text = "the disk is read-only";
        break;
    case SaveError::DiskFull:
        text = "the disk is full";
        break;
    case SaveError::NotAFile:
        text = "something other than a file is in its place";
        break;
    case SaveError::Unreadable:
        text = "the file there cannot be read, so it is left as it is";
        break;
    case SaveError::TooLarge:
        text = "the settings are too large for the file";
        break;
    case SaveError::DiskError:
        text = "the system reported an error";
        break;
    }
    if (code != 0) text += std::string(" (") + std::strerror(code) + ")";
    return text;
}

ReadResult readMessageFile(const std::string& path, platform::Message* message) {
    // O_NONBLOCK: a FIFO in the file's place must not hang the game; it is refused below.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {ReadStatus::Missing, 0};
        if (error == ENXIO) return {ReadStatus::NotAFile, 0}; // a socket
        return {ReadStatus::Unreadable, error};
    }
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return {ReadStatus::Unreadable, errno};
    if (!S_ISREG(st.st_mode)) return {ReadStatus::NotAFile, 0};

    std::string data;
    const std::size_t limit = platform::Message::kMaxFlattenedSize;
    data.resize(std::min<std::size_t>(limit, st.st_size > 0 ? std::size_t(st.st_size) : 0));
    std::size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd.get(), data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {ReadStatus::Unreadable, errno};
        if (n == 0) break; // the file shrank meanwhile
        got += std::size_t(n);
    }
    data.resize(got);
    if (data.empty()) return {ReadStatus::Missing, 0};
    const std::size_t skipped = message->UnflattenRecovering(data);
    return {skipped == 0 ? ReadStatus::Whole : ReadStatus::Recovered, 0};
}

SaveResult writeMessageFile(const std::string& path, const std::string& data, bool keepOldCopy,
                            TemporaryFile temporary) {
    const std::string target = resolvedTarget(path);
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return failure(SaveError::NotAFile);
    // A file the user may not write stays as it is, as if it had been opened for writing.
    if (exists && ::access(target.c_str(), W_OK) != 0) return failure(errno);
    if (keepOldCopy && exists) {
        if (const int error = keepDamagedCopy(target)) return failure(error);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : 0600;
    const std::string dir = directoryOf(target);

    // An unnamed file gets a name only once it is complete, so a killed save leaves nothing
    // behind but in the instant between naming and renaming.
    FileDescriptor unnamed(temporary == TemporaryFile::Named
                               ? (errno = EOPNOTSUPP, -1)
                               : ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (unnamed.get() >= 0) {
        if (!fill(unnamed.get(), data, mode)) return failure(errno);
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string temp = temporaryPrefix(target) + randomSuffix();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return renameOver(temp, target);
            if (errno != EEXIST) break; // no /proc: a named file below does it
        }
    } else if (errno == EACCES || errno == EPERM) {
        if (exists) return rewriteInPlace(target, data);
        return failure(errno);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return failure(errno); // a full or read-only disk, for one
    }

    // The file system has no unnamed files: a named one, removed on any failure.
    std::string temp = temporaryPrefix(target) + "XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        if (folderForbidsNewFiles(errno) && exists) return rewriteInPlace(target, data);
        return failure(errno);
    }
    bool ok = fill(fd.get(), data, mode);
    int error = errno;
    if (!fd.close() && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return failure(error);
    }
    return renameOver(temp, target);
}

int keepDamagedCopy(const std::string& path) {
    FileDescriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0) return errno == ENOENT ? 0 : errno;
    struct stat st;
    if (::fstat(in.get(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode) || st.st_size == 0) return 0;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "00000000-000000";
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    int out = -1;
    for (int n = 2; n < 1000; ++n) {
        out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (out >= 0 || errno != EEXIST) break;
        name = base + "-" + std::to_string(n);
    }
    if (out < 0) return errno;
    FileDescriptor copy(out);
    char buffer[65536];
    int error = 0;
    for (;;) {
        ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0) break;
        if (!writeAll(copy.get(), buffer, std::size_t(n))) {
            error = errno;
            break;
        }
    }
    if (error == 0 && ::fsync(copy.get()) != 0) error = errno;
    if (!copy.close() && error == 0) error = errno;
    if (error != 0) {
        ::unlink(name.c_str());
        return error;
    }

    const std::string dir = directoryOf(path);
    std::vector<std::string> copies = damagedCopies(dir, baseNameOf(path));
    constexpr std::size_t kKept = 3;
    for (std::size_t i = 0; i + kKept < copies.size(); ++i)
        ::unlink((dir + "/" + copies[i]).c_str());
    syncDirectory(dir);
    return 0;
}

// Only the settings folder itself is cleaned: where the file is a link, the folder it points
// into belongs to whoever made the link, and nothing there is taken for a leftover.
void removeLeftovers(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    constexpr std::time_t kMinimumAge = 60;
    const std::string dir = directoryOf(path);
    const std::string base = baseNameOf(path);
    for (const std::string& entry : directoryEntries(dir)) {
        if (!isTemporaryName(entry, base)) continue;
        const std::string full = dir + "/" + entry;
        struct stat st;
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            st.st_mtime > now - kMinimumAge)
            continue;
        ::unlink(full.c_str());
    }
}

} // namespace settings
