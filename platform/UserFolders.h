// The per-user folders (XDG): data ($XDG_DATA_HOME or ~/.local/share),
// cache ($XDG_CACHE_HOME or ~/.cache) and runtime ($XDG_RUNTIME_DIR, may be
// empty). Each answers an absolute path without a trailing slash.
#pragma once

#include <string>

std::string UserDataFolder();
std::string UserCacheFolder();
std::string UserRuntimeFolder();
// The folder the game keeps its own files in under a base folder:
// base + "/Lumra's Velorin".
constexpr const char* kGameFolderName = "Lumra's Velorin";
// Creates a folder and its parents (mode 0700 for new ones); true when it exists.
bool MakeFolders(const std::string& path);
