// Reading and writing one flattened message as a settings file.
#pragma once

#include "platform/message.h"

#include <string>

namespace settings {

// Reads the message at the start of the file into *message. False, with *message untouched,
// when the file cannot be opened, is not a regular file, or does not start with a readable
// message. Reads at most Message::kMaxFlattenedSize bytes.
bool readMessageFile(const std::string& path, platform::Message* message);

// Replaces the file with the flattened message: writes a temporary file in the same directory,
// flushes it to disk and renames it over the file, so the file is either the old one or the
// new one, never a mixture. An existing file that is not writable is left alone, as is the old
// file on any failure (the temporary file is removed). True when the file was replaced.
bool writeMessageFile(const std::string& path, const platform::Message& message);

} // namespace settings
