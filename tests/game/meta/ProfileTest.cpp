// The first-run agreement screen, the reserved names and the developer access code, the name
// display with its data reset, and the typed-command box.
#include <cstdlib>

#include "game/meta/Agreement.h"
#include "game/meta/DeveloperAccessCode.h"
#include "game/meta/IfTextIs.h"
#include "game/meta/MoneySystem.h"
#include "game/meta/accountloader.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TextCase.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/game/meta/MetaFixture.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

// The agreement scene, with short ways to its parts.
struct AgreementScreen {
    // The constructor loads the scene and runs its first frame, so settings the screen should find
    // at start must be written to the run beforehand.
    explicit AgreementScreen(MetaRun& run) : run(run) {
        run.engine.loadScene("agreement");
        run.frames(1);
    }
    InputField& name() { return run.component<InputField>("Canvas/Agreement/NameField"); }
    InputField& password() {
        return run.component<InputField>("Canvas/Agreement/DeveloperLogin/PasswordField");
    }
    Agreement& agreement() { return run.component<Agreement>("Canvas/Agreement"); }
    bool shown(const char* path) { return run.at(path).activeInHierarchy(); }
    // Sets the field's text directly instead of sending key events, then runs one frame, after
    // which callers check the lower-cased text and which buttons show.
    void type(const std::string& text) {
        name().setText(text);
        run.frames(1);
    }
    // Held by reference, so the run must be declared before the screen and outlive it.
    MetaRun& run;
};

TEST(Agreement, ACapitalisedNameTurnsLowerCaseAndConfirmingStoresItAndMovesOn) {
    MetaRun run;
    AgreementScreen screen(run);
    EXPECT_TRUE(screen.shown("Canvas/Agreement"));
    EXPECT_FALSE(screen.shown("Canvas/Agreement/Confirm")) << "no confirm for an empty name";
    screen.type("Ragdoll Fan");
    EXPECT_EQ(screen.name().text(), "ragdoll fan");
    EXPECT_TRUE(screen.shown("Canvas/Agreement/Confirm"));
    EXPECT_FALSE(screen.shown("Canvas/Agreement/DeveloperLogin"));
    // Called directly in place of a click on Confirm. No frame runs before the checks below, so
    // storing the name and switching to the intro must both be finished when the call returns.
    screen.agreement().UpdateName();
    EXPECT_EQ(run.settings().getString("Name"), "ragdoll fan");
    EXPECT_EQ(run.settings().getInt("License"), 1);
    EXPECT_FALSE(screen.shown("Canvas/Agreement"));
    EXPECT_TRUE(screen.shown("Canvas/Intro"));
    EXPECT_EQ(run.component<Text>("Canvas/Intro/Welcome").text, "ragdoll fan");
    EXPECT_FALSE(screen.shown("Canvas/Intro/VIP"));
}

TEST(Agreement, NamesInOtherScriptsAreLowerCasedAndStoredAsTyped) {
    // Each name gets its own run with an in-memory database, so a name confirmed in one pass can't
    // make the next one skip the screen.
    for (const char* typed : {"ÉLODIE Ørsted", "ΣΟΦΊΑ", "Аня Żółć"}) {
        MetaRun run;
        AgreementScreen screen(run);
        screen.type(typed);
        const std::string lower = lowerCase(std::string(typed));
        // Guards the checks below: if lowerCase left these letters alone, comparing the field with
        // its result would prove nothing.
        EXPECT_NE(lower, typed);
        EXPECT_EQ(screen.name().text(), lower) << typed;
        screen.agreement().UpdateName();
        EXPECT_EQ(run.settings().getString("Name"), lower) << typed;
    }
    MetaRun run;
    AgreementScreen screen(run);
    // The expected text is a literal here, so a mistake shared by lowerCase and the screen would
    // still show.
    screen.type("ÉLODIE");
    EXPECT_EQ(screen.name().text(), "élodie");
}

TEST(Agreement, AnEmptyNameCannotBeConfirmed) {
    MetaRun run;
    AgreementScreen screen(run);
    // Confirm is hidden for an empty name, but the method can still be called, so it has to refuse
    // by itself. Checking with hasKey tells a missing key from a stored empty name or zero.
    screen.agreement().UpdateName();
    EXPECT_FALSE(run.settings().hasKey("Name"));
    EXPECT_FALSE(run.settings().hasKey("License"));
    EXPECT_TRUE(screen.shown("Canvas/Agreement"));
}

TEST(Agreement, ReservedNamesNeedTheAccessCodeAndOnlyTheDeveloperNameIsVip) {
    struct Case {
        const char* typed;
        const char* code;
        bool accepted, vip;
    };
    // The name is matched after lower-casing, so "MarvoDorsk" counts as reserved, while the code
    // must match exactly: another case, a missing character, a trailing space or an empty text is
    // refused. "k9vlore" is reserved too and gets in with the code, but without the VIP sign.
    for (const Case c :
         {Case{"MarvoDorsk", "73q", true, true}, Case{"marvodorsk", "73Q", false, false},
          Case{"marvodorsk", "73", false, false}, Case{"marvodorsk", "73q ", false, false},
          Case{"marvodorsk", "", false, false}, Case{"k9vlore", "73q", true, false}}) {
        MetaRun run;
        AgreementScreen screen(run);
        screen.type(c.typed);
        EXPECT_FALSE(screen.shown("Canvas/Agreement/Confirm")) << c.typed;
        EXPECT_TRUE(screen.shown("Canvas/Agreement/DeveloperLogin")) << c.typed;
        screen.password().setText(c.code);
        // No frame is needed after setting the password, as the login reads the field when called.
        screen.agreement().LoginMarvo();
        EXPECT_EQ(run.settings().hasKey("Name"), c.accepted) << c.typed << " / " << c.code;
        EXPECT_EQ(screen.shown("Canvas/Agreement"), !c.accepted) << c.code;
        EXPECT_EQ(screen.shown("Canvas/Intro/VIP"), c.vip) << c.typed;
        const std::string leftInField = c.accepted ? "" : c.code;
        EXPECT_EQ(screen.password().text(), leftInField)
            << "cleared after a login, untouched after a wrong code";
        // Refused attempts are scanned as well: the typed "73q " contains the code, so logging a
        // wrong entry would also fail here.
        for (const Log::Line& line : run.engine.log().lines()) {
            EXPECT_EQ(line.text.find("73q"), std::string::npos) << "the code never reaches the log";
        }
    }
}

TEST(Agreement, AStoredLicenseWithoutANameShowsTheScreenAgain) {
    MetaRun run;
    // Must come before the screen is built, because building it loads the scene that reads the
    // setting.
    run.settings().setInt("License", 1);
    AgreementScreen screen(run);
    EXPECT_TRUE(screen.shown("Canvas/Agreement"));
    // The stored 1 is not taken over when the name is missing.
    EXPECT_EQ(screen.agreement().Agree, 0);
    EXPECT_FALSE(screen.shown("Canvas/Intro"));
}

TEST(Agreement, AMissingAccessCodeSettingTurnsDeveloperLoginOffAndSaysWhere) {
    TempDir dir;
    EngineOptions o = MetaRun::quietOptions(1);
    // Nothing creates this folder, so the load finds no setting file under it.
    o.assetRoot = dir.file("assets");
    Log log;
    log.setEcho(false);
    const DeveloperAccessCode code = DeveloperAccessCode::load(o.assetRoot, log);
    EXPECT_FALSE(code.matches("73q"));
    // A code that is not set must not equal an empty password, or a blank field would log in.
    EXPECT_FALSE(code.matches(""));
    // Checked before the second load, which writes to the same log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("config/developer_access.json"), std::string::npos);
    // The same empty folder now yields a code, so the variable alone is enough. It belongs to the
    // whole process and must be unset again, or later tests in this program would load "51z" as
    // their code.
    setenv(DeveloperAccessCode::kEnvironmentVariable, "51z", 1);
    EXPECT_TRUE(DeveloperAccessCode::load(o.assetRoot, log).matches("51z"));
    unsetenv(DeveloperAccessCode::kEnvironmentVariable);
}

TEST(DeveloperAccessCode, ComparesWholeTextsExactly) {
    struct Case {
        const char* typed;
        const char* secret;
        bool equal;
    };
    // Covers a prefix, a repeated secret and a difference in the first or the last character. An
    // empty secret matches nothing, not even an empty text.
    for (const Case c :
         {Case{"73q", "73q", true}, Case{"73Q", "73q", false}, Case{"73", "73q", false},
          Case{"73q73q", "73q", false}, Case{"", "73q", false}, Case{"", "", false},
          Case{"x", "", false}, Case{"83q", "73q", false}}) {
        EXPECT_EQ(DeveloperAccessCode::constantTimeEquals(c.typed, c.secret), c.equal)
            << c.typed << " vs " << c.secret;
    }
    // The explicit length of 4 keeps the zero byte in the view. A comparison that stopped at the
    // terminator would see "73q" and wrongly call them equal.
    EXPECT_FALSE(DeveloperAccessCode::constantTimeEquals(std::string_view("73q\0", 4), "73q"));
}

TEST(Accountloader, ShowsTheNameAndClearDataStartsAfresh) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        // The block ends this run, and with it its settings store, before the second run opens the
        // same file.
        MetaRun run(path);
        run.settings().setString("Name", "marvodorsk");
        run.settings().setInt("License", 1);
        run.settings().setFloat("Money", 77);
        run.settings().setInt("PistolAmmo", 4);
        run.engine.loadScene("menu");
        run.frames(1);
        auto& loader = run.component<accountloader>("Canvas");
        EXPECT_EQ(run.component<Text>("Canvas/NameTag").text, "marvodorsk");
        EXPECT_TRUE(loader.VIP);
        EXPECT_TRUE(run.at("Canvas/VIPSign").activeSelf());
        // Removes what is stored but leaves the values already loaded, so the name tag keeps its
        // text until a later run reads the file.
        loader.clearData();
        EXPECT_EQ(run.component<Text>("Canvas/NameTag").text, "marvodorsk") << "loaded values stay";
    }
    MetaRun next(path);
    for (const char* key : {"Name", "License", "Money", "PistolAmmo", "MusicVolume"}) {
        EXPECT_FALSE(next.settings().hasKey(key)) << key;
    }
    AgreementScreen screen(next);
    EXPECT_TRUE(screen.shown("Canvas/Agreement"));
    // With the Money key gone the shop shows zero, not the 77 stored by the first run.
    next.engine.loadScene("shop");
    next.frames(1);
    EXPECT_EQ(next.component<Text>("Canvas/Money").text, "000000$");
}

TEST(IfTextIs, OnlyTheExactCommandRaisesClearsAndPlays) {
    struct Case {
        const char* typed;
        bool matches;
    };
    for (const Case c : {Case{"ragdoll", true}, Case{"Ragdoll", false}, Case{"ragdoll ", false},
                         Case{"", false}}) {
        MetaRun run;
        GameObject& box = run.scene().createObject("Box");
        auto* field = box.addComponent<InputField>();
        auto* source = box.addComponent<AudioSource>();
        auto* command = box.addComponent<IfTextIs>();
        command->InputField = field;
        command->AS = source;
        command->Command = "ragdoll";
        // 4800 samples at 48000 per second last a tenth of a second. No frame runs before
        // isPlaying is checked, so the clip can't have ended by then.
        command->SuccessClip = AudioClip::create("beep", 1, 48000, std::vector<float>(4800, 0.5f));
        int raised = 0;
        // Starts as true so that the check below passes only if the listener ran and found the
        // field without focus.
        bool focusedWhenRaised = true;
        command->IfMatch.addListener([&](const Arg&) {
            ++raised;
            focusedWhenRaised = field->isFocused();
        });
        field->setText(c.typed);
        command->IfCommandIs();
        EXPECT_EQ(raised, c.matches ? 1 : 0) << c.typed;
        // A text that doesn't match stays in the field, so the player can correct it.
        EXPECT_EQ(field->text(), c.matches ? "" : c.typed);
        EXPECT_EQ(field->isFocused(), c.matches);
        EXPECT_EQ(source->isPlaying(), c.matches) << "the success sound";
        if (c.matches) {
            EXPECT_FALSE(focusedWhenRaised) << "the event comes before the focus";
        }
    }
}

}  // namespace
}  // namespace ragbox::test
