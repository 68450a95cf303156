/*
 * Drives a ListView of shared items through a ReactiveCollection and checks what its rows show
 * afterwards. The fixture gives the view a row factory and a binder, then hands it the empty
 * collection, so later changes to `items` reach the rows with no further call to the view. Shown()
 * reads the labels back in row order, while `binds` counts the binder's runs and so tells a moved
 * row from a rebound one.
 */
#include "ui/ListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "ui/Builders.h"

namespace Platform::Ui {
namespace {

struct Item {
    explicit Item(std::string name) : Name(std::move(name)) {}
    Rx::ReactiveProperty<std::string> Name;
};
using ItemPtr = std::shared_ptr<Item>;

class ListViewTest : public Testing::UiFixture {
protected:
    ListViewTest() {
        auto list = ScrollList("List", canvas, {Axis::Vertical, 10.0f, Padding::All(20), "", Color::Clear()});
        list.Viewport.Stretch();
        view = &list.Content.Add<ListView<ItemPtr>>(
            [](RectTransform& content) -> RectTransform& {
                auto& row = Child("Row", content);
                row.Add<Image>();
                Child("Name", row).Add<Text>();
                return row;
            },
            [this](RectTransform& row, const ItemPtr& item, Rx::DisposableList& subscriptions) {
                // The cast holds because the factory above puts a Text on the child called Name;
                // the two lambdas must change together.
                auto* text = static_cast<Text*>(row.Find("Name")->GetGraphic());
                // Subscribing also delivers the current name at once, which is how a new row gets
                // its text. The captured pointer is raw, so the subscription must end when the row
                // is released.
                subscriptions += item->Name.Subscribe([text](const std::string& name) { text->SetString(name); });
                ++binds;
            });
        view->SetItems(items);
    }
    ItemPtr Make(std::string name) { return std::make_shared<Item>(std::move(name)); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < view->RowCount(); ++i) names.push_back(ui.TextOf(ui.Get(view->RowAt(i), "Name")));
        return names;
    }

    Rx::ReactiveCollection<ItemPtr> items;
    ListView<ItemPtr>* view = nullptr;
    int binds = 0;
};

TEST_F(ListViewTest, RowsFollowTheCollectionAndReleasedRowsAreReusedWithoutTheirOldBindings) {
    ItemPtr mill = Make("Mill"), farm = Make("Farm"), mine = Make("Mine");
    for (const ItemPtr& item : {mill, farm, mine}) items.Add(item);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Mill", "Farm", "Mine"}));
    farm->Name.Set("Big farm");  // bound: follows the item
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Mill", "Big farm", "Mine"}));

    RectTransform& released = view->RowAt(1);
    items.RemoveAt(1);
    // Release deactivates the row but keeps the object, so the reference stays readable.
    EXPECT_FALSE(released.Owner().ActiveSelf());
    farm->Name.Set("Gone");  // its subscription went with the row
    EXPECT_EQ(ui.TextOf(ui.Get(released, "Name")), "Big farm");

    items.Insert(0, Make("Dock"));  // the released row again, at the front
    EXPECT_EQ(&view->RowAt(0), &released);
    EXPECT_EQ(view->CreatedCount(), 3u);
    // Dock, Mill, Mine becomes Mill, Mine, Dock; Quarry then replaces Mill.
    items.Move(0, 2);
    items.Set(0, Make("Quarry"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Quarry", "Mine", "Dock"}));
    ui.Frame();
    // The rows are laid out in item order by the list's group.
    EXPECT_GT(view->RowAt(0).WorldRect().Y, view->RowAt(1).WorldRect().Y);

    items.Clear();
    EXPECT_EQ(view->RowCount(), 0u);
    mine->Name.Set("Unbound");
    // Three adds, the insert and the Set make five; Move and Clear bind nothing.
    EXPECT_EQ(binds, 5);
    view->SetItems(items);
    EXPECT_EQ(binds, 5);
}

}  // namespace
}  // namespace Platform::Ui
