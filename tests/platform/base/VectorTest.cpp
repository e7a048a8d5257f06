// The retaining array's one-pass removal: the survivors keep their order, each removed element is
// released once, and one that dies of it finds the array already whole.
#include "platform/base/Vector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Item;
using Items = platform::Vector<Item>;

struct Item : platform::Ref {
    Item(char n, const Items* in, std::string* log) : name(n), holder(in), deaths(log) {}
    ~Item() override
    {
        // What the array holds at the moment this one dies.
        *deaths += name;
        *deaths += '[';
        for (Item* other : *holder) *deaths += other->name;
        *deaths += ']';
    }
    char name;
    const Items* holder;
    std::string* deaths;
};

TEST(VectorTest, EraseIfKeepsTheOrderOfTheRestAndReleasesEachRemovedOneOnceTheArrayIsWhole)
{
    struct Case {
        const char* drop;  // the names removed
        const char* kept;
        const char* deaths;  // each removed one dies, seeing the array as it is after the removal
    };
    const Case cases[] = {
        {"", "abcde", ""},
        {"a", "bcde", "a[bcde]"},
        {"bd", "ace", "b[ace]d[ace]"},
        {"abcde", "", "a[]b[]c[]d[]e[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("dropping \"") + c.drop + "\"");
        std::string deaths;
        {
            Items items;
            for (char name : std::string("abcde")) {
                Item* item = new Item(name, &items, &deaths);
                items.pushBack(item);
                item->release();  // the array's reference is the only one
            }
            const std::string drop = c.drop;
            const std::size_t removed =
                items.eraseIf([&](Item* item) { return drop.find(item->name) != std::string::npos; });
            EXPECT_EQ(removed, drop.size());
            std::string kept;
            for (Item* item : items) kept += item->name;
            EXPECT_EQ(kept, c.kept);
            EXPECT_EQ(deaths, c.deaths);
            deaths.clear();
        }
        std::string keptDeaths;
        for (char name : std::string(c.kept)) keptDeaths += std::string(1, name) + "[]";
        EXPECT_EQ(deaths, keptDeaths) << "the kept ones stay held until the array goes";
    }
}

}  // namespace
