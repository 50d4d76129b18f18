// The Assemble command's tests: the editor frame shown with the assembler
// options set as a user commonly has them, sources opened from the test's folder.
#ifndef TESTS_GUI_ASSEMBLETEST_H
#define TESTS_GUI_ASSEMBLETEST_H

#include "EditorTest.h"

class AssembleTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ShowFrame();
        for (wxCheckBox* box : {frame->AsmGenListFile, frame->AsmGenSRec, frame->AsmShowWarn, frame->AsmAutoSave})
            box->SetValue(true);
        for (wxCheckBox* box : {frame->AsmConstExp, frame->AsmBitInst, frame->AsmCrossRef, frame->AsmMacExp,
                                frame->AsmStructExp})
            box->SetValue(false);
    }
    // A file of this test's folder opened on a new page (index 1).
    void OpenSource(const std::string& name, const std::string& bytes)
    {
        editor::WriteBytes(folder / name, bytes);
        Open(folder / name);
        ASSERT_EQ(Pages(), 2u);
    }
    std::vector<wxString> Messages() const
    {
        std::vector<wxString> items;
        for (unsigned i = 0; i < frame->ListBox2->GetCount(); ++i)
            items.push_back(frame->ListBox2->GetString(i));
        return items;
    }
    // The first message item double-clicked with the real mouse.
    void DoubleClickFirstMessage()
    {
        wxUIActionSimulator sim;
        sim.MouseMove(frame->ListBox2->ClientToScreen(wxPoint(40, 8)));
        PumpEvents(50);
        sim.MouseDblClick();
        PumpEvents(200);
    }
};

#endif
