// Saved games as a player makes them: the yard as it stands, written into a slot and loaded
// into a fresh run, must come back the same; a slot that is cut short, corrupt or foreign is
// refused by name and costs no other slot.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/level/LevelRun.h"
#include "game/meta/SaveSlots.h"
#include "game/sandbox/DragTools.h"
#include "game/sandbox/SpawnMenu.h"
#include "game/sandbox/ToolFrozen.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/gun.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneSave.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RopeJoint.h"
#include "platform/physics/WeldJoint.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

bool hasComponent(const Json& entry, const char* type, bool enabledOnly) {
    for (const Json& c : entry.value("components", Json::array())) {
        if (c["type"] == type && (!enabledOnly || c.value("enabled", true))) return true;
    }
    return false;
}

/// What a save does not carry and the next frame makes anew: the poses that an animator
/// plays (its clips start over), the random tremble of a part in pain, and the player's fall
/// speed and ground contact, which the first physics step finds again.
struct Unsaved {
    bool animated = false;
    bool shaken = false;
    bool skips(const std::string& key) const {
        if (key == "m_MoveDir" || key == "m_PreviouslyGrounded") return true;
        return (animated || shaken) && (key == "rotation" || key == "position");
    }
};

/// Every difference between two lists of saved objects: numbers further apart than
/// `tolerance`, any other value that is not equal.
void collectDifferences(const Json& a, const Json& b, const std::string& where, float tolerance,
                        Unsaved unsaved, std::vector<std::string>& out) {
    if (a.is_number() && b.is_number()) {
        if (std::abs(a.get<double>() - b.get<double>()) > tolerance) {
            out.push_back(where + ": " + a.dump() + " vs " + b.dump());
        }
        return;
    }
    if (a.type() != b.type() || (a.is_array() && a.size() != b.size())) {
        out.push_back(where + ": " + a.dump().substr(0, 200) + " vs " + b.dump().substr(0, 200));
        return;
    }
    if (a.is_object()) {
        if (a.contains("components")) {
            unsaved.animated = unsaved.animated || hasComponent(a, "Animator", true);
            unsaved.shaken = hasComponent(a, "painShake", false);
        }
        for (auto& [key, value] : a.items()) {
            if (unsaved.skips(key)) continue;
            if (!b.contains(key))
                out.push_back(where + "/" + key + " only before: " + value.dump());
            else
                collectDifferences(value, b[key], where + "/" + key, tolerance, unsaved, out);
        }
        for (auto& [key, value] : b.items()) {
            if (!a.contains(key) && !unsaved.skips(key)) {
                out.push_back(where + "/" + key + " only after: " + value.dump());
            }
        }
    } else if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            collectDifferences(a[i], b[i], where + "/" + std::to_string(i), tolerance, unsaved,
                               out);
        }
    } else if (a != b) {
        out.push_back(where + ": " + a.dump() + " vs " + b.dump());
    }
}

Json objectsOf(Scene& scene) {
    return SceneSave::capture(scene, Json::object())["objects"];
}

class SaveGameTest : public ::testing::Test {
protected:
    TempDir dir;
    SaveSlots slots{dir.file("saves")};
};

/// The rope's hook in the air above Crate4, in the yard.
constexpr float kRopeLength = 2.5f;

/// The yard after a fight: a human with an arm torn off, a wounded chest and lost blood, a
/// crate knocked loose and frozen in mid-air by the freeze tool, two crates welded together
/// tumbling, and a crate swinging on a rope.
void playAFight(LevelRun& run) {
    run.frames(20);
    run.component<DamageSystem>("TargetHuman/Pelvis/Spine/UpperArmL").Dismember();
    run.component<DamageSystem>("TargetHuman/Pelvis/Spine/Chest").TakeDamage(30);
    Rigidbody& crate = run.component<Rigidbody>("Props/Crate3");
    crate.setVelocity(Vector3(0, 6, 0));
    Rigidbody& left = run.component<Rigidbody>("Props/Crate1");
    Rigidbody& right = run.component<Rigidbody>("Props/Crate2");
    left.setIsKinematic(false);
    right.setIsKinematic(false);
    run.at("Props/Crate1").addComponent<WeldJoint>()->connectedBody = right;
    left.setVelocity(Vector3(1, 5, 0));
    Rigidbody& hanging = run.component<Rigidbody>("Props/Crate4");
    hanging.setIsKinematic(false);
    auto* rope = run.at("Props/Crate4").addComponent<RopeJoint>();
    rope->setConnectedAnchor(hanging.transform().position() + Vector3(1.5f, kRopeLength, 0));
    rope->setMaxDistance(kRopeLength);
    run.frames(15);
    DragTools::setFrozen(crate, true);  // what the right button does to a held body
    run.frames(1);
}

TEST_F(SaveGameTest, TheYardLoadsBackAsItWasSaved) {
    LevelRun played;
    played.engine.loadScene("sandbox");
    playAFight(played);
    const Character& human = played.component<Character>("TargetHuman");
    ASSERT_LT(human.bloodInLiters, 5.0f);
    ASSERT_TRUE(human.Dismembered);
    const Vector3 crateAt = played.at("Props/Crate3").transform().position();
    ASSERT_GT(crateAt.y, 1.5f);
    ASSERT_EQ(slots.save(played.engine, "after the fight"), "");
    // Both runs take one frame of no time from the saved moment: what a frame tick recomputes
    // (pain decay, the ground check) then moves the same way on either side.
    played.engine.frame(0);
    const Json saved = objectsOf(played.scene());

    LevelRun loaded;
    loaded.engine.loadScene(slots.scenePathOf("after the fight"));
    loaded.engine.frame(0);  // start steps and the restore, no time passing
    EXPECT_EQ(loaded.errors(), std::vector<std::string>{});

    std::vector<std::string> differences;
    collectDifferences(saved, objectsOf(loaded.scene()), "", 1e-4f, {}, differences);
    EXPECT_EQ(differences, std::vector<std::string>{});

    const Character& back = loaded.component<Character>("TargetHuman");
    EXPECT_FLOAT_EQ(back.bloodInLiters, human.bloodInLiters);
    EXPECT_TRUE(back.Dismembered);
    EXPECT_TRUE(back.ragdoll);
    // The torn-off arm lies loose in the yard, without its joint, and stays off.
    GameObject& arm = loaded.at("UpperArmL");
    EXPECT_EQ(arm.getComponent<CharacterJoint>(), nullptr);
    EXPECT_TRUE(arm.getComponent<DamageSystem>()->disconnected);
    EXPECT_FALSE(loaded.component<Rigidbody>("TargetHuman/Pelvis").isKinematic());
    // The weld and the rope are there, joining the same bodies.
    const auto* weld = loaded.at("Props/Crate1").getComponent<WeldJoint>();
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(weld->connectedBody.get(), &loaded.component<Rigidbody>("Props/Crate2"));
    const auto* rope = loaded.at("Props/Crate4").getComponent<RopeJoint>();
    ASSERT_NE(rope, nullptr);
    EXPECT_FLOAT_EQ(rope->maxDistance(), kRopeLength);
    const Transform& left = loaded.at("Props/Crate1").transform();
    const Transform& right = loaded.at("Props/Crate2").transform();
    const Vector3 apart = glm::inverse(left.rotation()) * (right.position() - left.position());
    loaded.frames(30);
    // The frozen crate hangs where it was and stays there; the welded pair flies on as one
    // piece and the rope still holds its crate.
    EXPECT_TRUE(loaded.component<Rigidbody>("Props/Crate3").isKinematic());
    EXPECT_NEAR(loaded.at("Props/Crate3").transform().position().y, crateAt.y, 1e-4f);
    const Vector3 apartLater = glm::inverse(left.rotation()) * (right.position() - left.position());
    EXPECT_LT(glm::distance(apart, apartLater), 0.02f);
    EXPECT_LT(
        glm::distance(loaded.at("Props/Crate4").transform().position(), rope->connectedAnchor()),
        kRopeLength + 0.05f);

    // The tool's mark came back with the crate, so a right click on it frees it.
    EXPECT_TRUE(ToolFrozen::holds(loaded.at("Props/Crate3")));
    loaded.aimAt(loaded.at("Props/Crate3").transform().position());
    loaded.frames(30);
    loaded.input("pointer tap 1");
    loaded.frames(2);
    EXPECT_FALSE(loaded.component<Rigidbody>("Props/Crate3").isKinematic());
    EXPECT_FALSE(ToolFrozen::holds(loaded.at("Props/Crate3")));
    loaded.frames(30);
    EXPECT_LT(loaded.at("Props/Crate3").transform().position().y, crateAt.y - 0.5f)
        << "falls once freed";
}

// A pickup hands over the pistol the chests withhold; the saved game has it in hand, and the
// chests' prizes must not be brought in a second time as it loads.
TEST_F(SaveGameTest, APistolHandedOverIsStillHeldInTheLoadedGame) {
    LevelRun played;
    played.engine.loadScene("sandbox");
    played.frames(3);
    WeaponSwitching& weapons = played.component<WeaponSwitching>("WeaponHolder/Weapons");
    ASSERT_TRUE(weapons.Give("Pistol"));
    const int clips = played.component<gun>("WeaponHolder/Weapons/Pistol").totalClips;
    played.frames(2);
    ASSERT_EQ(slots.save(played.engine, "armed"), "");

    LevelRun loaded;
    loaded.engine.loadScene(slots.scenePathOf("armed"));
    loaded.frames(3);
    ASSERT_NE(loaded.at("WeaponHolder/Weapons").transform().find("Pistol"), nullptr);
    EXPECT_TRUE(loaded.at("WeaponHolder/Weapons/Pistol").activeInHierarchy()) << "still in hand";
    EXPECT_EQ(loaded.component<gun>("WeaponHolder/Weapons/Pistol").totalClips, clips);
    EXPECT_EQ(loaded.errors(), std::vector<std::string>{});
}

// The spawn menu builds its panel in code, with buttons that call code: a save holds the panel
// but not those calls, and the loaded yard must get a panel that works.
TEST_F(SaveGameTest, ASaveMadeWithTheSpawnMenuOpenLoadsWithAWorkingMenu) {
    LevelRun played;
    played.engine.loadScene("sandbox");
    played.frames(3);
    played.input("key tap q");
    played.frames(2);
    ASSERT_TRUE(played.component<SpawnMenu>("SpawnMenu").isOpen);
    ASSERT_EQ(slots.save(played.engine, "menu open"), "");

    LevelRun loaded;
    loaded.engine.loadScene(slots.scenePathOf("menu open"));
    loaded.frames(3);
    SpawnMenu& menu = loaded.component<SpawnMenu>("SpawnMenu");
    EXPECT_TRUE(menu.isOpen);
    int panels = 0;
    for (Transform* child : loaded.at("SpawnMenu").transform().children())
        panels += child->gameObject().name() == "SpawnPanel" ? 1 : 0;
    EXPECT_EQ(panels, 1) << "the saved panel gave way to a new one";
    loaded.click("SpawnMenu/SpawnPanel/Tile0");
    EXPECT_TRUE(menu.placedObject) << "a tile of the loaded menu places its thing";
    loaded.input("key tap q");
    loaded.frames(2);
    EXPECT_FALSE(loaded.at("SpawnMenu/SpawnPanel").activeSelf()) << "and Q closes it";
    EXPECT_EQ(loaded.errors(), std::vector<std::string>{});
}

TEST_F(SaveGameTest, AFileThatIsNotAWholeSaveIsRefusedByNameAndCostsNothing) {
    LevelRun run;
    run.engine.loadScene("example");
    ASSERT_EQ(slots.save(run.engine, "good"), "");
    const std::string good = dir.file("saves/good.json");
    std::ifstream in(good);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* slot;
        std::string content;
        const char* says;
    };
    const Case cases[] = {
        {"cut", text.substr(0, text.size() / 2), "invalid JSON"},
        {"scene", R"({"name": "porch", "objects": []})", "not a saved game"},
        {"foreign", R"({"save": {"format": "other", "version": 1}, "objects": []})",
         "not a saved game"},
        {"newer", R"({"save": {"format": "ragbox-save", "version": 99}, "objects": []})",
         "another version"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "invalid JSON"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.file(std::string("saves/") + c.slot + ".json"), std::ios::binary)
            << c.content;
        std::string error = slots.load(run.engine, c.slot);
        EXPECT_NE(error.find(slots.scenePathOf(c.slot)), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.slot << ": " << error;
    }
    EXPECT_EQ(slots.load(run.engine, "good"), "");
    EXPECT_EQ(slots.list().size(), 6u);
    // The command line refuses a foreign save as well, naming the file and the place.
    EXPECT_THROW(run.engine.loadScene(slots.scenePathOf("foreign")), LoadError);
}

TEST(SaveSlotNames, StayInsideTheSavesFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"my yard", "my yard"},
        {"../../etc/passwd", "etcpasswd"},
        {"/abs/path", "abspath"},
        {"  spaced out  ", "spaced out"},
        {"a:b\\c\nd.json", "abcdjson"},
        {"...", ""},
        {"", ""},
        {"0123456789012345678901234567890123456789", "01234567890123456789012345678901"},
    };
    for (auto [given, kept] : cases) EXPECT_EQ(SaveSlots::cleanName(given), kept) << given;
    EXPECT_EQ(SaveSlots::folderBeside("/home/p/.local/share/ragbox/settings.db"),
              "/home/p/.local/share/ragbox/saves");
    EXPECT_EQ(SaveSlots::folderBeside(":memory:"), "");
    SaveSlots off{""};
    EXPECT_NE(off.write("x", Json::object()), "");
    EXPECT_NE(SaveSlots("/tmp").write("../", Json::object()), "");
}

TEST_F(SaveGameTest, DeletingASlotLeavesTheOthers) {
    const Json document{{"save", {{"format", "ragbox-save"}, {"version", 1}}},
                        {"objects", Json::array()}};
    ASSERT_EQ(slots.write("one", document, "png"), "");
    ASSERT_EQ(slots.write("two", document), "");
    EXPECT_EQ(slots.remove("one"), "");
    EXPECT_FALSE(std::filesystem::exists(slots.picturePathOf("one")));
    ASSERT_EQ(slots.list().size(), 1u);
    EXPECT_EQ(slots.list()[0].name, "two");
    EXPECT_NE(slots.remove("one"), "");
}

/// A save whose every byte tells which of two versions it is.
Json versionDocument(int version, size_t objects) {
    Json list = Json::array();
    for (size_t i = 0; i < objects; ++i) {
        list.push_back(
            Json{{"name", "Crate " + std::to_string(i)}, {"tag", "v" + std::to_string(version)}});
    }
    return Json{{"save", {{"format", "ragbox-save"}, {"version", 1}, {"title", version}}},
                {"objects", list}};
}

TEST_F(SaveGameTest, ASaveKilledHalfWayLeavesTheOldOrTheNewSlot) {
    const Json oldSave = versionDocument(1, 20000);
    const Json newSave = versionDocument(2, 20000);
    ASSERT_EQ(slots.write("slot", oldSave), "");
    auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(slots.write("probe", newSave), "");
    const auto oneWrite = std::chrono::steady_clock::now() - started;
    int sawNew = 0;
    constexpr int kTrials = 40, kFinished = 4;
    for (int trial = 0; trial < kTrials; ++trial) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            slots.write("slot", trial % 2 ? oldSave : newSave);
            _exit(0);
        }
        // Kill points spread over the whole write, from before it starts to after it ends; the
        // last few children finish, as a forked writer on a loaded machine may take far longer
        // than the write timed above, and a finished write must show the new save.
        if (trial < kTrials - kFinished) {
            std::this_thread::sleep_for(oneWrite * trial / (kTrials - 8));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        std::string error;
        Json back = slots.read("slot", error);
        ASSERT_EQ(error, "") << "trial " << trial;
        ASSERT_TRUE(back == oldSave || back == newSave) << "trial " << trial;
        sawNew += back == newSave;
        ASSERT_EQ(slots.list().size(), 2u) << "trial " << trial;
    }
    EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace ragbox::test
