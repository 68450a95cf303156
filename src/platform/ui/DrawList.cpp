/*
 * Flattens the UI tree into draw items by descending recursively from each draw root. Alpha and
 * clip are passed down by value, so a node's group or mask affects its own subtree and not its
 * siblings. For a nested draw root, BuildDrawList first gathers from the ancestors what a walk
 * from the top would have handed down.
 */
#include "ui/DrawList.h"

#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/ParticleEmitter.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

struct Walk {
    std::vector<DrawItem>& Items;
    const Canvas* RootCanvas;
};

// Reads this node's own group; the groups above are already in the alpha that WalkNode passes
// down.
float GroupAlpha(const RectTransform& node) {
    const CanvasGroup* group = node.GetCanvasGroup();
    return group && group->IsActive() ? group->Alpha() : 1.0f;
}

bool ActiveMask(const RectTransform& node) {
    const Mask* mask = node.GetMask();
    return mask && mask->IsActive();
}

void AddItem(Walk& walk, const RectTransform& node, DrawItem item, float alpha, bool clipped, const Rect& clip) {
    item.Node = &node;
    item.Canvas = walk.RootCanvas;
    item.Local = node.LocalRect();
    item.World = node.WorldMatrix();
    item.Corners = node.WorldCorners();
    item.Bounds = BoundingRect(item.Corners);
    item.Color.A *= alpha;
    item.Clipped = clipped;
    item.Clip = clip;
    // Particles are kept whatever the bounds say, because the bounds describe the node's rectangle
    // and not where the particles are.
    if (clipped && item.Kind != DrawKind::Particles && !item.Bounds.Overlaps(clip)) return;
    walk.Items.push_back(item);
}

void WalkNode(Walk& walk, const RectTransform& node, bool isRoot, float alpha, bool clipped, Rect clip) {
    if (!node.IsActive()) return;
    // A draw root may itself override sorting, so it is exempt from this test; otherwise its whole
    // tree would be dropped.
    if (!isRoot) {
        const Canvas* canvas = node.GetCanvas();
        if (canvas && canvas->IsActive() && canvas->OverrideSorting()) return;  // drawn in its own turn
    }
    alpha *= GroupAlpha(node);
    // Group alphas lie in 0..1, so nothing further down could become visible again.
    if (alpha <= 0.0f) return;
    bool masks = ActiveMask(node);
    // A mask that hides its graphic still clips its children, as set further down.
    if (const Graphic* graphic = node.GetGraphic(); graphic && graphic->IsActive() && !(masks && !node.GetMask()->ShowMaskGraphic())) {
        DrawItem item;
        if (const auto* image = graphic->As<Image>()) {
            item.Kind = DrawKind::Image;
            item.Image = image;
        } else if (const auto* text = graphic->As<Text>()) {
            item.Kind = DrawKind::Text;
            item.Text = text;
        }
        if (item.Image || item.Text) {
            item.Color = graphic->DrawColor();
            if (item.Text && item.Text->Overflow() == TextOverflow::Clip) {
                // Clipped to its own rectangle as well.
                Rect bounds = node.WorldRect();
                AddItem(walk, node, item, alpha, true, clipped ? clip.Intersect(bounds) : bounds);
            } else {
                AddItem(walk, node, item, alpha, clipped, clip);
            }
        }
    }
    if (const ParticleEmitter* emitter = node.GetParticleEmitter(); emitter && emitter->IsActive() && !emitter->Particles().empty()) {
        DrawItem item;
        item.Kind = DrawKind::Particles;
        item.Emitter = emitter;
        AddItem(walk, node, item, alpha, clipped, clip);
    }
    // Applied after the node's own items, so a mask limits the children while its own graphic and
    // particles keep the outer clip.
    if (masks) {
        Rect bounds = node.WorldRect();
        clip = clipped ? clip.Intersect(bounds) : bounds;
        clipped = true;
    }
    for (const RectTransform* child : node.Children()) WalkNode(walk, *child, false, alpha, clipped, clip);
}

}  // namespace

void BuildDrawList(UiSystem& system, std::vector<DrawItem>& items) {
    items.clear();
    for (const Canvas* canvas : system.DrawRoots()) {
        const RectTransform& root = canvas->Node();
        // What lies above a nested draw root still fades and clips it.
        float alpha = root.Parent() ? CanvasGroup::EffectiveAlpha(*root.Parent()) : 1.0f;
        // The first mask found supplies the rectangle and later ones narrow it. The root's own
        // mask is left to WalkNode.
        bool clipped = false;
        Rect clip;
        for (const RectTransform* node = root.Parent(); node; node = node->Parent())
            if (ActiveMask(*node)) {
                clip = clipped ? clip.Intersect(node->WorldRect()) : node->WorldRect();
                clipped = true;
            }
        Walk walk{items, root.RootCanvas()};
        WalkNode(walk, root, true, alpha, clipped, clip);
    }
}

}  // namespace Platform::Ui
