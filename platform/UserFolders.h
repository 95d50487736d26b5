// The per-user folders (XDG): data ($XDG_DATA_HOME or ~/.local/share),
// cache ($XDG_CACHE_HOME or ~/.cache) and runtime ($XDG_RUNTIME_DIR, may be
// empty). Each answers an absolute path without a trailing slash.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

std::string UserDataFolder();
std::string UserCacheFolder();
std::string UserRuntimeFolder();
// The folder the game keeps its own files in under a base folder:
// base + "/Lumra's Velorin".
constexpr const char* kGameFolderName = "Lumra's Velorin";
// Creates a folder and its parents (mode 0700 for new ones); true when it exists.
bool MakeFolders(const std::string& path);

// Writes size bytes to a new file beside path and renames it over path, so a
// reader sees the old file or the new one, never part of one. The new file
// gets mode (less the umask). With durable, its bytes and the rename reach
// the disk (fsync) before the call returns. False when a step fails; no
// temporary file is left behind then.
bool ReplaceFile(const std::string& path, const void* data, size_t size, mode_t mode, bool durable);
// Removes the temporary files that ReplaceFile calls of processes that no
// longer run left in folder (a save that was killed midway), and in its
// subfolders down to depth levels. Links are not followed. How many went.
int RemoveStaleTemporaries(const std::string& folder, int depth);
// All of a regular file's bytes. False when it cannot be opened or read, or
// is no regular file (a FIFO, a device, a folder: EINVAL), with errno
// telling why (ENOENT: there is no such file) and out untouched. Opening
// never blocks.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
