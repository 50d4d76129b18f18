// File menu commands and the source files behind the editor pages.
#include <cstdint>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/stc/stc.h>

#include "HEADER.h"

#include "LayoutHelp.h"
#include "Vorlane_rivu2Main.h"

namespace {
uint32_t NewFileCount = 1;  // numbers the untitled files; only ever grows
}

wxStyledTextCtrl* Vorlane_rivu2Frame::CreateSourcePage()
{
    // No wrapping (long lines scroll sideways); Tab and Enter reach the page.
    wxStyledTextCtrl* page = new wxStyledTextCtrl(FileNotebook, ID_TEXTCTRL1, wxPoint(128, 72), wxSize(504, 448),
                                                  wxWANTS_CHARS | wxCLIP_CHILDREN, "ID_TEXTCTRL1");
    page->SetWrapMode(wxSTC_WRAP_NONE);
    page->SetMarginWidth(1, 0);
    const wxFont font = LayoutFont(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, "Courier New");
    page->SetFont(font);
    page->StyleSetFont(wxSTC_STYLE_DEFAULT, const_cast<wxFont&>(font));
    page->StyleClearAll();
    return page;
}

bool LoadSourceBytes(wxStyledTextCtrl* page, const wxString& path)
{
    std::string bytes;
    {
        wxLogNull quiet;  // the caller decides what a missing file means
        wxFile file;
        if (!file.Open(path))
            return false;
        char buffer[65536];
        ssize_t got;
        while ((got = file.Read(buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<size_t>(got));
        if (got < 0)
            return false;
    }
    // Loading is not an edit: no undo step, no modified mark.
    page->SetText(FromCore(bytes));
    page->EmptyUndoBuffer();
    page->SetSavePoint();
    page->SetInsertionPoint(0);
    return true;
}

void Vorlane_rivu2Frame::BindSourcePage(wxStyledTextCtrl* page)
{
    page->Bind(wxEVT_ERASE_BACKGROUND, &Vorlane_rivu2Frame::OnEditErase, this);
    page->Bind(wxEVT_PAINT, &Vorlane_rivu2Frame::OnEditPaint, this);
    page->Bind(wxEVT_LEFT_UP, &Vorlane_rivu2Frame::OnEditFocus, this);
    page->Bind(wxEVT_CHAR, &Vorlane_rivu2Frame::OnEditChar, this);
    page->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnEditKeyDown, this);
    page->Bind(wxEVT_STC_CHANGE, &Vorlane_rivu2Frame::OnTextCtrl1Text, this);
}

void Vorlane_rivu2Frame::OnMenuFileNew(wxCommandEvent&)
{
    if (CurrentTab == 1)
        Notebook1->SetSelection(0);
    const wxString name =
        NewFileCount == 1 ? wxString("untitled.X68") : wxString::Format("untitled%u.X68", NewFileCount);
    ++NewFileCount;
    OpenFilename.push_back(name);
    OpenFilepath.push_back(wxString());
    wxStyledTextCtrl* page = CreateSourcePage();
    BindSourcePage(page);
    FileNotebook->AddPage(page, name + "*", false);
    page->SetValue(StdFile);
    FileNotebook->SetSelection(FileNotebook->GetPageCount() - 1);
    UpdateTabSpacing();
    Highlight(page);
}

void Vorlane_rivu2Frame::OnMenuFileOpen(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuSave(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuFileSaveAs(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuSaveTemplate(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuFileClose(wxCommandEvent&) {}
