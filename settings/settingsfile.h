// Reading and writing one flattened message as a settings file.
#pragma once

#include "platform/message.h"

#include <string>

namespace settings {

enum class ReadStatus {
    Whole,      // the file held a whole message
    Recovered,  // lines of it could not be read and were skipped; the rest is in the message
    Missing,    // no file, or an empty one: nothing was read and there is nothing to keep
    NotAFile,   // a FIFO, a device or a directory in the file's place: not read, and a save
                // leaves it alone
    Unreadable, // a file that is there but could not be read: a save never writes over it
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    int error = 0; // errno, for Unreadable
};

// Reads the message at the start of the file into *message, skipping lines that cannot be read
// (Message::UnflattenRecovering). The message is untouched unless the status is Whole or
// Recovered. Reads at most Message::kMaxFlattenedSize bytes.
ReadResult readMessageFile(const std::string& path, platform::Message* message);

// Why a save failed, in the terms a player can act on.
enum class SaveError {
    None,
    NoFolder,     // there is no settings folder and none could be made
    NoPermission, // the file or its folder may not be written
    ReadOnlyDisk,
    DiskFull,
    NotAFile,   // something other than a file stands in the file's place
    Unreadable, // the file there could not be read, so it is not written over
    TooLarge,   // the message is beyond the file's limits
    DiskError,  // any other failure of the system
};

struct SaveResult {
    SaveError error = SaveError::None;
    int code = 0; // errno where the system gave one
    bool ok() const { return error == SaveError::None; }
    // One line for standard error, with the system's own text where there is one.
    std::string describe() const;
};

// The error a failed system call with this errno stands for.
SaveError saveErrorFor(int error);

// Replaces the file with data. Where the folder allows it, the data goes to an unnamed
// temporary file (O_TMPFILE; a named one, .<file>.saving-XXXXXX, where the file system has none),
// which is flushed, named and renamed over the file, so the file is either the old one or the
// new one, never a mixture. A file that may be written in a folder that may not is rewritten
// in place instead. An existing file that may not be written, or that is not a regular file,
// is left alone, as is the old file on any failure. With keepOldCopy the old bytes are first
// kept beside the file (keepDamagedCopy); when that fails nothing is written.
// Named asks for the named temporary file even where unnamed ones exist (what a file system
// without O_TMPFILE gets).
enum class TemporaryFile { UnnamedWherePossible, Named };
SaveResult writeMessageFile(const std::string& path, const std::string& data, bool keepOldCopy,
                            TemporaryFile temporary = TemporaryFile::UnnamedWherePossible);

// Copies the file's bytes to <file>.damaged-YYYYMMDD-HHMMSS (local time; "-2", "-3" ... added
// when that name is taken) and removes all but the newest three such copies. A missing or
// empty file needs no copy. Returns 0 or the errno of the failure.
int keepDamagedCopy(const std::string& path);

// Removes this user's temporary files of the save (.<file>.saving-XXXXXX, six letters or
// digits) that are older than a minute, in the file's own folder only: a save that was killed
// left them. Younger ones may belong to a running save. No other name is ever removed.
void removeLeftovers(const std::string& path);

} // namespace settings
