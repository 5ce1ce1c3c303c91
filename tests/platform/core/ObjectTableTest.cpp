#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/ObjectTable.h"

namespace ragbox::test {
namespace {

// A plain Object: its id is taken from the table when made and given back when destroyed.
class Plain : public Object {};

// Removing an id that is not live must be refused in every build, and refused before the
// table changes: a slot freed twice would later be handed to two objects at once.
TEST(ObjectTableTest, RemovingAnIdThatIsNotLiveIsRefusedAndLeavesTheTableAsItWas) {
    ObjectTable& table = ObjectTable::instance();
    ObjectId stale;
    {
        Plain gone;
        stale = gone.id();
    }
    Plain live;
    const ObjectId outOfRange{static_cast<uint32_t>(1u << 30), 1};
    const ObjectId nextGeneration{live.id().index, live.id().generation + 1};
    struct Case {
        const char* what;
        ObjectId id;
    };
    for (const Case& c :
         {Case{"null", ObjectId{}}, Case{"stale", stale}, Case{"never handed out", outOfRange},
          Case{"a later generation of a live slot", nextGeneration}}) {
        SCOPED_TRACE(c.what);
        const size_t liveBefore = table.liveCount();
        try {
            table.remove(c.id);
            ADD_FAILURE() << "remove accepted an id that is not live";
        } catch (const std::invalid_argument& error) {
            const std::string expected = "id " + std::to_string(c.id.index) + "/" +
                                         std::to_string(c.id.generation) + " is not a live object";
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
        EXPECT_EQ(table.liveCount(), liveBefore);
        EXPECT_EQ(table.lookup(live.id()), &live);
    }
    // The refused removals freed nothing: new objects never get the live object's slot.
    Plain first;
    Plain second;
    EXPECT_NE(first.id().index, live.id().index);
    EXPECT_NE(second.id().index, live.id().index);
    EXPECT_NE(first.id().index, second.id().index);
    EXPECT_EQ(table.lookup(live.id()), &live);
}

}  // namespace
}  // namespace ragbox::test
