// Small Listing on the simulator page: a listing loaded while it is checked is
// shown small; unchecked, the full listing comes back from the file, and a
// reload shows it full.
#include "EditRules.h"
#include "SimulatorTest.h"

using SmallListingSimTest = SimulatorTest;

TEST_F(SmallListingSimTest, LoadedListingFollowsTheCheckItem)
{
    Program("    ORG $1000\n"
            "START MOVE.B #1,D0\n"
            "    ADD.B #2,D0\n"
            "    MOVE.B #9,D0\n"
            "    TRAP #15\n"
            "    END START\n");
    std::vector<std::string> small = listing;
    ShortenListing(small);
    ASSERT_NE(small, listing);
    auto items = [&] {
        std::vector<std::string> got;
        for (unsigned int i = 0; i < frame->ListBox1->GetCount(); ++i)
            got.push_back(ToCore(frame->ListBox1->GetString(i)));
        return got;
    };

    frame->MenuItem20->Check(true);
    EnterSimulator();
    ASSERT_TRUE(FramePeer::SimInit(*frame));
    EXPECT_EQ(items(), small);

    frame->MenuItem20->Check(false);
    Tool(Frame::idMenuOptionsSL);
    EXPECT_EQ(items(), listing);
    Tool(Frame::idToolbarReload);
    EXPECT_EQ(items(), listing);

    frame->MenuItem20->Check(true);
    Tool(Frame::idToolbarReload);
    EXPECT_EQ(items(), small);
}
