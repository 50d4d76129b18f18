// The stack pane: long words around the active stack pointer, display only.
#include "Vorlane_rivu2Main.h"

#include <algorithm>

#include "StackView.h"
#include "main.h"

void Vorlane_rivu2Frame::RefreshStack(int NumListings)
{
    const uint32_t sp = A[a_reg(7)];
    const stackview::Lines lines = stackview::StackLines(memory, sp, std::max(NumListings, 0));
    const wxColour red(255, 0, 0);
    TextCtrl2->SetDefaultStyle(wxTextAttr(*wxBLACK));
    TextCtrl2->Clear();
    // Consecutive lines of one colour go in as one piece.
    std::string run;
    bool runRed = false;
    auto flush = [&] {
        if (run.empty())
            return;
        TextCtrl2->SetDefaultStyle(wxTextAttr(runRed ? red : *wxBLACK));
        TextCtrl2->AppendText(wxString::FromAscii(run.c_str()));
        run.clear();
    };
    for (const stackview::Line& line : lines.lines) {
        if (line.outside != runRed)
            flush();
        runRed = line.outside;
        run += line.text;
    }
    flush();
    TextCtrl2->SetDefaultStyle(wxTextAttr(*wxBLACK));
    // Appending leaves the view at the end: the first lines are the ones to see.
    TextCtrl2->SetInsertionPoint(0);
    TextCtrl2->ShowPosition(0);
    if (lines.highlight >= 0)
        TextCtrl2->SetStyle(lines.highlight, lines.highlight + 2,
                            wxTextAttr(wxNullColour, wxColour(255, 255, 153)));
}

void Vorlane_rivu2Frame::OnP7Size(wxSizeEvent&)
{
    if (CurrentTab != 1)
        return;
    const int h = Panel7->GetClientSize().y;
    // A small pane gives no negative sizes.
    TextCtrl2->SetClientSize(TextCtrl2->GetClientSize().x, std::max(0, h - 30));
    ScrollBar2->SetClientSize(ScrollBar2->GetClientSize().x, std::max(0, h - 26));
    RefreshStack(h / std::max(1, TextCtrl23->GetCharHeight()));
}

// A click places no caret, starts no selection and takes no focus.
void Vorlane_rivu2Frame::OnTextCtrl2Focus(wxMouseEvent&) {}
