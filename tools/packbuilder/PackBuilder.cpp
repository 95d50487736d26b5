#include "PackBuilder.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "Fonts.h"
#include "HospitalFiles.h"
#include "PackFile.h"
#include "Particles.h"
#include "Pictures.h"
#include "Sounds.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kPasswordLength = 31;

bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The game looks names up with "\" read as "/" and without regard to case, so
// two entries that agree under that rule could not both be reached.
std::string LookupKey(const std::string& name) {
  std::string key = name;
  for (char& c : key) {
    if (c == '\\') c = '/';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

bool CollectMediaFiles(const std::string& sourceDir, std::vector<PackFile>& entries,
                       std::string& error) {
  const fs::path root = fs::path(sourceDir) / "Media";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    error = "no Media folder in " + sourceDir;
    return false;
  }
  fs::recursive_directory_iterator it(root, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    PackFile entry;
    entry.name = "Media/" + it->path().lexically_relative(root).generic_string();
    if (!ReadWholeFile(it->path(), entry.data)) {
      error = "cannot read " + it->path().string();
      return false;
    }
    entries.push_back(std::move(entry));
  }
  if (ec) {
    error = "cannot list " + root.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool DrawPictures(std::vector<PackFile>& entries, std::string& error) {
  for (const Picture& picture : RegisteredPictures()) {
    PackFile entry;
    entry.name = picture.name;
    if (!RenderPictureDds(picture, entry.data)) {
      error = "cannot draw " + picture.name;
      return false;
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

bool EncodeSounds(std::vector<PackFile>& entries, std::string& error) {
  for (const Sound& sound : RegisteredSounds()) {
    PackFile entry;
    entry.name = sound.name;
    if (!EncodeSoundOgg(sound, entry.data)) {
      error = "cannot encode " + sound.name;
      return false;
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

// Names in the order given; the first that agrees with an earlier one under
// the lookup rule is reported with it.
bool CheckNamesDistinct(const std::vector<const std::string*>& names, std::string& error) {
  std::map<std::string, const std::string*> seen;
  for (const std::string* name : names) {
    auto [it, added] = seen.emplace(LookupKey(*name), name);
    if (!added) {
      error = "\"" + *name + "\" and \"" + *it->second +
              "\" differ only in case or slashes (a drawn picture may clash with a media file)";
      return false;
    }
  }
  return true;
}

bool CheckNamesDistinct(const std::vector<PackFile>& entries, std::string& error) {
  std::vector<const std::string*> names;
  for (const PackFile& entry : entries) names.push_back(&entry.name);
  return CheckNamesDistinct(names, error);
}

// The media files' names against each other and the names of everything the
// builder makes whose name is known before making it, in the order the entries
// are gathered: a clash fails before the long work of drawing and encoding.
// Font pages are named only once rasterised; the check of every entry at the
// end covers them.
bool CheckKnownNamesDistinct(const std::vector<PackFile>& mediaFiles,
                             const std::vector<PackFile>& writtenFiles, std::string& error) {
  std::vector<const std::string*> names;
  for (const PackFile& file : mediaFiles) names.push_back(&file.name);
  for (const Picture& picture : RegisteredPictures()) names.push_back(&picture.name);
  for (const Sound& sound : RegisteredSounds()) names.push_back(&sound.name);
  for (const FontFace& face : RegisteredFonts()) names.push_back(&face.name);
  for (const PackFile& file : writtenFiles) names.push_back(&file.name);
  return CheckNamesDistinct(names, error);
}

// Midnight of 1 January 2000 in local time: libzip stores DOS times made from
// local time, so this gives the same stored fields in every time zone.
time_t FixedEntryTime() {
  std::tm tm{};
  tm.tm_year = 100;
  tm.tm_mon = 0;
  tm.tm_mday = 1;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// A zip source over an entry's bytes that reports the fixed time as its own.
// libzip takes the traditional encryption's check byte from the source's time,
// not from the time set on the entry, so a buffer source (stamped "now") with
// zip_file_set_mtime would write packs that no reader accepts.
struct FixedTimeSource {
  const std::vector<uint8_t>* data;
  time_t mtime;
  size_t offset = 0;
};

zip_int64_t FixedTimeSourceCallback(void* state, void* data, zip_uint64_t length,
                                    zip_source_cmd_t command) {
  auto* source = static_cast<FixedTimeSource*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      source->offset = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const size_t left = source->data->size() - source->offset;
      const size_t n = length < left ? static_cast<size_t>(length) : left;
      if (n > 0) std::memcpy(data, source->data->data() + source->offset, n);
      source->offset += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      if (length < sizeof(zip_stat_t)) return -1;
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->size = source->data->size();
      st->mtime = source->mtime;
      st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
      zip_error_t none;
      zip_error_init(&none);
      const zip_int64_t n = zip_error_to_data(&none, data, length);
      zip_error_fini(&none);
      return n;
    }
    case ZIP_SOURCE_FREE:
      delete source;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
  }
}

std::string ZipErrorText(int code) {
  zip_error_t err;
  zip_error_init_with_code(&err, code);
  std::string text = zip_error_strerror(&err);
  zip_error_fini(&err);
  return text;
}

bool WriteZip(const std::string& path, const std::vector<PackFile>& entries,
              const std::string& password, std::string& error) {
  int code = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) {
    error = "cannot create " + path + ": " + ZipErrorText(code);
    return false;
  }
  const time_t mtime = FixedEntryTime();
  for (const PackFile& entry : entries) {
    auto state = std::make_unique<FixedTimeSource>(FixedTimeSource{&entry.data, mtime});
    zip_source_t* source = zip_source_function(za, FixedTimeSourceCallback, state.get());
    if (source) state.release();  // freed by the source's ZIP_SOURCE_FREE
    zip_int64_t index = source ? zip_file_add(za, entry.name.c_str(), source, 0) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      error = "cannot add " + entry.name + ": " + zip_strerror(za);
      zip_discard(za);
      return false;
    }
    const auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 9) < 0 ||
        zip_file_set_encryption(za, i, ZIP_EM_TRAD_PKWARE, password.c_str()) < 0) {
      error = "cannot set up " + entry.name + ": " + zip_strerror(za);
      zip_discard(za);
      return false;
    }
  }
  if (zip_close(za) < 0) {
    error = "cannot write " + path + ": " + zip_strerror(za);
    zip_discard(za);
    return false;
  }
  return true;
}

}  // namespace

bool IsValidPackPassword(const std::string& text) {
  return text.size() == kPasswordLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

bool ReadPackPassword(const std::string& path, std::string& password, std::string& error) {
  password.clear();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    error = "cannot read the password file " + path;
    return false;
  }
  std::string text(bytes.begin(), bytes.end());
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
    text.resize(text.size() - 2);
  } else if (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  if (!IsValidPackPassword(text)) {
    error = "the password in " + path + " is not 31 lowercase letters and digits";
    return false;
  }
  password = std::move(text);
  return true;
}

bool BuildPack(const std::string& sourceDir, const std::string& outputPath,
               const std::string& password, std::string& error) {
  if (!IsValidPackPassword(password)) {
    error = "the pack password is not 31 lowercase letters and digits";
    return false;
  }
  std::vector<PackFile> entries;
  if (!CollectMediaFiles(sourceDir, entries, error)) return false;
  // The data files the builder writes itself.
  std::vector<PackFile> writtenFiles = ParticleFiles();
  for (PackFile& file : HospitalFiles()) writtenFiles.push_back(std::move(file));
  if (!CheckKnownNamesDistinct(entries, writtenFiles, error)) return false;
  if (!DrawPictures(entries, error)) return false;
  if (!EncodeSounds(entries, error)) return false;
  if (!RasteriseFonts(entries, error)) return false;
  entries.insert(entries.end(), std::make_move_iterator(writtenFiles.begin()),
                 std::make_move_iterator(writtenFiles.end()));
  if (!CheckNamesDistinct(entries, error)) return false;
  std::sort(entries.begin(), entries.end(),
            [](const PackFile& a, const PackFile& b) { return a.name < b.name; });

  const std::string temp = outputPath + ".tmp." + std::to_string(getpid());
  std::error_code ec;
  fs::remove(temp, ec);
  if (!WriteZip(temp, entries, password, error)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, outputPath, ec);
  if (ec) {
    error = "cannot rename " + temp + " to " + outputPath + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}
