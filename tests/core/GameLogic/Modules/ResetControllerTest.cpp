/*
 * Checks the order in which a reset controller calls its parts, using parts that write their names
 * into a journal owned by the test.
 */
#include "GameLogic/Modules/ResetController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors/Error.h"

namespace {

using GameLogic::Modules::IResettable;
using GameLogic::Modules::ResetController;

class Part final : public IResettable {
public:
    Part(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
    void Reset() override { _journal.push_back(_name); }

private:
    std::string _name;
    // Held by reference, so the journal must outlive the part.
    std::vector<std::string>& _journal;
};

TEST(ResetControllerTest, ResetsInTheOrderAddedAndRemovingTakesOutOneEntry) {
    std::vector<std::string> journal;
    auto a = std::make_shared<Part>("a", journal);
    auto b = std::make_shared<Part>("b", journal);
    ResetController controller;
    controller.AddResettable(a);
    controller.AddResettable(b);
    controller.AddResettable(a);
    controller.Reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));

    journal.clear();
    // Of a, b, a the first a goes, which leaves b, a; taking out the last one would leave a, b.
    controller.RemoveResettable(a);
    // Removing a part that was not added changes nothing and does not throw.
    controller.RemoveResettable(std::make_shared<Part>("never added", journal));
    controller.Reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_THROW(controller.AddResettable(nullptr), Platform::ArgumentNullError);
}

}  // namespace
