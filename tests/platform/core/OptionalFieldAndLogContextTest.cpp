// Fields that may be absent, and log lines that name the scene object they are about.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/FieldCodec.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"

namespace ragbox::test {
namespace {

TEST(OptionalField, NullIsNoValueAndAnEmptyTextIsStillAValue) {
    LoadContext ctx("scene.json");
    std::optional<std::string> name = "stale";
    // The optional starts with a value, so this shows that null clears what was there and does not
    // merely skip the field.
    FieldCodec<std::optional<std::string>>::load(Json(nullptr), name, ctx);
    EXPECT_FALSE(name.has_value());
    FieldCodec<std::optional<std::string>>::load(Json(""), name, ctx);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "");
    // Saving keeps the two states apart, "" for an empty text and null for no value, so a save
    // followed by a load does not turn one into the other.
    EXPECT_EQ(FieldCodec<std::optional<std::string>>::save(name), Json(""));
    EXPECT_EQ(FieldCodec<std::optional<std::string>>::save(std::nullopt), Json(nullptr));

    std::optional<std::string> copied = "other";
    // Copying an absent value must also clear the target, which is why it starts as "other".
    FieldCodec<std::optional<std::string>>::copy(std::nullopt, copied, RefRemap{});
    EXPECT_FALSE(copied.has_value());
    FieldCodec<std::optional<std::string>>::copy(name, copied, RefRemap{});
    EXPECT_EQ(copied, std::optional<std::string>(""));
}

TEST(OptionalField, AValueOfTheWrongKindFailsWithThePlace) {
    LoadContext ctx("scene.json");
    std::optional<float> amount;
    // The entered name forms the place in the message: with the context's file name it gives
    // "scene.json: /amount". The scope is kept in a variable so that it is still alive when the
    // load fails.
    auto scope = ctx.enter("amount");
    try {
        FieldCodec<std::optional<float>>::load(Json("loud"), amount, ctx);
        FAIL() << "a text was taken as a number";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("scene.json: /amount"), std::string::npos) << e.what();
    }
}

TEST(LogContext, KeepsTheTextExactAndNamesTheObjectInTheCopy) {
    // The process id in the name keeps test runs going on at the same time from writing to one
    // file.
    const std::string path = std::filesystem::temp_directory_path().string() +
                             "/ragbox-log-context-" + std::to_string(::getpid()) + ".txt";
    {
        // The log lives in this inner block so that it is destroyed before the file is read back
        // below.
        Log log;
        log.setEcho(false);
        ASSERT_TRUE(log.copyTo(path));
        log.error("Nothing here!", "Hall/Door");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("Nothing here!"));
        EXPECT_EQ(log.lines()[0].context, "Hall/Door");
        EXPECT_EQ(log.errorCount(), 1);
    }
    std::ifstream copy(path);
    std::stringstream text;
    text << copy.rdbuf();
    // The whole file is compared, so the level prefix, the object's name and the line end each
    // count. In memory the text stays bare and the object sits in the line's own context field.
    EXPECT_EQ(text.str(), "error: Nothing here! (on 'Hall/Door')\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace ragbox::test
