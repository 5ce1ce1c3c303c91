#pragma once
// A tree that grows itself from twigs that are themselves trees, and sways in a wind shared
// by every tree of the program.
//
// Start step: while `iterations` is at least 1, the twig copies `twigReference` `splits`
// times (a fractional count rounds up) at its tip, each turned from its own forward axis
// towards a random rotation by up to `spreadAngle` degrees, and gives each copy one iteration
// less and `root` false; every copy grows the same way when it starts, so the defaults make
// 3 + 9 + 27 = 39 twigs. The copies are parented under the twig in its first frame tick
// (keeping their world poses); from the next frame on the twig turns, by a random step of up
// to `windAngle` degrees per second, towards its rest rotation leaned `windAngle` degrees
// towards the shared wind goal. The root changes that goal at its start step and keeps two
// independent chains of "WindChange" calls running, each every `minWindChangeTime` to
// `maxWindChangeTime` seconds.
//
// A tree never grows past kMaxTwigs twigs: a root whose levels and splits would pass it grows
// only the levels that fit (with one warning), and a twig has at most kMaxTwigs - 1 children.
//
// The root shows the wind in a development view's gizmo pass: a unit ray from its position
// along its forward axis turned by the wind goal. Play draws nothing.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/GizmoDrawer.h"

namespace ragbox {

class RecursionTree : public Behaviour, public GizmoDrawer {
public:
    /// Most twigs one tree grows, its root included.
    static constexpr int kMaxTwigs = 10000;

    /// The wind goal every tree leans towards; identity until the first WindChange.
    static Quaternion goalRotation;

    /// The template of a twig, carrying a RecursionTree (required while growing).
    Ref<GameObject> twigReference;
    /// Distance from this twig's origin to where its children start.
    float twigLength = 1;
    /// Largest turn of a child away from this twig's forward axis, in degrees.
    float spreadAngle = 30;
    /// Levels still to grow below this twig.
    float iterations = 3;
    /// Children per twig (a fraction rounds up).
    float splits = 3;
    /// How far, in degrees, the wind leans a twig from its rest rotation.
    float windAngle = 10;
    /// Range of seconds between wind changes.
    float minWindChangeTime = 1, maxWindChangeTime = 5;
    /// Whether this twig is the tree's root (only the root drives the wind).
    bool root = true;

    void onStart() override;
    void onFrame() override;
    /// Picks a new shared wind goal and schedules the next change ("WindChange").
    void WindChange();
    void onDrawGizmos(Gizmos& gizmos) override;
    static void describe(TypeBuilder<RecursionTree>& t);

private:
    void growChildren();
    void growChild(const GameObject& original);
    int childrenPerTwig() const;
    static int levelsWithinBudget(int children);
    void clampIterations(int children);
    void parentChildren();
    void sway();

    std::vector<Ref<Transform>> childList;
    bool doneParenting = false;
    Quaternion originalRotation{1, 0, 0, 0};
};

}  // namespace ragbox
