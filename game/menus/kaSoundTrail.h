// Short sounds played one after another, each in a source of its own so the
// earlier ones play on (the buttons of a menu flying in). A source is
// released once its sound has ended, and never more than a few are kept, so
// any number of plays holds a bounded number of sources.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

class kaSoundTrail {
 public:
  // At most maxSources sources at once: a play beyond that releases the oldest.
  explicit kaSoundTrail(const wchar_t* fileName, size_t maxSources = 8);
  ~kaSoundTrail();
  kaSoundTrail(const kaSoundTrail&) = delete;
  kaSoundTrail& operator=(const kaSoundTrail&) = delete;

  // Plays the file in a new source.
  void Play();
  // Releases the sources whose sound has ended.
  void Update();

  size_t GetSourceCount() const { return mSources.size(); }
  // What the latest play got: its source, or 0 when it could not load one.
  unsigned int GetLatest() const { return mLatest; }

 private:
  std::wstring mFileName;
  size_t mMaxSources;
  std::deque<unsigned int> mSources;  // oldest first
  unsigned int mLatest = 0;
};
