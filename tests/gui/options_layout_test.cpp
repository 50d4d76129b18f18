// The options pane as GTK draws it: on each of its three pages every control
// whole, none over another, every label's text inside its control, captions
// readable on the page's background, and the colour buttons' "S" mark only on
// the button of the chosen element's colour. Saves build/options-general.png,
// options-syntax.png and options-assembler.png for a person to look at.
#include <cmath>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "OwnFolder.h"
#include "Screenshot.h"
#include "XServer.h"

namespace {

class OptionsLayout : public OwnFolderTest {
protected:
    void ShowPane(int page)
    {
        if (!frame->IsShown()) {
            frame->SetSize(0, 0, 1024, 768);
            frame->Show();
            frame->Raise();
            frame->Menu5->Check(Frame::idMenuOptionsAsmOp, true);
            wxCommandEvent menu(wxEVT_MENU, Frame::idMenuOptionsAsmOp);
            frame->ProcessWindowEvent(menu);
        }
        frame->Notebook5->SetSelection(static_cast<size_t>(page));
        PumpEvents(400);
    }
};

const char* const PICTURES[] = {"options-general.png", "options-syntax.png", "options-assembler.png"};

// Relative luminance of a colour, as contrast is measured for text.
double Luminance(int r, int g, int b)
{
    auto lin = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double Contrast(uint32_t a, uint32_t b)
{
    const double la = Luminance((a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF);
    const double lb = Luminance((b >> 16) & 0xFF, (b >> 8) & 0xFF, b & 0xFF);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The label of a control, for the ones that show one.
wxString LabelOf(wxWindow* w)
{
    if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w) ||
        dynamic_cast<wxStaticBox*>(w))
        return w->GetLabel();
    return wxString();
}

// The windows of a page: its children, and theirs below a panel.
void Descendants(wxWindow* parent, std::vector<wxWindow*>& out)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (!child->IsShown())
            continue;
        out.push_back(child);
        if (dynamic_cast<wxPanel*>(child))
            Descendants(child, out);
    }
}

wxRect OnScreen(wxWindow* w)
{
    return w->GetScreenRect();
}

}  // namespace

TEST_F(OptionsLayout, EveryControlWholeAndApartWithItsTextInside)
{
    for (int page = 0; page < 3; ++page) {
        ShowPane(page);
        SaveWindowPicture(frame->Panel12, wxString(VORLANE_BUILD_DIR "/") + PICTURES[page]);
        wxWindow* pageWindow = frame->Notebook5->GetPage(static_cast<size_t>(page));
        const wxRect pageRect(pageWindow->GetScreenPosition(), pageWindow->GetClientSize());
        std::vector<wxWindow*> all;
        Descendants(pageWindow, all);
        for (wxWindow* w : all) {
            SCOPED_TRACE(w->GetName().ToStdString() + " " + LabelOf(w).ToStdString());
            const wxRect r = OnScreen(w);
            EXPECT_TRUE(pageRect.Contains(r)) << "cut off by the page's edge: " << r.x - pageRect.x << ","
                                              << r.y - pageRect.y << " " << r.width << "x" << r.height;
            const wxString label = LabelOf(w);
            if (!label.empty()) {
                const wxSize best = w->GetBestSize();
                EXPECT_LE(best.x, r.width) << "the text runs out of its control";
                EXPECT_LE(best.y, r.height);
            }
        }
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                wxWindow* a = all[i];
                wxWindow* b = all[j];
                if (a->GetParent() != b->GetParent())
                    continue;  // a panel's own children are checked among themselves
                const wxRect ra = OnScreen(a), rb = OnScreen(b);
                if (!ra.Intersects(rb))
                    continue;
                // A box holds the controls that lie wholly inside it.
                const bool held = (dynamic_cast<wxStaticBox*>(a) && ra.Contains(rb)) ||
                                  (dynamic_cast<wxStaticBox*>(b) && rb.Contains(ra));
                EXPECT_TRUE(held) << a->GetName() << " \"" << LabelOf(a) << "\" overlaps " << b->GetName()
                                  << " \"" << LabelOf(b) << "\"";
            }
    }
}

TEST_F(OptionsLayout, CaptionsStandOutFromTheBackground)
{
    for (int page = 0; page < 3; ++page) {
        ShowPane(page);
        wxWindow* pageWindow = frame->Notebook5->GetPage(static_cast<size_t>(page));
        std::vector<wxWindow*> all;
        Descendants(pageWindow, all);
        for (wxWindow* w : all) {
            if (!dynamic_cast<wxStaticBox*>(w) && !dynamic_cast<wxStaticText*>(w))
                continue;
            SCOPED_TRACE(w->GetName().ToStdString() + " " + w->GetLabel().ToStdString());
            // The caption's text is in the control's top line.
            const wxRect r = OnScreen(w);
            const wxSize text = w->GetTextExtent(w->GetLabel());
            const std::vector<uint32_t> pixels = GrabScreen(r.x, r.y, r.width, std::min(r.height, text.y + 2));
            ASSERT_FALSE(pixels.empty());
            const wxColour back = pageWindow->GetBackgroundColour();
            const uint32_t background = static_cast<uint32_t>(back.Red()) << 16 | back.Green() << 8 | back.Blue();
            double most = 1.0;
            for (uint32_t p : pixels)
                most = std::max(most, Contrast(p, background));
            EXPECT_GE(most, 7.0) << "the caption's text is faint on its background";
        }
    }
}

TEST_F(OptionsLayout, TheMarkShowsOnTheChosenColourOnly)
{
    ShowPane(1);
    wxButton* const palette[] = {
        frame->ButtonColorBlack,   frame->ButtonColorMaroon,   frame->ButtonColorGreen,   frame->ButtonColorOlive,
        frame->ButtonColorDrkBlue, frame->ButtonColorPurple,   frame->ButtonColorTeal,    frame->ButtonColorDrkGray,
        frame->ButtonColorMedGray, frame->ButtonColorRed,      frame->ButtonColorLtGreen, frame->ButtonColorYellow,
        frame->ButtonColorBlue,    frame->ButtonColorLtPurple, frame->ButtonColorLtTeal,  frame->ButtonColorLtGray,
    };
    // Pixels of a button's middle, where its mark would be, that are not its colour.
    auto markPixels = [](wxButton* b) {
        const wxRect r = b->GetScreenRect();
        const wxColour c = b->GetBackgroundColour();
        int differ = 0;
        for (uint32_t p : GrabScreen(r.x + 8, r.y + 8, r.width - 16, r.height - 16)) {
            const int d = std::abs(static_cast<int>((p >> 16) & 0xFF) - c.Red()) +
                          std::abs(static_cast<int>((p >> 8) & 0xFF) - c.Green()) +
                          std::abs(static_cast<int>(p & 0xFF) - c.Blue());
            if (d > 48)
                ++differ;
        }
        return differ;
    };
    // No element chosen yet, then the comment (blue), the opcode (black), the label (purple).
    const struct {
        int element;
        int marked;  // the palette's index of the element's colour; -1 none
    } steps[] = {{-1, -1}, {0, 12}, {4, 0}, {2, 5}};
    for (const auto& step : steps) {
        if (step.element >= 0) {
            frame->SynElements->SetSelection(step.element);
            wxCommandEvent ev(wxEVT_LISTBOX, Frame::ID_LISTBOX4);
            frame->OnSynElementsSelect(ev);
        }
        PumpEvents(300);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(palette[i]->GetName().ToStdString() + " with element " + std::to_string(step.element));
            if (i == step.marked)
                EXPECT_GE(markPixels(palette[i]), 10) << "the chosen colour shows no mark";
            else
                EXPECT_EQ(markPixels(palette[i]), 0) << "a mark shows on a colour not chosen";
        }
    }
    SaveWindowPicture(frame->Panel15, VORLANE_BUILD_DIR "/options-syntax-marked.png");
}
