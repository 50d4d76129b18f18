// Saves pictures of both pages of the main window for a person to look at
// (build/gui-screenshot.png, build/gui-screenshot-sim.png); nothing compares them.

#include "GuiTest.h"
#include "Screenshot.h"

using ScreenshotTest = FrameTest;

TEST_F(ScreenshotTest, SavesBothPages)
{
    frame->SetSize(1024, 768);
    frame->Show();
    frame->Raise();
    PumpEvents(400);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-screenshot.png"));
    frame->Notebook1->SetSelection(1);
    PumpEvents(400);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-screenshot-sim.png"));
}
