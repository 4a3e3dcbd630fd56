/*
 * Checks how Event keeps its listeners: the same one may be held several times, removal by object
 * and method takes one matching entry, and changes made during an invoke wait for the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace gw::test {
namespace {

struct Wallet {
    int coins = 0;
    void pay() { coins += 500; }
    void payTwice() { coins += 1000; }
};

TEST(EventTest, SameListenerAddedTwiceRunsTwiceAndRemoveTakesOneCopyAway) {
    Event<> reward;
    Wallet w;
    reward.add(&w, &Wallet::pay);
    reward.add(&w, &Wallet::pay);
    reward.invoke();
    // Two copies pay 500 each, giving 1000; with one copy removed, the next invoke adds a single
    // 500.
    EXPECT_EQ(w.coins, 1000);
    reward.remove(&w, &Wallet::pay);
    reward.invoke();
    EXPECT_EQ(w.coins, 1500);
    reward.remove(&w, &Wallet::pay);
    reward.remove(&w, &Wallet::pay);  // removing what is not there is harmless
    reward.invoke();
    EXPECT_EQ(w.coins, 1500);
}

TEST(EventTest, RemoveNamesTheMethodAndTheObject) {
    Event<> reward;
    Wallet a, b;
    reward.add(&a, &Wallet::pay);
    reward.add(&a, &Wallet::payTwice);
    reward.add(&b, &Wallet::pay);
    reward.remove(&a, &Wallet::pay);
    reward.invoke();
    // Only payTwice is left for a, hence 1000, while b keeps its own pay although the method is
    // the same.
    EXPECT_EQ(a.coins, 1000);
    EXPECT_EQ(b.coins, 500);
    reward.removeAll(&a);
    EXPECT_EQ(reward.size(), 1u);
}

TEST(EventTest, ListenersAddedOrRemovedDuringAnInvokeTakeEffectFromTheNextOne) {
    Event<int> changed;
    std::vector<std::string> seen;
    // Declared ahead of the first listener, which captures it by reference; the real id is filled
    // in below, before any invoke.
    Event<int>::ListenerId second = 0;
    changed.add([&](int v) {
        seen.push_back("first " + std::to_string(v));
        changed.remove(second);
        changed.add([&](int x) { seen.push_back("late " + std::to_string(x)); });
    });
    second = changed.add([&](int v) { seen.push_back("second " + std::to_string(v)); });
    changed.invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 1"}));
    seen.clear();
    // The first listener adds another "late" listener on each run. Only the one added during
    // invoke(1) is heard here; the one added now would wait for a third invoke.
    changed.invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 2", "late 2"}));
}

}  // namespace
}  // namespace gw::test
