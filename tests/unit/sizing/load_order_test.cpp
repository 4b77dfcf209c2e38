// The order the load figures leave the lines in, over the whole range of steps: whole steps 1 to
// 18 are sorted by counting, any other step (a fraction, 0, above 18) by insertion, and both must
// give the order of the two bubble sorts, by horsepower and then by step.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sizing/engine/load_figures.h"
#include "sizing/load_order_test_support.h"

namespace planka::sizing {
namespace {

struct Entered {
  float step;
  float horsepower;
  std::string name;
};

using testing::bubbleSort;

TEST(LoadOrder, EveryStepFromOneToEighteenAndAnyOtherStepSortLikeTheBubbleSorts) {
  RunningKwTable table;
  for (int r = 1; r < RunningKwRows; ++r) {
    table.set(r, 1, 5.0f * r);
    table.set(r, 2, 4.0f * r);
  }
  const float odd[] = {0.0f, 19.0f, 2.5f, 18.5f, -1.0f};
  std::mt19937 random(18);
  for (int list = 0; list < 600; ++list) {
    const int count = 1 + list % MaxLoadLines;
    std::vector<Entered> entered;
    for (int i = 0; i < count; ++i) {
      // Few horsepowers and many steps, so that both sorts meet equal keys.
      entered.push_back({static_cast<float>(1 + random() % MaxLoadLines),
                         static_cast<float>(5 * (1 + random() % 4)), "l" + std::to_string(i + 1)});
    }
    if (list % 5 == 4) entered[random() % entered.size()].step = odd[(list / 5) % 5];

    MotorLoadList loads;
    for (const Entered& e : entered) {
      loads.lines[static_cast<std::size_t>(++loads.loadCount)] = {
          e.step, 1, e.horsepower, "A", e.name, 0, 0};
    }
    computeLoadFigures(loads, 0, table);

    std::vector<Entered> expected = entered;
    bubbleSort(expected, &Entered::horsepower);
    bubbleSort(expected, &Entered::step);
    for (int i = 1; i <= count; ++i) {
      ASSERT_EQ(loads.lines[static_cast<std::size_t>(i)].description,
                expected[static_cast<std::size_t>(i - 1)].name)
          << "list " << list << ", line " << i;
    }
  }
}

}  // namespace
}  // namespace planka::sizing
