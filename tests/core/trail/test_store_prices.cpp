// The stores' prices in the trail's data: a broken entry is named on the console and
// left out (its store closed), and the shipped table has a store at Independence and at
// every fort, climbing westward to about two and a half times Independence's prices,
// with each fort's own event selling at that fort's prices and its water free.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/effect_type.hpp"
#include "core/store/store_order.hpp"
#include "core/trail/trail_loader.hpp"
#include "support/console_capture.hpp"
#include "support/shipped_trail.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace wayfarrow;
using wayfarrow::state::ItemCatalog;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::TempDir;

// Creates missing parent folders first. Binary mode writes the text byte for byte, with no newline
// translation.
void write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every good at `price`, with `extra` spliced into the prices object.
std::string prices_json(int price, const std::string& extra = "", const std::string& skip = "") {
  // Builds a prices object with every good the store sells at one price. `skip` drops one good,
  // which provokes "missing". `extra` is appended just before the closing brace, so it must begin
  // with its own comma, e.g. R"(, "water": 1)".
  std::string text = "{";
  bool first = true;
  for (const auto& good : store::store_goods(ItemCatalog{})) {
    if (good.id == skip) continue;
    // Only the first pair goes without a leading ", ", so the result is valid JSON for any number
    // of goods.
    text += (first ? "\"" : ", \"") + good.id + "\": " + std::to_string(price);
    first = false;
  }
  return text + extra + "}";
}

// True only when a single line holds every part; parts spread over several lines do not count.
bool any_line_has(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  for (const auto& line : lines) {
    bool all = true;
    for (const auto& part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

TEST(StorePrices, BrokenEntriesAreNamedAndTheirStoresClosed) {
  struct Case {
    const char* name;
    std::string entry;
    std::string expected;
  };
  // Each case adds one bad entry after a valid Independence entry. `expected` is the part of the
  // message that names the store and the key path at fault.
  const std::vector<Case> cases = {
      {"a place that is no fort", R"({"place": "ford", "prices": )" + prices_json(3) + "}", "store ford: place"},
      {"an unknown place", R"({"place": "fort_nowhere", "prices": )" + prices_json(3) + "}", "store fort_nowhere: place"},
      {"a good left out", R"({"place": "fort_a", "prices": )" + prices_json(3, "", "itm_rope") + "}",
       "store fort_a: prices.itm_rope: missing"},
      {"water for sale", R"({"place": "fort_a", "prices": )" + prices_json(3, R"(, "water": 1)") + "}",
       "store fort_a: prices.water: no good the store sells"},
      {"a price of nothing", R"({"place": "fort_a", "prices": )" + prices_json(0) + "}", "store fort_a: prices.food: must be"},
      {"a price in cents", R"({"place": "fort_a", "prices": )" + prices_json(3, R"(, "itm_rope": 2.5)") + "}",
       "store fort_a: prices"},
      {"a price as text", R"({"place": "fort_a", "prices": {"food": "2"}})", "store fort_a: prices.food: must be"},
      {"an unknown key", R"({"place": "fort_a", "prices": )" + prices_json(3) + R"(, "sale": 50})",
       "store fort_a: sale: unknown key"},
      {"no place", R"({"prices": )" + prices_json(3) + "}", "store <no place>: place"},
      {"a second entry for a place", R"({"place": "independence", "prices": )" + prices_json(9) + "}",
       "store independence: place: repeats"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir folder;
    // A minimal route: fort_a is its only fort, and ford exists but is a river, which is what "a
    // place that is no fort" relies on.
    write(folder.path() / "landmarks.json", R"({"landmarks": [
        {"id": "fort_a", "name": "Fort Able", "mile": 100, "kind": "fort", "arrival": "x"},
        {"id": "ford", "name": "Deep Ford", "mile": 200, "kind": "river", "arrival": "x"},
        {"id": "end", "name": "End", "mile": 2000, "kind": "end", "arrival": "x"}]})");
    // Independence comes first at price 2. In the repeat case the second Independence entry at
    // price 9 is the one rejected, which the price check below confirms.
    write(folder.path() / "prices.json",
          R"({"stores": [{"place": "independence", "prices": )" + prices_json(2) + "}, " + c.entry + "]}");
    const ConsoleCapture console;
    const auto content = trail::load_trail(folder.path(), ItemCatalog{});
    // The file name, the case's message and the closing words must all be on the same console
    // line.
    EXPECT_TRUE(any_line_has(console.lines(), {"[Trail] prices.json: ", c.expected, "the store there is closed; left out"}))
        << ::testing::PrintToString(console.lines());
    // Only the bad entry is dropped: Independence's store survives every case with its own price.
    ASSERT_EQ(content.prices->stores().size(), 1u);  // Independence's stays, at its own prices
    EXPECT_EQ(content.prices->at("independence")->price_of("food"), 2);
    EXPECT_EQ(content.prices->at("fort_a"), nullptr);
  }
}

TEST(StorePrices, AFileThatCannotBeReadClosesEveryStore) {
  // Truncated JSON, a top-level array, and an unknown top-level key: each makes the whole file
  // unreadable, so no store opens.
  for (const std::string text : {"{\"stores\": [", "[]", "{\"stores\": [], \"notes\": 1}"}) {
    SCOPED_TRACE(text);
    const TempDir folder;
    write(folder.path() / "prices.json", text);
    const ConsoleCapture console;
    const auto content = trail::load_trail(folder.path(), ItemCatalog{});
    EXPECT_TRUE(content.prices->stores().empty());
    EXPECT_TRUE(any_line_has(console.lines(), {"[Trail] prices.json: ", "left out"}));
  }
}

// Loads the shipped trail afresh for each test, without capturing the console.
class ShippedPrices : public ::testing::Test {
 protected:
  // The cost of one unit of every good the store prices; it is used to compare whole stores.
  static store::Amount basket(const store::StorePrices& s) {
    store::Amount total = 0;
    for (const auto& [good, price] : s.prices) total += price;
    return total;
  }

  trail::TrailContent content_ = trail::load_trail(wayfarrow::testing::shipped_trail_folder(), ItemCatalog{});
};

TEST_F(ShippedPrices, EveryFortHasAStoreAndThePricesClimbWestward) {
  // `before` walks the forts in route order, starting from Independence, so each fort is compared
  // with the store just east of it.
  const store::StorePrices* before = content_.prices->at(store::INDEPENDENCE);
  ASSERT_NE(before, nullptr);
  const store::StorePrices* independence = before;
  int forts = 0;
  for (const auto& landmark : content_.route->landmarks()) {
    if (landmark.kind != "fort") continue;
    SCOPED_TRACE(landmark.id);
    const store::StorePrices* here = content_.prices->at(landmark.id);
    ASSERT_NE(here, nullptr);
    ++forts;
    // No good may be cheaper than at the previous store, and the basket as a whole must cost
    // strictly more.
    for (const auto& [good, price] : here->prices) EXPECT_GE(price, before->price_of(good)) << good;
    EXPECT_GT(basket(*here), basket(*before));
    // Every good must also fetch at least 1 when sold back at this fort.
    for (const auto& [good, price] : here->prices) EXPECT_GE(here->sale_price_of(good), 1) << good;
    before = here;
  }
  // The shipped route has exactly five forts, and each has a store.
  EXPECT_EQ(forts, 5);
  // The last fort's basket over Independence's: for example, 250 against 100 gives 2.5, inside the
  // 2.3 to 2.7 band.
  const double rise = static_cast<double>(basket(*before)) / static_cast<double>(basket(*independence));
  EXPECT_GE(rise, 2.3);
  EXPECT_LE(rise, 2.7);
}

// Only forts with an event are checked; each of their choices must resolve.
TEST_F(ShippedPrices, EachFortsEventSellsAtThatFortsPricesWithTheWaterFree) {
  const ItemCatalog catalog;
  int priced = 0;
  for (const auto& landmark : content_.route->landmarks()) {
    if (landmark.kind != "fort" || !landmark.event) continue;
    const store::StorePrices& prices = *content_.prices->at(landmark.id);
    for (const auto& choice : landmark.event->event.choices) {
      SCOPED_TRACE(landmark.id + " " + choice.id);
      const auto resolution = landmark.event->resolution(choice.id);
      ASSERT_TRUE(resolution.has_value());
      // What the choice pays or is paid, and what its goods cost or fetch here.
      store::Amount money = 0, bought = 0, sold = 0;
      for (const auto& effect : resolution->outcome.effects) {
        // A target that is not a string reads as empty, and a value that is not an integer reads
        // as 0, so such effects add nothing to the sums below.
        const std::string target =
            effect.target && effect.target->is_string() ? effect.target->get<std::string>() : std::string();
        const store::Amount value =
            effect.value && effect.value->is_number_integer() ? effect.value->get<store::Amount>() : 0;
        const events::EffectType type = effect.operation;
        if (type == events::EffectType::MODIFY_RESOURCE && target == "money") money += value;
        if (type == events::EffectType::MODIFY_RESOURCE && target == "food" && value > 0) {
          // Food is priced per 10 lb: 30 lb at a food price of 2 gives 3 steps, so 6 is added.
          ASSERT_EQ(value % 10, 0) << "food is sold in steps of 10 lb";
          bought += value / 10 * prices.price_of("food");
        }
        if (type == events::EffectType::MODIFY_RESOURCE && target == "ammo" && value > 0) {
          ASSERT_EQ(value % 20, 0) << "ammunition is sold by the box of 20";
          bought += value / 20 * prices.price_of("ammo");
        }
        // An item's value is its count: buying costs count times the fort's price, and selling
        // earns count times the fort's sale price.
        if (type == events::EffectType::ADD_ITEM) bought += value * prices.price_of(target);
        if (type == events::EffectType::REMOVE_ITEM) sold += value * prices.sale_price_of(target);
      }
      // Buying goods for money: exactly their price here (water and services aside).
      if (money < 0 && bought > 0) {
        // A negative money change is the payment, so its size must match the goods bought exactly.
        EXPECT_EQ(-money, bought);
        ++priced;
      }
      // Selling goods for money: what the store here pays for them.
      if (money > 0 && sold > 0) {
        EXPECT_EQ(money, sold);
        ++priced;
      }
    }
  }
  // At least twelve fort choices must actually trade at the fort's prices, so the checks above
  // cannot pass on empty ground.
  EXPECT_GE(priced, 12);
}

}  // namespace
