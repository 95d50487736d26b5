// Reads named files from a zip archive, optionally encrypted with the
// traditional PKWARE method. Names are matched with "\" read as "/" and
// without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A file read whole: its bytes and a zero byte after them (not counted in
// the size), in memory from malloc, so that the engine can hand the very
// buffer the data was read into to its caller.
class ResourceBuffer {
 public:
  ResourceBuffer() = default;
  ~ResourceBuffer();
  ResourceBuffer(ResourceBuffer&& other) noexcept;
  ResourceBuffer& operator=(ResourceBuffer&& other) noexcept;
  ResourceBuffer(const ResourceBuffer&) = delete;
  ResourceBuffer& operator=(const ResourceBuffer&) = delete;

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The caller takes the memory (to be freed with std::free); the buffer is
  // empty afterwards. Null when nothing was read.
  uint8_t* Release();
  void Clear();

  // For the readers: room for at least `capacity` bytes in all (and the
  // zero after them), the bytes so far kept; false when out of memory.
  bool Reserve(size_t capacity);
  // Where the next bytes go, and how many fit there.
  uint8_t* End() { return data_ + size_; }
  size_t Room() const { return capacity_ - size_; }
  // `count` more bytes were written at End().
  void Grow(size_t count);

 private:
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;  // bytes that fit before the zero
};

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
  bool Read(const std::string& utf8Name, ResourceBuffer& out);
  // The first `count` bytes of an entry (all of it when it is shorter) and
  // the size of the whole entry: enough to tell what a file is without
  // unpacking it. A start is not checked against the entry's CRC.
  bool ReadStart(const std::string& utf8Name, size_t count, ResourceBuffer& out,
                 uint64_t* entrySize);
  // The same, copied into a vector (for tools and tests).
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
                        ResourceBuffer& out);
// The first `count` bytes of that file (all of it when shorter) and its size.
bool ReadFolderResourceStart(const std::string& utf8BaseFolder, const std::string& normalisedName,
                             size_t count, ResourceBuffer& out, uint64_t* fileSize);
