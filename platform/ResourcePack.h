// Reads named files from a zip archive, optionally encrypted with the
// traditional PKWARE method. Names are matched with "\" read as "/" and
// without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ResourcePack {
 public:
  ResourcePack();
  ~ResourcePack();
  ResourcePack(const ResourcePack&) = delete;
  ResourcePack& operator=(const ResourcePack&) = delete;

  // Opens the archive; an empty password for an unencrypted one. False when
  // the file is missing or is no zip archive. (A wrong password is only found
  // when an entry is read.)
  bool Open(const std::string& utf8Path, const std::string& password);
  // What makes a pack unusable.
  enum class Problem {
    None,
    Missing,       // no such file
    NotAnArchive,  // no zip archive, or one damaged or cut short
    Empty,         // an archive that holds no files
    Unreadable,    // its entries do not read: another password, or damaged data
  };
  // Open, then a check that the entries read: the smallest of at least 16
  // bytes (small enough to be quick, large enough that a wrong key cannot
  // pass by chance) is read whole. None when the pack can be used; on any
  // other answer it is closed.
  Problem OpenChecked(const std::string& utf8Path, const std::string& password);
  void Close();
  bool IsOpen() const;

  // Reads one entry whole. False when missing, larger than 64 MiB, or when
  // the data does not read to its end with a good CRC (a wrong password).
  bool Read(const std::string& utf8Name, std::vector<uint8_t>& out);
  // The normalised names of every file the archive holds, sorted.
  std::vector<std::string> EntryNames() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// "Media\Fonts\X.fnt" -> "media/fonts/x.fnt". Empty when the name is
// absolute, has a drive letter, or has a ".." component.
std::string NormaliseResourceName(const std::string& utf8Name);

// Reads base/<name> from disk, each path component matched against the
// folder's entries exactly first, else without regard to ASCII case. The
// name is a normalised one (see above); only regular files are read.
bool ReadFolderResource(const std::string& utf8BaseFolder, const std::string& normalisedName,
                        std::vector<uint8_t>& out);
