// Replacing a file so that it holds either its old bytes or the complete new ones, never a mix.
#pragma once

#include "byte_stream.h"

#include <filesystem>
#include <functional>
#include <memory>

enum class SaveTarget {
    mustExist, // the file must exist and be writable; it is never created
    mayCreate, // the file is created, or replaced when it exists and is writable
};

// Writes the new contents through `produce` into a temporary file in the target's folder,
// flushes it to disk, gives it the target's permission bits and renames it over the target.
// A symbolic link is followed, so the file it points to is replaced and the link stays.
// Throws CFileException (or whatever `produce` throws) on failure; the target is then as it
// was and the temporary file is gone. `wrap`, when given, stands between produce and the file.
void ReplaceFileSafely(const std::filesystem::path& target, SaveTarget rule,
                       const std::function<void(ByteSink&)>& produce,
                       const std::function<std::unique_ptr<ByteSink>(ByteSink&)>& wrap = {});

// The name pattern of the temporary files, so tests can check none is left: "." + name + ".~*.tmp".
bool IsTemporaryFileFor(const std::filesystem::path& candidate, const std::filesystem::path& target);
