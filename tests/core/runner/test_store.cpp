// The stores as the controller keeps them: open at Independence before the first travel
// day and at a fort on the day the wagon reaches it and while it rests there, reached by
// B and the camp's Store row, closed everywhere else (one log line); an order bought
// whole or refused whole, selling only at the forts, the screen's sums before buying,
// and shopping that takes no day.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runner/camp_rows.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/store_screen_model.hpp"
#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using wayfarrow::testing::ConsoleCapture;

store::StorePrices prices(std::string place, std::string name, store::Amount scale) {
  store::StorePrices s{std::move(place), std::move(name), {}};
  for (const auto& good : store::store_goods(state::ItemCatalog{})) s.prices.emplace(good.id, 2 * scale);
  return s;
}

trail::Landmark landmark(std::string id, std::string name, std::int64_t mile, std::string kind) {
  trail::Landmark l;
  l.id = std::move(id);
  l.name = std::move(name);
  l.mile = mile;
  l.kind = std::move(kind);
  l.arrival = "You reach it.";
  return l;
}

// An off-line game on a short route: a fort at mile 20 with a store, a fort at mile 40
// whose prices were left out, a river at mile 60.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(30)));
    game_.set_price_table(std::make_shared<const store::PriceTable>(
        std::vector<store::StorePrices>{prices("independence", "Independence", 1), prices("fort_a", "Fort Able", 2)}));
  }

  // One travel day of `miles` with no event.
  void travel(int miles) {
    game_.advance_travel(miles, 0.999);
    ASSERT_EQ(game_.mode(), GameMode::TRAVEL);
  }

  std::string last_log() const { return game_.event_log().entries().back().text; }

  std::size_t row_of(std::string_view id) const {
    const auto& goods = game_.store_goods();
    for (std::size_t i = 0; i < goods.size(); ++i) {
      if (goods[i].id == id) return i;
    }
    ADD_FAILURE() << "no row " << id;
    return 0;
  }

  // Selects the row of `id` and presses Left or Right `times` times.
  void change(std::string_view id, int times) {
    game_.select_store_row(row_of(id));
    for (int i = 0; i < (times < 0 ? -times : times); ++i) game_.handle_key(times < 0 ? Key::LEFT : Key::RIGHT);
  }

  std::vector<std::string> camp_labels() const {
    std::vector<std::string> labels;
    for (const auto& row : camp_screen_model(game_).rows) labels.push_back(row.label);
    return labels;
  }

  GameController game_{wayfarrow::testing::offline_gateway(), {},
                       std::make_shared<const trail::Route>(std::vector<trail::Landmark>{
                           landmark("fort_a", "Fort Able", 20, "fort"), landmark("fort_b", "Fort Baker", 40, "fort"),
                           landmark("ford", "Deep Ford", 60, "river"), landmark("end", "Oregon City", 2000, "end")})};
};

TEST_F(StoreTest, OpenOnlyAtIndependenceBeforeTravelAndAtAFortOnItsDayAndWhileResting) {
  // Independence, before the first travel day (resting there too).
  EXPECT_EQ(game_.store_place(), "independence");
  game_.rest(1);
  ASSERT_NE(game_.store_here(), nullptr);
  game_.handle_key(Key::B);
  EXPECT_EQ(game_.mode(), GameMode::STORE);
  game_.handle_key(Key::ESCAPE);
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);

  struct Step {
    int miles;  // 0: a day of rest
    const char* place;
    bool open;
  };
  const std::vector<Step> steps = {
      {15, "", false},          // mile 15: the open trail
      {10, "fort_a", true},     // mile 25: passed Fort Able today
      {0, "fort_a", true},      // resting at the fort
      {0, "fort_a", true},
      {10, "", false},          // mile 35: moved on
      {10, "fort_b", false},    // mile 45: Fort Baker, its prices left out: closed
      {20, "", false},          // mile 65: the river has no store
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(game_.game_state().miles_traveled + step.miles));
    if (step.miles == 0) {
      game_.rest(1);
    } else {
      travel(step.miles);
    }
    EXPECT_EQ(game_.store_place(), step.place);
    EXPECT_EQ(game_.store_here() != nullptr, step.open);
    const auto entries = game_.event_log().entries().size();
    game_.handle_key(Key::B);
    if (step.open) {
      EXPECT_EQ(game_.mode(), GameMode::STORE);
      game_.handle_key(Key::ESCAPE);
    } else {
      EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
      ASSERT_EQ(game_.event_log().entries().size(), entries + 1);  // one log line
      EXPECT_EQ(last_log(), std::string(*step.place ? "The store here is closed." : "There is no store here."));
    }
  }
}

TEST_F(StoreTest, TheCampShowsAStoreRowOnlyWhereOneIsOpenAndReturnOpensIt) {
  game_.handle_key(Key::C);
  EXPECT_EQ(camp_labels(), (std::vector<std::string>{"Pace", "Rations", "Rest", "Departure", "Hunt", "Store"}));
  EXPECT_EQ(camp_screen_model(game_).rows.back().value, "Independence");
  game_.handle_key(Key::UP);  // from the first row round to the last, the store
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(game_.mode(), GameMode::STORE);
  game_.handle_key(Key::ESCAPE);  // back where it was opened from
  EXPECT_EQ(game_.mode(), GameMode::CAMP);
  game_.handle_key(Key::ESCAPE);

  travel(15);
  game_.handle_key(Key::C);
  EXPECT_EQ(camp_labels(), (std::vector<std::string>{"Pace", "Rations", "Rest", "Hunt"}));
  game_.handle_key(Key::ESCAPE);
  travel(10);
  game_.handle_key(Key::C);
  EXPECT_EQ(camp_labels(), (std::vector<std::string>{"Pace", "Rations", "Rest", "Hunt", "Store"}));
  EXPECT_EQ(camp_screen_model(game_).rows.back().value, "Fort Able");
}

TEST_F(StoreTest, ReturnBuysTheWholeOrderWithoutADayPassing) {
  game_.handle_key(Key::B);
  change("food", 20);
  change("ammo", 2);
  // The screen shows the money and the weight after the order before anything is bought.
  auto model = store_screen_model(game_);
  EXPECT_EQ(model.title, "The Store at Independence");
  EXPECT_EQ(model.rows[row_of("food")].amount, "Buy 200 lb");
  EXPECT_EQ(model.rows[row_of("food")].sum, "$40");
  EXPECT_EQ(model.rows[row_of("food")].price, "$2 per 10 lb");
  EXPECT_EQ(model.money_line, "Money: $200 now, $156 after the order");
  EXPECT_EQ(model.weight_line,
            "Wagon: 1,822 lb now, 2,042 lb after (over the 2,000 lb line: no miles lost yet, 1 a day for each full "
            "200 lb over)");
  EXPECT_TRUE(model.overloaded);
  EXPECT_FALSE(model.buys);  // Independence buys nothing
  EXPECT_EQ(game_.game_state().money, 200);

  const ConsoleCapture console;
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(console.lines(), (std::vector<std::string>{
                                 "[Store] Bought 200 lb of food for $40 at Independence; money left $160.",
                                 "[Store] Bought 2 boxes of ammunition for $4 at Independence; money left $156.",
                             }));
  const auto& s = game_.game_state();
  EXPECT_EQ(s.food, 700);
  EXPECT_EQ(s.ammo, 90);
  EXPECT_EQ(s.money, 156);
  EXPECT_EQ(s.day, 1);
  EXPECT_EQ(last_log(), "Bought 2 boxes of ammunition for $4 at Independence; money left $156.");
  // The order is spent: Return again buys nothing more.
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(s.money, 156);
  EXPECT_EQ(game_.mode(), GameMode::STORE);

  // More food than a wagon should carry: the miles it would cost show before buying.
  change("food", 60);
  EXPECT_EQ(store_screen_model(game_).weight_line,
            "Wagon: 2,042 lb now, 2,642 lb after (over the 2,000 lb line: 3 miles a day less)");
}

TEST_F(StoreTest, AnOrderBeyondTheMoneyIsRefusedWhole) {
  game_.handle_key(Key::B);
  change("food", 95);     // $190 at $2 a step
  change("itm_rope", 6);  // $12: two dollars past the money
  EXPECT_TRUE(store_screen_model(game_).short_of_money);
  EXPECT_EQ(store_screen_model(game_).money_line, "Money: $200 now, -$2 after the order (not enough)");
  const state::GameState before = game_.game_state();
  const ConsoleCapture console;
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(console.lines(), (std::vector<std::string>{
                                 "[Store] Not enough money: the order comes to $202 and the party has $200; nothing "
                                 "was bought."}));
  EXPECT_EQ(game_.game_state(), before);
  EXPECT_EQ(game_.store_visit().message, "Not enough money: the order comes to $202 and the party has $200; nothing was bought.");
  // One rope less and it goes through.
  change("itm_rope", -1);
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(game_.game_state().money, 0);
  EXPECT_EQ(console.lines().size(), 3u);
}

TEST_F(StoreTest, SellingOnlyAtTheFortsAndNoMoreThanTheWagonHolds) {
  game_.handle_key(Key::B);
  change("itm_blanket", -3);  // Independence buys nothing: the amount stays at 0
  EXPECT_EQ(game_.store_visit().order[row_of("itm_blanket")], 0);
  game_.handle_key(Key::ESCAPE);

  travel(25);  // Fort Able
  game_.handle_key(Key::B);
  ASSERT_EQ(game_.mode(), GameMode::STORE);
  EXPECT_TRUE(store_screen_model(game_).buys);
  change("itm_blanket", -9);  // only four are held
  EXPECT_EQ(game_.store_visit().order[row_of("itm_blanket")], -4);
  change("itm_rope", -1);  // none held
  EXPECT_EQ(game_.store_visit().order[row_of("itm_rope")], 0);
  const auto model = store_screen_model(game_);
  EXPECT_EQ(model.rows[row_of("itm_blanket")].amount, "Sell 4");
  EXPECT_EQ(model.rows[row_of("itm_blanket")].pays, "$2");  // half the fort's $4
  EXPECT_EQ(model.rows[row_of("itm_blanket")].sum, "+$8");
  const ConsoleCapture console;
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(console.lines(),
            (std::vector<std::string>{"[Store] Sold 4 Blanket for $8 at Fort Able; money left $208."}));
  EXPECT_FALSE(game_.game_state().has_item("itm_blanket"));
}

TEST_F(StoreTest, StoreKeysWrapAndTheStoreIsOnlyOpenedFromTheTrailOrCamp) {
  game_.handle_key(Key::B);
  game_.handle_key(Key::UP);
  EXPECT_EQ(game_.store_visit().row, game_.store_goods().size() - 1);
  game_.handle_key(Key::DOWN);
  EXPECT_EQ(game_.store_visit().row, 0u);
  for (int i = 0; i < 1200; ++i) game_.handle_key(Key::RIGHT);
  EXPECT_EQ(game_.store_visit().order[0], MAX_ORDER_UNITS);
  for (const Key key : {Key::SPACE, Key::I, Key::C, Key::B, Key::Q}) game_.handle_key(key);
  EXPECT_EQ(game_.mode(), GameMode::STORE);
  EXPECT_TRUE(game_.running());
  game_.handle_key(Key::ESCAPE);
  // Opening again starts a fresh order.
  game_.handle_key(Key::B);
  EXPECT_EQ(game_.store_visit().order[0], 0);
  game_.handle_key(Key::ESCAPE);
  game_.handle_key(Key::I);
  game_.open_store();  // not from the inventory
  EXPECT_EQ(game_.mode(), GameMode::INVENTORY);
}

TEST(StoreWithoutPrices, EveryStoreIsClosed) {
  GameController game{wayfarrow::testing::offline_gateway()};
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(30)));
  EXPECT_EQ(game.store_place(), "independence");
  EXPECT_EQ(game.store_here(), nullptr);
  game.handle_key(Key::B);
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  EXPECT_EQ(game.event_log().entries().back().text, "The store here is closed.");
}

}  // namespace
