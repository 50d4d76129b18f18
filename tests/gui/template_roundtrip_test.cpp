// Save As Template, a restart, and Save As Template again from the new page
// left as it came: the template file keeps its bytes round after round.
#include <wx/stc/stc.h>

#include "OwnFolder.h"

namespace {

int AnswerYes(const wxString&, const wxString&, long, wxWindow*)
{
    return wxYES;
}

class TemplateRoundTrip : public OwnFolderTest {
protected:
    void SetUp() override
    {
        previousHook = SetMessageBoxHook(AnswerYes);
        OwnFolderTest::SetUp();
    }
    void TearDown() override
    {
        OwnFolderTest::TearDown();
        SetMessageBoxHook(previousHook);
    }
    wxStyledTextCtrl* Current() const
    {
        return dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(frame->FileNotebook->GetSelection()));
    }
    // File > Save As Template, as the menu sends it, the question answered Yes.
    void SaveAsTemplate()
    {
        wxCommandEvent save(wxEVT_MENU, Frame::idMenuFileSaveAsTemplate);
        frame->ProcessWindowEvent(save);
    }
    MessageBoxHook previousHook = nullptr;
};

}  // namespace

TEST_F(TemplateRoundTrip, ThreeRoundsKeepTheBytes)
{
    for (const std::string& text : {std::string("A\nB\n"), std::string("A\nB"), std::string("\tEND\r\n\r\n")}) {
        Current()->SetText(FromCore(text));
        SaveAsTemplate();
        ASSERT_EQ(Read("template.NEW"), text);
        for (int round = 0; round < 3; ++round) {
            Restart();
            ASSERT_NE(Current(), nullptr);
            EXPECT_EQ(ToCore(Current()->GetText()), text) << "the start-up page, round " << round;
            SaveAsTemplate();
            EXPECT_EQ(Read("template.NEW"), text) << "round " << round;
        }
        // File > New in the same run gives the same text.
        wxCommandEvent made(wxEVT_MENU, Frame::idMenuFileNew);
        frame->ProcessWindowEvent(made);
        EXPECT_EQ(ToCore(Current()->GetText()), text);
    }
}
