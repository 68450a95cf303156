#pragma once

// DumpTree: a text picture of a UI tree for golden checks, one line per node, two spaces of
// indent per level: the name, the world rectangle [x,y wxh] (bounds in UI space, numbers with at
// most two decimals), then what the node shows and its state: image="sprite" color=#RRGGBBAA
// (when not white) fill=0.5 (when filled), text="...", button (disabled), toggle=on|off,
// state=Animator state, alpha=canvas group alpha (when below 1), scroll=x,y. An inactive node
// is marked inactive and its children are left out.

#include <string>

namespace Platform::Ui {

class RectTransform;

std::string DumpTree(const RectTransform& root);
// A number with at most two decimals and no trailing zeros ("12", "0.5", "-3.25").
std::string FormatNumber(float value);

}  // namespace Platform::Ui
