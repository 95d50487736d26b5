// The open nodes of an A* search: taken lowest f first and, among equal f, in
// the order they were put in. A binary heap ordered by (f, insertion number),
// with a first-in-first-out run beside it for entries that tie on the f at its
// front: on graphs whose estimate is exact most entries tie, and they then
// cost no heap work.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

template <typename T>
class kaOpenQueue {
 public:
  bool Empty() const { return mHeapSize == 0 && mRunHead == mRunSize; }

  // Empties the queue; its buffers stay for the next search.
  void Clear() {
    for (size_t i = 0; i < mHeapSize; ++i) mHeap[i].value = T();
    for (size_t i = mRunHead; i < mRunSize; ++i) mRun[i].value = T();
    mHeapSize = mRunHead = mRunSize = 0;
    mNextOrder = 0;
  }

  // The ordering key of f: not-a-number counts as infinity, so that a broken
  // position cannot upset the order of the others.
  static float Key(float f) { return std::isnan(f) ? std::numeric_limits<float>::infinity() : f; }

  // Puts in T{parts...}.
  template <typename... Parts>
  void Push(float f, Parts&&... parts) {
    const float key = Key(f);
    const uint32_t order = mNextOrder++;
    // The newest entry comes after every entry of equal key, so it joins the
    // run when it ties with it, or starts one when it would be taken first.
    if (mRunHead == mRunSize) {
      if (mHeapSize == 0 || key < mHeap[0].key) {
        mRunHead = mRunSize = 0;
        Append(mRun, mRunSize, key, order, std::forward<Parts>(parts)...);
        return;
      }
    } else if (key == mRun[mRunHead].key) {
      Append(mRun, mRunSize, key, order, std::forward<Parts>(parts)...);
      return;
    }
    Append(mHeap, mHeapSize, key, order, std::forward<Parts>(parts)...);
    SiftUp(mHeapSize - 1);
  }

  // The first entry; the queue must not be empty.
  T Pop() {
    if (mRunHead != mRunSize && (mHeapSize == 0 || Before(mRun[mRunHead], mHeap[0]))) {
      return std::move(mRun[mRunHead++].value);
    }
    T value = std::move(mHeap[0].value);
    if (--mHeapSize > 0) {
      mHeap[0] = std::move(mHeap[mHeapSize]);
      SiftDown(0);
    }
    return value;
  }

 private:
  struct Entry {
    float key = 0.0f;
    uint32_t order = 0;
    T value{};
  };

  static bool Before(const Entry& a, const Entry& b) {
    return a.key < b.key || (a.key == b.key && a.order < b.order);
  }

  // Entries are kept in the first size places of a buffer that only grows.
  template <typename... Parts>
  static void Append(std::vector<Entry>& buffer, size_t& size, float key, uint32_t order,
                     Parts&&... parts) {
    if (size == buffer.size()) buffer.resize(size < 32 ? 64 : 2 * size);
    Entry& entry = buffer[size++];
    entry.key = key;
    entry.order = order;
    entry.value = T{std::forward<Parts>(parts)...};
  }

  void SiftUp(size_t i) {
    Entry moving = std::move(mHeap[i]);
    while (i > 0) {
      const size_t parent = (i - 1) / 2;
      if (!Before(moving, mHeap[parent])) break;
      mHeap[i] = std::move(mHeap[parent]);
      i = parent;
    }
    mHeap[i] = std::move(moving);
  }

  void SiftDown(size_t i) {
    Entry moving = std::move(mHeap[i]);
    for (;;) {
      size_t child = 2 * i + 1;
      if (child >= mHeapSize) break;
      if (child + 1 < mHeapSize && Before(mHeap[child + 1], mHeap[child])) ++child;
      if (!Before(mHeap[child], moving)) break;
      mHeap[i] = std::move(mHeap[child]);
      i = child;
    }
    mHeap[i] = std::move(moving);
  }

  std::vector<Entry> mHeap;  // a binary heap, first entry in front
  size_t mHeapSize = 0;
  std::vector<Entry> mRun;  // one key, rising numbers, from mRunHead on
  size_t mRunHead = 0;
  size_t mRunSize = 0;
  uint32_t mNextOrder = 0;
};
