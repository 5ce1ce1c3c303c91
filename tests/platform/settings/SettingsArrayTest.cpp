/*
 * Covers vectors and rotations kept in the settings store as one text value per key, with the
 * components joined by bars. Most tests share a fixture with an in-memory store and write through
 * SettingsArray, then read back the value or the raw text. Reads never report an error: a missing,
 * malformed or differently typed value gives the caller's default. The last test uses a database
 * file, because it needs a second connection to break the table under the store.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SettingsArray.h"
#include "tests/platform/settings/RawDatabase.h"
#include "tests/support/TempDir.h"

namespace ragbox {
namespace {

// Lets floats be compared by representation: == treats 0.0 and -0.0 as equal and a NaN as unequal
// to itself.
std::uint32_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Each test gets its own store, so keys written by one test are absent in the next.
class SettingsArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_.setEcho(false);
        store_ = SettingsStore::open(SettingsStore::kMemoryPath, log_).store;
    }

    // Declared before the store, which was opened with it, so it is destroyed after the store.
    Log log_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_F(SettingsArrayTest, VectorsRoundTripBitForBit) {
    // Picks values that careless text conversion would lose: 1/3 needs enough digits, -0.0 its
    // sign, and FLT_TRUE_MIN is the smallest subnormal float.
    const std::vector<Vector3> values = {{1.0f, 2.0f, 3.0f},
                                         {0.1f, -0.2f, 1.0f / 3.0f},
                                         {-0.0f, FLT_TRUE_MIN, -FLT_MIN},
                                         {FLT_MAX, -FLT_MAX, 1e-7f},
                                         {INFINITY, -INFINITY, 123456.789f}};
    for (const Vector3& value : values) {
        ASSERT_TRUE(SettingsArray::setVector3(*store_, "CubePosition0", value));
        // The same key is written on each pass, so this also shows that a new value replaces the
        // old one.
        const Vector3 back = SettingsArray::getVector3(*store_, "CubePosition0");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bits(back[i]), bits(value[i])) << value[i];
    }
}

TEST_F(SettingsArrayTest, RotationsRoundTripEachComponentInPlace) {
    // The constructor takes w first, while the stored text puts it last, so a mix-up of the two
    // orders would swap components here.
    const Quaternion value(0.9f, 0.1f, -0.2f, 0.3f);  // w, x, y, z: all different
    ASSERT_TRUE(SettingsArray::setQuaternion(*store_, "CubeRotation0", value));
    const Quaternion back = SettingsArray::getQuaternion(*store_, "CubeRotation0");
    EXPECT_EQ(bits(back.w), bits(0.9f));
    EXPECT_EQ(bits(back.x), bits(0.1f));
    EXPECT_EQ(bits(back.y), bits(-0.2f));
    EXPECT_EQ(bits(back.z), bits(0.3f));
}

TEST_F(SettingsArrayTest, StoredFormIsThePublishedText) {
    SettingsArray::setVector3(*store_, "v", Vector3(1.0f, -0.5f, 2.25f));
    SettingsArray::setQuaternion(*store_, "q", kIdentityRotation);
    SettingsArray::setVector3(*store_, "nan", Vector3(NAN, INFINITY, 0.1f));
    EXPECT_EQ(store_->getString("v"), "1|-0.5|2.25");
    // The identity has w = 1 and the rest 0, which fixes the stored order as x, y, z, w.
    EXPECT_EQ(store_->getString("q"), "0|0|0|1");
    // 0.1f is stored in its short form, not as 0.100000001, and still reads back to the same
    // float.
    EXPECT_EQ(store_->getString("nan"), "nan|inf|0.1");
    // A NaN never equals itself, so isnan is the only useful check.
    EXPECT_TRUE(std::isnan(SettingsArray::getVector3(*store_, "nan").x));
}

TEST_F(SettingsArrayTest, MissingKeyGivesTheDefault) {
    EXPECT_EQ(SettingsArray::getVector3(*store_, "absent"), Vector3(0.0f));
    EXPECT_EQ(SettingsArray::getVector3(*store_, "absent", Vector3(4, 5, 6)), Vector3(4, 5, 6));
    const Quaternion identity = SettingsArray::getQuaternion(*store_, "absent");
    EXPECT_EQ(identity, Quaternion(1, 0, 0, 0));
    const Quaternion given(0, 1, 0, 0);
    EXPECT_EQ(SettingsArray::getQuaternion(*store_, "absent", given), given);
}

TEST_F(SettingsArrayTest, MalformedTextReadsAsTheDefault) {
    // Uses numbers that no entry below contains, so a partly parsed vector cannot pass for the
    // default.
    const Vector3 fallback(7, 8, 9);
    // The whole text must be exactly three plain numbers. Spaces, a leading plus, hex and trailing
    // characters are refused, and so is 1e39, which is above the largest float of about 3.4e38.
    // The last entry passes its length, 6, because a plain literal would end at the null byte.
    const std::vector<std::string> badVectors = {"",
                                                 "1|2",
                                                 "1|2|3|4",
                                                 "1,2,3",
                                                 " 1|2|3",
                                                 "1|2|3 ",
                                                 "+1|2|3",
                                                 "a|b|c",
                                                 "1||3",
                                                 "1|2|3|",
                                                 "|1|2|3",
                                                 "1e39|0|0",
                                                 "0x1p3|0|0",
                                                 "1|2|3\n",
                                                 "1.5.2|0|0",
                                                 "1 |2|3",
                                                 std::string("1|2|3\0", 6)};
    for (const std::string& text : badVectors) {
        store_->setString("v", text);
        EXPECT_EQ(SettingsArray::getVector3(*store_, "v", fallback), fallback)
            << '"' << text << '"';
    }
    const Quaternion identity = kIdentityRotation;
    for (const std::string text : {"1|2|3", "1|2|3|4|5", "0|0|0|one"}) {
        store_->setString("q", text);
        EXPECT_EQ(SettingsArray::getQuaternion(*store_, "q"), identity) << text;
    }
}

// The keys exist here but hold a float and an int, and neither is converted to text for the read.
TEST_F(SettingsArrayTest, ValueStoredAsAnotherTypeReadsAsTheDefault) {
    store_->setFloat("v", 1.0f);
    store_->setInt("q", 1);
    EXPECT_EQ(SettingsArray::getVector3(*store_, "v", Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(SettingsArray::getQuaternion(*store_, "q"), kIdentityRotation);
}

// Uses plain TEST with a suite name of its own, since GoogleTest does not allow TEST and TEST_F in
// one suite.
TEST(SettingsArray, ReportsAWriteTheStoreCouldNotMake) {
    test::TempDir dir;
    Log log;
    log.setEcho(false);
    const std::string path = dir.file("settings.db");
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_TRUE(SettingsArray::setVector3(*opened.store, "CubePosition0", Vector3(1, 2, 3)));
    // Waits until the first value is written, so that dropping the table cannot disturb this
    // write.
    ASSERT_TRUE(opened.store->flush());
    test::RawDatabase other(path);
    other.run("DROP TABLE settings");

    // The array helpers never wait for the writer: the failure shows from the next write on.
    SettingsArray::setVector3(*opened.store, "CubePosition0", Vector3(4, 5, 6));
    // Makes the writer meet the missing table now, so the next call already knows of the failure.
    // Without it the result below would depend on timing.
    opened.store->flush();
    EXPECT_FALSE(SettingsArray::setQuaternion(*opened.store, "CubeRotation0", kIdentityRotation));
}

}  // namespace
}  // namespace ragbox
