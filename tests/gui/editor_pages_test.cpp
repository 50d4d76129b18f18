// Page painting held back while a page is restyled, and Save As Template.
#include "EditorTest.h"

namespace fs = std::filesystem;

using PagesTest = EditorTest;

TEST_F(PagesTest, APageNeitherErasesNorPaintsWhilePaintingIsHeldBack)
{
    ShowFrame();
    wxStyledTextCtrl* page = Current();
    for (bool allowed : {false, true}) {
        FramePeer::CanPaintEditor(*frame) = allowed;
        wxEraseEvent erase(page->GetId(), nullptr);
        erase.SetEventObject(page);
        erase.Skip(false);
        frame->OnEditErase(erase);
        EXPECT_EQ(erase.GetSkipped(), allowed) << "painting allowed: " << allowed;
    }
    // Paints that reach the page's own drawing, counted after the frame's handler.
    int paints = 0;
    page->Unbind(wxEVT_PAINT, &Frame::OnEditPaint, frame);
    page->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    page->Bind(wxEVT_PAINT, &Frame::OnEditPaint, frame);
    PumpEvents(100);
    // Held back across turns of the event loop, then drawn once allowed.
    FramePeer::CanPaintEditor(*frame) = false;
    paints = 0;
    page->Refresh();
    PumpEvents(200);
    EXPECT_EQ(paints, 0) << "painted while held back";
    FramePeer::CanPaintEditor(*frame) = true;
    PumpEvents(200);
    EXPECT_GE(paints, 1) << "the page stayed undrawn";
}

TEST_F(PagesTest, SaveAsTemplateAsksThenGivesNewPagesThePageText)
{
    ShowFrame();
    FramePeer::AppPath(*frame) = folder.string() + "/";
    Current()->SetText("* my template\n\tEND\n");
    editor::answers.push_back(wxNO);
    Command(Frame::idMenuFileSaveAsTemplate);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].caption, "Confirm:");
    EXPECT_FALSE(fs::exists(folder / "template.NEW"));

    editor::answers.push_back(wxYES);
    Command(Frame::idMenuFileSaveAsTemplate);
    EXPECT_EQ(editor::ReadBytes(folder / "template.NEW"), "* my template\n\tEND\n");
    Command(Frame::idMenuFileNew);
    EXPECT_EQ(Current()->GetText(), "* my template\n\tEND\n");
    EXPECT_EQ(editor::boxes.size(), 2u);
}

// The template keeps every byte of the page it was saved from, a NUL too.
TEST_F(PagesTest, SaveAsTemplateKeepsANulByte)
{
    ShowFrame();
    FramePeer::AppPath(*frame) = folder.string() + "/";
    const std::string text("* hi\n\tNOP\0tail\n\tEND\t$1000\n", 26);
    Current()->ClearAll();
    Current()->AddTextRaw(text.data(), static_cast<int>(text.size()));
    editor::answers.push_back(wxYES);
    Command(Frame::idMenuFileSaveAsTemplate);
    EXPECT_EQ(editor::ReadBytes(folder / "template.NEW"), text);
    Command(Frame::idMenuFileNew);
    EXPECT_EQ(std::string(Current()->GetTextRaw().data(), static_cast<size_t>(Current()->GetTextLength())), text);
}
