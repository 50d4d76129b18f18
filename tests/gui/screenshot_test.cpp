// Saves pictures of both pages of the main window for a person to look at
// (build/gui-screenshot.png, build/gui-screenshot-sim.png); nothing compares them.
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include "GuiTest.h"

namespace {

bool SaveWindow(wxWindow* w, const wxString& path)
{
    const wxRect r = w->GetScreenRect();
    wxBitmap shot(r.width, r.height, 24);
    wxMemoryDC mem(shot);
    wxScreenDC screen;
    mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    mem.SelectObject(wxNullBitmap);
    return shot.SaveFile(path, wxBITMAP_TYPE_PNG);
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
    frame->Notebook1->ChangeSelection(1);
    PumpEvents(300);
    EXPECT_TRUE(SaveWindow(frame, VORLANE_BUILD_DIR "/gui-screenshot-sim.png"));
}
