#pragma once
// A small least-recently-used cache with two bounds: a number of entries and a total
// cost (the text cache counts pixels). Values may be move-only (textures). Looking an
// entry up makes it the most recent; inserting evicts the least recent entries until
// both bounds hold again, but never the entry just inserted. Not thread-safe: the UI
// uses it on the main thread only.

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace wayfarrow::ui {

// Mixes `value` into a running hash `seed`, for the keys of cached things.
constexpr std::size_t hash_combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + std::size_t{0x9e3779b97f4a7c15} + (seed << 6) + (seed >> 2));
}

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  LruCache(std::size_t max_entries, std::size_t max_cost)
      : max_entries_(max_entries), max_cost_(max_cost) {}

  // The cached value, now the most recent, or null when absent.
  Value* find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return &found->second->value;
  }

  // Stores `value` under `key` (replacing any old value) as the most recent entry and
  // evicts the least recent ones while a bound is exceeded. The reference stays valid
  // until that entry is evicted.
  Value& insert(const Key& key, Value value, std::size_t cost) {
    erase(key);
    order_.push_front(Entry{key, std::move(value), cost});
    index_.emplace(key, order_.begin());
    total_cost_ += cost;
    while (order_.size() > 1 && (order_.size() > max_entries_ || total_cost_ > max_cost_)) {
      evict_oldest();
    }
    return order_.front().value;
  }

  void erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    total_cost_ -= found->second->cost;
    order_.erase(found->second);
    index_.erase(found);
  }

  void clear() {
    index_.clear();
    order_.clear();
    total_cost_ = 0;
  }

  std::size_t size() const { return order_.size(); }
  std::size_t total_cost() const { return total_cost_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };

  void evict_oldest() {
    total_cost_ -= order_.back().cost;
    index_.erase(order_.back().key);
    order_.pop_back();
  }

  std::size_t max_entries_;
  std::size_t max_cost_;
  std::size_t total_cost_ = 0;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace wayfarrow::ui
