// Saves pictures of both pages of the main window for a person to look at
// (build/gui-screenshot.png, build/gui-screenshot-sim.png); nothing compares them.

#include <wx/image.h>

#include "GuiTest.h"
#include "XServer.h"

namespace {

// The frame's part of the screen as the X server shows it now.
bool SaveWindow(wxWindow* w, const wxString& path)
{
    const wxRect r = w->GetScreenRect();
    const std::vector<uint32_t> pixels = GrabScreen(r.x, r.y, r.width, r.height);
    if (pixels.size() != static_cast<size_t>(r.width) * r.height)
        return false;
    wxImage image(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * r.width + x];
            image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

}  // namespace

using ScreenshotTest = FrameTest;

TEST_F(ScreenshotTest, SavesBothPages)
{
    frame->SetSize(1024, 768);
    frame->Show();
    frame->Raise();
    PumpEvents(400);
    EXPECT_TRUE(SaveWindow(frame, VORLANE_BUILD_DIR "/gui-screenshot.png"));
    frame->Notebook1->SetSelection(1);
    PumpEvents(400);
    EXPECT_TRUE(SaveWindow(frame, VORLANE_BUILD_DIR "/gui-screenshot-sim.png"));
}
