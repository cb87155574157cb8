/*
 * Checks LruCache, a map bounded both by an entry count and by a total of the cost given with each
 * insert. Finding a key makes it the most recently used, so the eviction order follows inserts and
 * finds alike. An insert evicts from the least recent end until both bounds hold, but it keeps the
 * new entry even when that entry alone breaks the cost bound.
 */
#include "core/layout/lru_cache.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace wayfarrow::ui {
namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsedEntryBeyondTheEntryBound) {
  // The bounds are three entries and a cost of 1000, so only the count can force an eviction here.
  LruCache<std::string, int> cache(3, 1000);
  cache.insert("a", 1, 1);
  cache.insert("b", 2, 1);
  cache.insert("c", 3, 1);
  ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent; "b" the oldest
  cache.insert("d", 4, 1);

  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.find("b"), nullptr);
  ASSERT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  EXPECT_EQ(*cache.find("c"), 3);
  EXPECT_EQ(*cache.find("d"), 4);
}

TEST(LruCache, EvictsOldEntriesUntilTheCostBoundHolds) {
  LruCache<int, int> cache(100, 10);
  cache.insert(1, 1, 4);
  cache.insert(2, 2, 4);
  cache.insert(3, 3, 4);  // 12 > 10: entry 1 goes
  EXPECT_EQ(cache.find(1), nullptr);
  EXPECT_EQ(cache.total_cost(), 8u);

  // An entry too costly on its own is still kept (it is being drawn), alone.
  cache.insert(4, 4, 50);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_NE(cache.find(4), nullptr);
  EXPECT_EQ(cache.total_cost(), 50u);
}

TEST(LruCache, ReinsertingAKeyReplacesItsValueAndCost) {
  LruCache<std::string, std::string> cache(4, 100);
  cache.insert("k", "old", 30);
  cache.insert("k", "new", 5);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.total_cost(), 5u);
  const std::string* value = cache.find("k");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(*value, "new");
  cache.erase("k");
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.total_cost(), 0u);
}

TEST(LruCache, HoldsMoveOnlyValuesAndReturnsAStableReference) {
  // A move-only value shows that insert takes its value by move. The reference that insert returns
  // and the pointer that find returns name the same stored object.
  LruCache<int, std::unique_ptr<int>> cache(2, 100);
  std::unique_ptr<int>& stored = cache.insert(7, std::make_unique<int>(42), 1);
  cache.insert(8, std::make_unique<int>(43), 1);
  EXPECT_EQ(*stored, 42);
  EXPECT_EQ(cache.find(7), &stored);
}

}  // namespace
}  // namespace wayfarrow::ui
