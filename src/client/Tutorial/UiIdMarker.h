#pragma once

// UiIdMarker: gives its element an id under which UiIdRegistry finds it. While active it keeps
// the registry's entry: it registers when it becomes active, unregisters when it goes inactive,
// and each frame takes the entry back when nobody holds it (so of two active markers on one id,
// the second takes over a frame after the first goes). Clicked is raised on every click on the
// element.
//
// SetId unregisters the old id (whoever holds it) and registers the new one, even while inactive.
// An empty id is a template fault: logged, and the marker has no id. An id that another live,
// active marker already holds is logged and not registered now; the marker takes the entry when
// it is free again.

#include <string>

#include "rx/Event.h"
#include "ui/UiBehaviour.h"

namespace Tutorial {

class UiIdMarker final : public Platform::Ui::UiBehaviour {
public:
    UiIdMarker();
    explicit UiIdMarker(std::string id);

    const std::string& Id() const { return _id; }
    void SetId(const std::string& id);
    Platform::Rx::Event<>& Clicked() { return _clicked; }

    void OnPointerClick(const Platform::Ui::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string _id;
    Platform::Rx::Event<> _clicked{"Clicked"};
};

}  // namespace Tutorial
