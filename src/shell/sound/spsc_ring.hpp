#pragma once
// A fixed ring of values between exactly two threads, one that only puts in and one
// that only takes out, with no lock: the audio callback must never wait for the main
// thread or for a file. Each side moves only its own index and publishes it with a
// release store; the other side reads it with an acquire load, so every value written
// before an index moves is seen by the side that reads that index. Capacity is a power
// of two; a full ring refuses what does not fit (the caller decides what to drop), an
// empty one gives nothing. Never allocates after construction.

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace wayfarrow::ui {

template <typename T, std::size_t CAPACITY>
class SpscRing {
  static_assert(CAPACITY > 0 && (CAPACITY & (CAPACITY - 1)) == 0, "the capacity is a power of two");

 public:
  // Producer side: false, and nothing put in, when the ring is full.
  bool push(const T& value) { return push_some(&value, 1) == 1; }
  // Producer side: puts in as many of `values` as fit; how many that were.
  std::size_t push_some(const T* values, std::size_t count) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t head = head_.load(std::memory_order_acquire);
    const std::size_t room = CAPACITY - (tail - head);
    if (count > room) count = room;
    for (std::size_t i = 0; i < count; ++i) items_[(tail + i) & (CAPACITY - 1)] = values[i];
    tail_.store(tail + count, std::memory_order_release);
    return count;
  }
  // Producer side: how many values would fit now.
  std::size_t free_space() const {
    return CAPACITY - (tail_.load(std::memory_order_relaxed) - head_.load(std::memory_order_acquire));
  }

  // Consumer side: the oldest value, or nothing when the ring is empty.
  std::optional<T> pop() {
    T value{};
    if (pop_some(&value, 1) == 0) return std::nullopt;
    return value;
  }
  // Consumer side: takes out up to `count` values into `out`; how many it took.
  std::size_t pop_some(T* out, std::size_t count) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    const std::size_t tail = tail_.load(std::memory_order_acquire);
    if (count > tail - head) count = tail - head;
    for (std::size_t i = 0; i < count; ++i) out[i] = items_[(head + i) & (CAPACITY - 1)];
    head_.store(head + count, std::memory_order_release);
    return count;
  }

  static constexpr std::size_t capacity() { return CAPACITY; }

 private:
  std::array<T, CAPACITY> items_{};
  // Apart, so the two sides do not share a cache line.
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace wayfarrow::ui
