#include "ResourcePack.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace {

// A file on disk is read into room for the size it claims, at most
// kMaxReserve at first, growing by doubling (from at least kReadChunk) when
// it holds more.
constexpr size_t kReadChunk = 64 * 1024;
constexpr size_t kMaxReserve = 64u * 1024u * 1024u;
// No entry of the game comes near this; a larger one (a few bytes of a
// strong compression can claim gigabytes) is refused before it is unpacked,
// so room for the size an entry claims is never more than this.
constexpr zip_uint64_t kMaxEntrySize = 64u * 1024u * 1024u;
// An entry this long cannot read right under a wrong key except by a chance
// far below one in a billion (header check byte, then the CRC).
constexpr zip_uint64_t kProbeMinimum = 16;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string LowerAscii(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = LowerAscii(c);
  return out;
}

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

ResourceBuffer::~ResourceBuffer() { std::free(data_); }

ResourceBuffer::ResourceBuffer(ResourceBuffer&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
  other.data_ = nullptr;
  other.size_ = other.capacity_ = 0;
}

ResourceBuffer& ResourceBuffer::operator=(ResourceBuffer&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  return *this;
}

uint8_t* ResourceBuffer::Release() {
  uint8_t* data = data_;
  data_ = nullptr;
  size_ = capacity_ = 0;
  return data;
}

void ResourceBuffer::Clear() {
  std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

bool ResourceBuffer::Reserve(size_t capacity) {
  if (data_ && capacity <= capacity_) return true;
  if (capacity == SIZE_MAX) return false;
  auto* grown = static_cast<uint8_t*>(std::realloc(data_, capacity + 1));
  if (!grown) return false;
  data_ = grown;
  capacity_ = capacity;
  data_[size_] = 0;
  return true;
}

void ResourceBuffer::Grow(size_t count) {
  if (!data_) return;
  size_ += std::min(count, Room());
  data_[size_] = 0;
}

struct ResourcePack::Impl {
  std::unique_ptr<zip_t, ZipCloser> archive;
  std::unordered_map<std::string, zip_uint64_t> index;
  std::mutex lock;  // a zip_t is not safe for use from two threads at once

  // The entry opened for reading, its size in *size; null when it is missing
  // or cannot be read. The caller holds the lock.
  zip_file_t* OpenEntry(const std::string& utf8Name, uint64_t* size);
};

ResourcePack::ResourcePack() : impl_(std::make_unique<Impl>()) {}

ResourcePack::~ResourcePack() = default;

bool ResourcePack::Open(const std::string& utf8Path, const std::string& password) {
  Close();
  std::lock_guard<std::mutex> guard(impl_->lock);
  int error = 0;
  zip_t* z = zip_open(utf8Path.c_str(), ZIP_RDONLY, &error);
  if (!z) return false;
  impl_->archive.reset(z);
  if (!password.empty() && zip_set_default_password(z, password.c_str()) != 0) {
    impl_->archive.reset();
    return false;
  }
  zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(z, zip_uint64_t(i), 0);
    if (!name) continue;
    std::string raw = name;
    if (raw.empty() || raw.back() == '/' || raw.back() == '\\') continue;  // a folder
    std::string key = NormaliseResourceName(raw);
    if (key.empty()) continue;
    impl_->index.emplace(key, zip_uint64_t(i));  // the first of equal names wins
  }
  return true;
}

ResourcePack::Problem ResourcePack::OpenChecked(const std::string& utf8Path,
                                                const std::string& password) {
  if (!Open(utf8Path, password)) {
    struct stat st;
    return stat(utf8Path.c_str(), &st) != 0 && errno == ENOENT ? Problem::Missing
                                                               : Problem::NotAnArchive;
  }
  // The smallest entry of at least kProbeMinimum bytes; failing that, the largest.
  std::string probe;
  {
    std::lock_guard<std::mutex> guard(impl_->lock);
    std::string largest;
    zip_uint64_t probeSize = 0, largestSize = 0;
    for (const auto& [key, index] : impl_->index) {
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat_index(impl_->archive.get(), index, 0, &st) != 0) continue;
      const zip_uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
      if (size >= kProbeMinimum && (probe.empty() || size < probeSize)) {
        probe = key;
        probeSize = size;
      }
      if (largest.empty() || size > largestSize) {
        largest = key;
        largestSize = size;
      }
    }
    if (probe.empty()) probe = largest;
  }
  if (probe.empty()) {
    Close();
    return Problem::Empty;
  }
  ResourceBuffer data;
  if (!Read(probe, data)) {
    Close();
    return Problem::Unreadable;
  }
  return Problem::None;
}

void ResourcePack::Close() {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->index.clear();
  impl_->archive.reset();
}

bool ResourcePack::IsOpen() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->archive != nullptr;
}

zip_file_t* ResourcePack::Impl::OpenEntry(const std::string& utf8Name, uint64_t* size) {
  if (!archive) return nullptr;
  std::string key = NormaliseResourceName(utf8Name);
  if (key.empty()) return nullptr;
  auto found = index.find(key);
  if (found == index.end()) return nullptr;

  zip_t* z = archive.get();
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, found->second, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    return nullptr;
  }
  if (st.size > kMaxEntrySize) return nullptr;
  // An entry of a method libzip cannot undo is refused before it is opened:
  // libzip's open of one leaks what it made on the way.
  if ((st.valid & ZIP_STAT_COMP_METHOD) &&
      !zip_compression_method_supported(zip_int32_t(st.comp_method), 0)) {
    return nullptr;
  }
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
      !zip_encryption_method_supported(st.encryption_method, 0)) {
    return nullptr;
  }
  *size = st.size;
  return zip_fopen_index(z, found->second, 0);
}

bool ResourcePack::Read(const std::string& utf8Name, ResourceBuffer& out) {
  out.Clear();
  std::lock_guard<std::mutex> guard(impl_->lock);
  uint64_t size = 0;
  std::unique_ptr<zip_file_t, ZipFileCloser> file(impl_->OpenEntry(utf8Name, &size));
  if (!file) return false;

  // Straight into the buffer the caller keeps. libzip checks the CRC only
  // when the data has been read to its end; a wrong password that slipped
  // past the one-byte check shows up there, so the read goes on until libzip
  // says the entry has ended.
  ResourceBuffer data;
  if (!data.Reserve(size_t(size))) return false;
  for (;;) {
    uint8_t beyond = 0;
    const bool full = data.Room() == 0;
    zip_int64_t got =
        full ? zip_fread(file.get(), &beyond, 1) : zip_fread(file.get(), data.End(), data.Room());
    if (got < 0) return false;
    if (got == 0) break;
    if (full) return false;  // more data than the entry claims
    data.Grow(size_t(got));
  }
  if (data.size() != size) return false;
  out = std::move(data);
  return true;
}

bool ResourcePack::ReadStart(const std::string& utf8Name, size_t count, ResourceBuffer& out,
                             uint64_t* entrySize) {
  out.Clear();
  std::lock_guard<std::mutex> guard(impl_->lock);
  uint64_t size = 0;
  std::unique_ptr<zip_file_t, ZipFileCloser> file(impl_->OpenEntry(utf8Name, &size));
  if (!file) return false;
  const size_t wanted = size_t(std::min<uint64_t>(count, size));
  ResourceBuffer data;
  if (!data.Reserve(wanted)) return false;
  while (data.Room() > 0) {
    zip_int64_t got = zip_fread(file.get(), data.End(), data.Room());
    if (got <= 0) return false;
    data.Grow(size_t(got));
  }
  if (entrySize) *entrySize = size;
  out = std::move(data);
  return true;
}

bool ResourcePack::Read(const std::string& utf8Name, std::vector<uint8_t>& out) {
  ResourceBuffer data;
  const bool read = Read(utf8Name, data);
  out.assign(data.data(), data.data() + data.size());
  return read;
}

std::vector<std::string> ResourcePack::EntryNames() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  std::vector<std::string> names;
  names.reserve(impl_->index.size());
  for (const auto& entry : impl_->index) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  return names;
}

std::string NormaliseResourceName(const std::string& utf8Name) {
  if (utf8Name.empty()) return {};
  std::string name = utf8Name;
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name[0] == '/') return {};
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
    return {};
  }
  std::string out;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return {};
    if (!out.empty()) out += '/';
    out += LowerAscii(part);
  }
  return out;
}

namespace {

// The entry of `folder` that `part` names: the exact name when it exists,
// else the first (in sorted order, so the choice is stable) that matches
// without regard to ASCII case.
bool FindEntry(const std::string& folder, const std::string& part, std::string& found) {
  struct stat st;
  std::string exact = folder + "/" + part;
  if (lstat(exact.c_str(), &st) == 0) {
    found = part;
    return true;
  }
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  std::string wanted = LowerAscii(part);
  bool any = false;
  while (dirent* entry = readdir(dir)) {
    std::string candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (LowerAscii(candidate) != wanted) continue;
    if (!any || candidate < found) found = candidate;
    any = true;
  }
  closedir(dir);
  return any;
}

// The regular file base/<name> opened for reading, its size in *size; -1
// when there is none.
int OpenFolderResource(const std::string& utf8BaseFolder, const std::string& normalisedName,
                       off_t* size) {
  if (utf8BaseFolder.empty() || normalisedName.empty() || normalisedName[0] == '/') return -1;
  std::string path = utf8BaseFolder;
  size_t start = 0;
  while (start <= normalisedName.size()) {
    size_t end = normalisedName.find('/', start);
    if (end == std::string::npos) end = normalisedName.size();
    std::string part = normalisedName.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == "." || part == "..") return -1;
    std::string entry;
    if (!FindEntry(path, part, entry)) return -1;
    path += "/" + entry;
  }

  // O_NONBLOCK so that a FIFO under the name cannot hang us before fstat
  // refuses it.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  *size = std::max<off_t>(st.st_size, 0);
  return fd;
}

// Reads the file into the room the buffer has, until the file ends; with
// `grow`, the room doubles whenever it fills, else a full buffer is done.
// False on a read error.
bool ReadFileInto(int fd, ResourceBuffer& data, bool grow) {
  for (;;) {
    if (data.Room() == 0) {
      if (!grow) return true;
      if (!data.Reserve(std::max(data.size() * 2, kReadChunk))) return false;
    }
    const ssize_t got = read(fd, data.End(), data.Room());
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    data.Grow(size_t(got));
  }
}

}  // namespace

bool ReadFolderResource(const std::string& utf8BaseFolder, const std::string& normalisedName,
                        ResourceBuffer& out) {
  out.Clear();
  off_t size = 0;
  FdCloser fd{OpenFolderResource(utf8BaseFolder, normalisedName, &size)};
  if (fd.fd < 0) return false;
  // Straight into the buffer the caller keeps; a file that grew meanwhile
  // is read to its end all the same.
  ResourceBuffer data;
  if (!data.Reserve(size_t(std::min<off_t>(size, off_t(kMaxReserve))))) return false;
  if (!ReadFileInto(fd.fd, data, true)) return false;
  out = std::move(data);
  return true;
}

bool ReadFolderResourceStart(const std::string& utf8BaseFolder, const std::string& normalisedName,
                             size_t count, ResourceBuffer& out, uint64_t* fileSize) {
  out.Clear();
  off_t size = 0;
  FdCloser fd{OpenFolderResource(utf8BaseFolder, normalisedName, &size)};
  if (fd.fd < 0) return false;
  // A file shorter than it said: its start is all there is.
  ResourceBuffer data;
  if (!data.Reserve(size_t(std::min<uint64_t>(count, uint64_t(size))))) return false;
  if (!ReadFileInto(fd.fd, data, false)) return false;
  if (fileSize) *fileSize = std::max<uint64_t>(uint64_t(size), data.size());
  out = std::move(data);
  return true;
}
