/*
 * Runs rays, sphere casts and overlap queries against small scenes and checks which colliders they
 * report, at what distance, point and normal, and which ones they must leave out. Most tests state
 * the answer by hand, worked out from where the shapes were placed. The last two instead get the
 * same answer by two routes over a dense sweep of origins, and count the useful samples so that a
 * sweep through empty space can't pass. Each test builds its scene first, steps the world if it
 * needs to, and queries last.
 */
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"

namespace ragbox::test {
namespace {

class PhysicsQueryTest : public PhysicsTest {
protected:
    /// Along +z from the origin: a trigger at 3, a box on the ignore-raycast layer at 5, a
    /// box on layer 0 at 8 and one on layer 5 at 12 (each 1 unit deep).
    void buildLane() {
        staticBox("Zone", Vector3(0, 0, 3), Vector3(1))
            .getComponent<Collider>()
            ->setIsTrigger(true);
        staticBox("Ignored", Vector3(0, 0, 5), Vector3(1)).setLayer(kIgnoreRaycastLayer);
        staticBox("Target", Vector3(0, 0, 8), Vector3(1));
        staticBox("Far", Vector3(0, 0, 12), Vector3(1)).setLayer(5);
    }
    // Reduces a query to a name so that hits and misses fit one column of a case table. A miss
    // gives "nothing", so no object in these scenes may carry that name. The ray starts at the
    // origin, which lies in front of everything buildLane places.
    std::string firstHit(float maxDistance, LayerMask mask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        RaycastHit hit;
        if (!Physics::raycast(engine, Vector3(0), axis::forward, hit, maxDistance, mask,
                              triggers)) {
            return "nothing";
        }
        return hit.collider->gameObject().name();
    }
    /// Three 10 m floors with their tops at y = 0, side by side along x: a plane at -20, a box
    /// at 0 and a two-triangle mesh at 20.
    void buildFloors() {
        object("Plane", Vector3(-20, 0, 0)).addComponent<PlaneCollider>()->setSize(Vector2(10, 10));
        // Centred at -0.5 and 1 high, so the top face lies at y = 0 like the other two floors.
        staticBox("Box", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
        auto* mesh = object("Mesh", Vector3(20, 0, 0)).addComponent<MeshCollider>();
        // The corners run so that both triangles face up: for 0, 1, 2 the edges (0, 0, 10) and
        // (10, 0, 10) have a cross product along +y. Reversing the order would turn the normals
        // down.
        mesh->setVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
        mesh->setTriangles({0, 1, 2, 0, 2, 3});
    }
};

TEST_F(PhysicsQueryTest, RaysSkipTheIgnoreLayerAndTriggersByDefaultAndObeyLengthAndMask) {
    buildLane();
    // Target's near face is at 8 - 0.5 = 7.5, which the lengths 7.4 and 7.6 bracket. A mask has
    // one bit per layer: 1 << 5 admits layer 5 alone and -1 admits all of them. With -1 the answer
    // is still not Zone, the nearest shape, because the trigger setting filters separately from
    // the mask.
    struct Case {
        const char* what;
        float maxDistance;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        const char* expected;
    } cases[] = {
        {"defaults", Physics::kInfinity, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore,
         "Target"},
        {"triggers asked for", Physics::kInfinity, kDefaultRaycastLayers,
         QueryTriggerInteraction::Collide, "Zone"},
        {"all layers", Physics::kInfinity, LayerMask{-1}, QueryTriggerInteraction::Ignore,
         "Ignored"},
        {"only layer 5", Physics::kInfinity, LayerMask{1 << 5}, QueryTriggerInteraction::Ignore,
         "Far"},
        {"too short", 7.4f, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "nothing"},
        {"just long enough", 7.6f, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore,
         "Target"},
        {"empty mask", Physics::kInfinity, LayerMask{0}, QueryTriggerInteraction::Ignore,
         "nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstHit(c.maxDistance, c.mask, c.triggers), c.expected) << c.what;
    }
}

TEST_F(PhysicsQueryTest, AHitNamesThePointNormalDistanceAndTheBodyItBelongsTo) {
    GameObject& crate = object("Crate", Vector3(0, 0, 10));
    crate.addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& side = engine.scene().createObject("Side", &crate.transform());
    // The offset is local to the crate at z = 10, so the collider sits at z = 8 and its near face
    // at 7.5.
    side.transform().setLocalPosition(Vector3(0, 0, -2));
    side.addComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(engine, Vector3(0), axis::forward, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    // The struck collider is on the child, but the hit's gameObject and transform are those of the
    // body's object. Code that wants the part that was struck has to go through the collider.
    EXPECT_EQ(hit.collider.get(), side.getComponent<Collider>());
    EXPECT_EQ(hit.rigidbody(), crate.getComponent<Rigidbody>());
    EXPECT_EQ(hit.gameObject(), &crate);
    EXPECT_EQ(hit.transform(), &crate.transform());
}

TEST_F(PhysicsQueryTest, RaysAndSphereCastsIgnoreWhatTheyStartInside) {
    floor();
    // Spans y from 0.25 to 1.75, so it encloses both the ray's start and the whole 0.5 sphere,
    // which reaches from 0.5 to 1.5.
    staticBox("Shell", Vector3(0, 1, 0), Vector3(1.5f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(engine, Vector3(0, 1, 0), -axis::up, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
    ASSERT_TRUE(Physics::sphereCast(engine, Vector3(0, 1, 0), 0.5f, -axis::up, hit, 2));
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
    // Distance is how far the centre travels, not how far the floor is from it: the centre starts
    // at 1 and touches at 0.5.
    EXPECT_NEAR(hit.distance, 0.5f, 0.01f);
    EXPECT_NEAR(hit.point.y, 0, 0.01f);
    // Touching the floor takes 0.5 of travel, so a reach of 0.4 ends 0.1 short. A hit here could
    // only come from the shell or from a wrong length.
    EXPECT_FALSE(Physics::sphereCast(engine, Vector3(0, 1, 0), 0.5f, -axis::up, hit, 0.4f));
}

TEST_F(PhysicsQueryTest, RaysAndSphereCastsHitFloorsTheyStartJustAbove) {
    buildFloors();
    constexpr float kRadius = 0.25f;
    struct Floor {
        const char* name;
        float x;
    } floors[] = {{"Plane", -20}, {"Box", 0}, {"Mesh", 20}};
    // A failed ASSERT_TRUE returns from this lambda only. That keeps the empty hit from being
    // dereferenced while the loops go on to the remaining floors and gaps.
    auto expectFloorHit = [](bool found, const RaycastHit& hit, const Floor& f, float gap,
                             float tolerance, const std::string& what) {
        ASSERT_TRUE(found) << what << " found nothing";
        EXPECT_EQ(hit.collider->gameObject().name(), f.name) << what;
        EXPECT_NEAR(hit.distance, gap, tolerance) << what;
        EXPECT_NEAR(hit.point.y, 0, tolerance) << what;
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f) << what;
    };
    for (const Floor& f : floors) {
        for (float gap : {0.0005f, 0.01f, 0.03f}) {
            // A bounded and an unbounded reach must agree, since the length of the ray must not
            // affect whether a surface this close to its start is found.
            for (float maxDistance : {1.0f, Physics::kInfinity}) {
                // Off centre on both axes, and by different amounts, so that the ray doesn't run
                // down the diagonal edge shared by the mesh's two triangles.
                Vector3 above(f.x + 0.3f, gap, 0.2f);
                std::string what = std::string(f.name) + ", " + std::to_string(gap * 1000) +
                                   " mm above, reaching " + std::to_string(maxDistance) + ": ";
                RaycastHit hit;
                bool found = Physics::raycast(engine, above, -axis::up, hit, maxDistance);
                expectFloorHit(found, hit, f, gap, 1e-3f, what + "ray");
                // Raising the centre by the radius leaves the sphere's lowest point exactly gap
                // above the floor. With a gap of 0.01 the centre is at 0.26 and travels 0.01, so
                // the ray's expectations serve unchanged.
                found = Physics::sphereCast(engine, above + Vector3(0, kRadius, 0), kRadius,
                                            -axis::up, hit, maxDistance);
                expectFloorHit(found, hit, f, gap, 1e-3f, what + "sphere cast");
            }
        }
    }
}

TEST_F(PhysicsQueryTest, RaysStartingJustInsideAColliderPassThroughIt) {
    // The slab fills y from -1 to 0 and ends at x = 5, so the ball at x = 8, whose top is at y =
    // 1, is tried on its own. Below reaches x = 10 with its top at -4, so it catches the rays of
    // both.
    staticBox("Slab", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    object("Ball", Vector3(8, 0.5f, 0)).addComponent<SphereCollider>()->setRadius(0.5f);
    staticBox("Below", Vector3(0, -4.5f, 0), Vector3(20, 1, 20));
    struct Case {
        const char* what;
        Vector3 origin;
    } cases[] = {
        {"1 cm into the slab", Vector3(0, -0.01f, 0)},
        {"3 cm into the slab", Vector3(0, -0.03f, 0)},
        {"2 cm into the ball's top", Vector3(8, 0.98f, 0)},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(engine, c.origin, -axis::up, hit)) << c.what;
        EXPECT_EQ(hit.collider->gameObject().name(), "Below") << c.what;
        // Asking for every hit shows that the collider around the start isn't reported by its far
        // side either. The longest way down is 0.98 + 4 = 4.98, well within 10.
        auto all = Physics::raycastAll(engine, c.origin, -axis::up, 10);
        ASSERT_EQ(all.size(), 1u) << c.what;
        EXPECT_EQ(all[0].collider->gameObject().name(), "Below") << c.what;
    }
}

TEST_F(PhysicsQueryTest, OverlapFindsEveryColliderOfACompoundBody) {
    GameObject& crate = object("Crate", Vector3(0, 5, 0));
    crate.addComponent<Rigidbody>()->setUseGravity(false);
    crate.addComponent<BoxCollider>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject& part = engine.scene().createObject("Part", &crate.transform());
        part.transform().setLocalPosition(Vector3(x, 0, 0));
        part.addComponent<SphereCollider>()->setRadius(0.3f);
    }
    staticBox("Near", Vector3(0, 5, 1.2f), Vector3(1)).setLayer(4);
    staticBox("Distant", Vector3(0, 5, 8), Vector3(1));
    // Four are in reach: the crate's own box, the two spheres, whose near sides are 0.7 away, and
    // Near, which begins at z = 0.7. Distant begins at 7.5. No step is run before the query.
    auto found = Physics::overlapSphere(engine, Vector3(0, 5, 0), 1.5f);
    EXPECT_EQ(found.size(), 4u);
    EXPECT_EQ(crate.getComponent<Rigidbody>()->colliders().size(), 3u);
    for (Collider* c : crate.getComponent<Rigidbody>()->colliders()) {
        EXPECT_NE(std::find(found.begin(), found.end(), c), found.end());
    }
    // Clears only bit 4, so Near drops out and the body's three colliders stay.
    auto masked = Physics::overlapSphere(engine, Vector3(0, 5, 0), 1.5f, LayerMask{~(1 << 4)});
    EXPECT_EQ(masked.size(), 3u);
}

TEST_F(PhysicsQueryTest, RaycastAllListsHitsNearestFirst) {
    buildLane();
    // The mask lets Ignored in, but Zone stays out because triggers are left out by default. Near
    // faces at 4.5, 7.5 and 11.5 give the expected order.
    auto hits = Physics::raycastAll(engine, Vector3(0), axis::forward, 100, LayerMask{-1});
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Ignored", "Target", "Far"}));
}

TEST_F(PhysicsQueryTest, QueriesSeeBodiesWhereTheLastStepLeftThem) {
    floor();
    GameObject& ball = dynamicSphere("Ball", Vector3(0, 10, 0));
    steps(25);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(engine, Vector3(0, 20, 0), -axis::up, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
    // Compared with the ball's transform rather than a computed fall, so the check doesn't depend
    // on how the steps integrate gravity. The ray meets the top, 0.5 above the centre.
    EXPECT_NEAR(hit.point.y, ball.transform().position().y + 0.5f, 1e-3f);
}

// A ray's start is classified by one near probe and a point probe on what that touched; it
// must name exactly the colliders that a point probe and a near probe over the whole world
// name. Origins sweep through and around a box, a capsule, a sphere, a compound body and two
// overlapping floors, where the two probes disagree most: inside, in the margin, just outside.
TEST_F(PhysicsQueryTest, ARaysStartIsClassifiedAsProbesOverTheWholeWorldClassifyIt) {
    floor();
    staticBox("Slab", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    staticBox("Crate", Vector3(0, 1, 0), Vector3(1, 2, 1));
    GameObject& pole = object("Pole", Vector3(2, 1, 0));
    pole.addComponent<CapsuleCollider>()->setHeight(2);
    dynamicSphere("Ball", Vector3(-2, 0.5f, 0)).getComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& body = dynamicBox("Body", Vector3(4, 1, 0), Vector3(0.6f));
    body.getComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& limb = engine.scene().createObject("Limb", &body.transform());
    limb.transform().setLocalPosition(Vector3(0, 0.5f, 0));
    limb.addComponent<SphereCollider>()->setRadius(0.25f);
    steps(1);
    PhysicsQueries& queries = world.queries();
    QueryFilter filter;
    btSphereShape point(0), near(PhysicsQueries::kNearOrigin);
    // The two routes may list the same colliders in different orders, so both are sorted by
    // address. Taking the list by value leaves the caller's untouched.
    auto sorted = [](std::vector<Collider*> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    int classified = 0;
    // About 150 columns by 19 heights. The heights crowd around surfaces: 0 for the floors, 1 for
    // the ball's top, 2 for the tops of the crate and the pole.
    for (float x = -2.6f; x <= 4.6f; x += 0.0473f) {
        for (float y : {-0.03f, -0.012f, -0.001f, 0.0f, 0.004f, 0.011f, 0.019f, 0.021f, 0.5f,
                        0.999f, 1.0f, 1.004f, 1.3f, 1.49f, 1.5f, 1.51f, 2.0f, 2.01f, 2.02f}) {
            Vector3 origin(x, y, 0.013f);
            std::vector<Collider*> inside, close;
            for (const auto& o : queries.overlaps(point, Pose{origin, kIdentityRotation}, filter)) {
                // Inside means deeper than a millimetre. A point only 0.0005 deep isn't inside,
                // and counts as near if the wider probe touches that collider.
                if (o.depth > 1e-3f) inside.push_back(o.collider);
            }
            for (const auto& o : queries.overlaps(near, Pose{origin, kIdentityRotation}, filter)) {
                // Anything already inside is left out, so the two lists never share a collider.
                if (std::find(inside.begin(), inside.end(), o.collider) == inside.end())
                    close.push_back(o.collider);
            }
            PhysicsQueries::OriginContacts contacts = queries.originContacts(origin, filter);
            ASSERT_EQ(sorted(contacts.inside), sorted(inside)) << "at " << x << ", " << y;
            ASSERT_EQ(sorted(contacts.near), sorted(close)) << "at " << x << ", " << y;
            classified += !inside.empty() || !close.empty();
        }
    }
    EXPECT_GT(classified, 500) << "the sweep must pass through and near the shapes";
}

// A ray that needs no hit stops at the first surface it finds; it must answer exactly when
// the closest-hit ray finds something, from inside, beside and just above shapes.
TEST_F(PhysicsQueryTest, ARayAskingOnlyWhetherItHitsAgreesWithTheClosestHit) {
    floor();
    staticBox("Crate", Vector3(0, 1, 0), Vector3(1, 2, 1));
    object("Pole", Vector3(2, 1, 0)).addComponent<CapsuleCollider>()->setHeight(2);
    // Both forms of the ray must leave this layer out by default; the columns around x = -2 pass
    // through it.
    staticBox("Ignored", Vector3(-2, 1, 0), Vector3(1)).setLayer(kIgnoreRaycastLayer);
    steps(1);
    const Vector3 directions[] = {-axis::up, axis::up, axis::right, -axis::right,
                                  glm::normalize(Vector3(1, -1, 0.3f))};
    int hits = 0, misses = 0;
    for (float x = -2.7f; x <= 2.7f; x += 0.11f) {
        for (float y : {0.0f, 0.004f, 0.019f, 0.5f, 1.0f, 2.0f, 2.01f, 3.0f}) {
            for (const Vector3& direction : directions) {
                for (float length : {0.05f, 1.5f, 10.0f}) {
                    Vector3 origin(x, y, 0.02f);
                    RaycastHit hit;
                    bool closest = Physics::raycast(engine, origin, direction, hit, length);
                    // This overload has no hit to fill in. The first disagreement ends the test,
                    // with the origin and direction in the message.
                    ASSERT_EQ(Physics::raycast(engine, origin, direction, length), closest)
                        << "from " << x << ", " << y << " along " << direction.x << ", "
                        << direction.y;
                    closest ? ++hits : ++misses;
                }
            }
        }
    }
    // Both answers must be common, or agreement would prove little: a sweep of nothing but hits
    // could not expose a wrong miss.
    EXPECT_GT(hits, 100);
    EXPECT_GT(misses, 100);
}

}  // namespace
}  // namespace ragbox::test
