// File menu commands and the source files behind the editor pages.
#include <cstdint>

#include <wx/filename.h>
#include <wx/stc/stc.h>

#include "HEADER.h"

#include "LayoutHelp.h"
#include "LoadProgress.h"
#include "PageLayout.h"
#include "SourceFiles.h"
#include "Vorlane_rivu2Main.h"

namespace {

uint32_t NewFileCount = 1;  // numbers the untitled files; only ever grows
FileDialogHook fileDialogHook = nullptr;  // answers the file dialogs while set (tests)

std::string FileSystemName(const wxString& path)
{
    return std::string(path.fn_str());
}

// A name the file system gave; one that is not in its encoding is shown byte by byte.
wxString FromFileSystem(const std::string& name)
{
    const wxString converted(name.c_str(), *wxConvFileName);
    return converted.empty() ? FromCore(name) : converted;
}

}  // namespace

bool PutSourceBytes(wxStyledTextCtrl* page, const std::string& bytes)
{
    // Loading is not an edit (no undo step, no modified mark). The text goes
    // in with its length (a NUL would end a C string), as bytes and with no
    // change notice (which would copy the whole text into a wide string): a
    // large file costs little more than its own size.
    const size_t mark = ByteOrderMarkLength(bytes);
    const std::string text = PageTextOfBytes(bytes.data() + mark, bytes.size() - mark);
    const int mask = page->GetModEventMask();
    page->SetModEventMask(0);
    page->SetUndoCollection(false);
    page->ClearAll();
    page->AddTextRaw(text.data(), static_cast<int>(text.size()));
    page->SetUndoCollection(true);
    page->SetModEventMask(mask);
    // The caret at the start with nothing selected (adding left it at the end,
    // and a whole-file selection is copied by GTK as the primary selection).
    page->SetEmptySelection(0);
    // Typed line ends follow the file's own.
    SetPageLineEnd(page, bytes);
    page->EmptyUndoBuffer();
    page->SetSavePoint();
    page->SetInsertionPoint(0);
    return mark > 0;
}

namespace {

// The page's text as a source file's bytes, NULs included (the plain text
// would end at one); `foreign` counts the characters a byte cannot hold.
std::string PageBytes(wxStyledTextCtrl* page, size_t& foreign)
{
    const wxCharBuffer text = page->GetTextRaw();
    return BytesOfPageText(text.data(), static_cast<size_t>(page->GetTextLength()), foreign);
}

}  // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook)
{
    FileDialogHook previous = fileDialogHook;
    fileDialogHook = hook;
    return previous;
}

int ShowFileDialog(wxFileDialog& dialog, wxString& path)
{
    if (fileDialogHook)
        return fileDialogHook(dialog, path);
    const int answer = dialog.ShowModal();
    if (answer == wxID_OK)
        path = dialog.GetPath();
    return answer;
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
    ApplyChosenFont(page);
    return page;
}

bool LoadSourceBytes(wxStyledTextCtrl* page, const wxString& path)
{
    std::string bytes;
    if (ReadFileBytes(FileSystemName(path), bytes) != ReadResult::Read)
        return false;
    PutSourceBytes(page, bytes);
    return true;
}

void Vorlane_rivu2Frame::BindSourcePage(wxStyledTextCtrl* page)
{
    page->Bind(wxEVT_ERASE_BACKGROUND, &Vorlane_rivu2Frame::OnEditErase, this);
    page->Bind(wxEVT_PAINT, &Vorlane_rivu2Frame::OnEditPaint, this);
    page->Bind(wxEVT_LEFT_UP, &Vorlane_rivu2Frame::OnEditFocus, this);
    page->Bind(wxEVT_CHAR, &Vorlane_rivu2Frame::OnEditChar, this);
    page->Bind(wxEVT_STC_CHANGE, &Vorlane_rivu2Frame::OnTextCtrl1Text, this);
    // The page would otherwise swallow the menus' accelerators, and Tab and Enter.
    page->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnEditKeyDown, this);
}

void Vorlane_rivu2Frame::SyncPageLists()
{
    const size_t count = FileNotebook->GetPageCount();
    if (OpenPages.size() != count || OpenFilepath.size() != count || OpenFilename.size() != count ||
        OpenFileStates.size() != count)
        return;
    std::vector<wxWindow*> pages(count);
    std::vector<wxString> paths(count), names(count);
    std::vector<SourceFileState> states(count);
    for (size_t i = 0; i < count; ++i) {
        wxWindow* page = FileNotebook->GetPage(i);
        size_t j = 0;
        while (j < count && OpenPages[j] != page)
            ++j;
        if (j == count)
            return;
        pages[i] = page;
        paths[i] = OpenFilepath[j];
        names[i] = OpenFilename[j];
        states[i] = OpenFileStates[j];
    }
    OpenPages.swap(pages);
    OpenFilepath.swap(paths);
    OpenFilename.swap(names);
    OpenFileStates.swap(states);
}

void Vorlane_rivu2Frame::OnFileNotebookDragDone(wxAuiNotebookEvent& event)
{
    // The notebook puts the page in its new place once the drag is over.
    event.Skip();
    CallAfter(&Vorlane_rivu2Frame::SyncPageLists);
}

wxStyledTextCtrl* Vorlane_rivu2Frame::CurrentSourcePage()
{
    SyncPageLists();
    const int index = FileNotebook->GetSelection();
    wxStyledTextCtrl* page =
        index >= 0 && static_cast<size_t>(index) < OpenFilepath.size()
            ? dynamic_cast<wxStyledTextCtrl*>(FileNotebook->GetPage(index))
            : nullptr;
    if (!page)
        ShowMessageBox(_("Dynamic Cast Failure in OnSave()"), _("Error"), wxOK | wxCENTRE, this);
    return page;
}

void Vorlane_rivu2Frame::RemovePageEntries(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= OpenFilepath.size())
        return;
    OpenFilename.erase(OpenFilename.begin() + index);
    OpenFilepath.erase(OpenFilepath.begin() + index);
    if (static_cast<size_t>(index) < OpenPages.size())
        OpenPages.erase(OpenPages.begin() + index);
    if (static_cast<size_t>(index) < OpenFileStates.size())
        OpenFileStates.erase(OpenFileStates.begin() + index);
}

bool Vorlane_rivu2Frame::WritePage(int index, const wxString& path)
{
    wxStyledTextCtrl* page = dynamic_cast<wxStyledTextCtrl*>(FileNotebook->GetPage(index));
    if (!page)
        return false;
    SourceFileState* state =
        static_cast<size_t>(index) < OpenFileStates.size() ? &OpenFileStates[index] : nullptr;
    // A source file holds one byte per character: others would silently become "?".
    size_t foreign = 0;
    std::string bytes = state && state->byteOrderMark ? UTF8_BYTE_ORDER_MARK : "";
    bytes += PageBytes(page, foreign);
    if (foreign > 0) {
        const int answer = ShowMessageBox(
            wxString::Format(_("This text holds %zu character(s) that a source file cannot keep; they would "
                               "be saved as \"?\".\nSave anyway?"),
                             foreign),
            _("Confirm:"), wxYES_NO | wxICON_WARNING | wxCENTRE, this);
        if (answer != wxYES)
            return false;
    }
    const std::string name = FileSystemName(path);
    // Another program may have changed the page's own file since the page
    // read or wrote it; one that is gone has nothing to lose.
    if (state && static_cast<size_t>(index) < OpenFilepath.size() && path == OpenFilepath[index]) {
        const FileStamp now = StampOfFile(name);
        if (now.exists && now != state->stamp) {
            const int answer = ShowMessageBox(
                wxString::Format(_("%s has been changed on disk since it was opened or saved.\n"
                                   "Replace it with the text of this page?"),
                                 path),
                _("Confirm:"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING | wxCENTRE, this);
            if (answer != wxYES)
                return false;
        }
    }
    std::string error, note, folder;
    if (!WriteFileBytes(name, bytes, error, &note, &folder)) {
        ShowMessageBox(SaveFailureText(path, FromCore(error), FromFileSystem(folder)), _("Error"),
                       wxOK | wxICON_ERROR | wxCENTRE, this);
        return false;
    }
    if (!note.empty())
        ShowMessageBox(wxString::Format(_("The file was saved, but %s:\n%s"), FromCore(note), path), _("Warning"),
                       wxOK | wxICON_WARNING | wxCENTRE, this);
    if (state)
        state->stamp = StampOfFile(name);
    page->SetSavePoint();
    return true;
}

bool Vorlane_rivu2Frame::ConfirmClosePage(int index)
{
    wxStyledTextCtrl* page = dynamic_cast<wxStyledTextCtrl*>(FileNotebook->GetPage(index));
    if (!page || !page->IsModified())
        return true;
    const wxString name = static_cast<size_t>(index) < OpenFilename.size() ? OpenFilename[index] : wxString();
    const int answer = ShowMessageBox(
        wxString::Format(_("%s has unsaved changes.\nSave them before closing?"), name), _("Confirm:"),
        wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE, this);
    if (answer == wxNO)
        return true;
    if (answer != wxYES)
        return false;
    // Save works on the current page; a cancelled Save As keeps the page.
    FileNotebook->SetSelection(index);
    wxCommandEvent save(wxEVT_MENU, idMenuFileSave);
    OnMenuSave(save);
    return !page->IsModified();
}

bool Vorlane_rivu2Frame::ConfirmCloseAllPages()
{
    SyncPageLists();
    for (size_t i = 0; i < FileNotebook->GetPageCount(); ++i)
        if (!ConfirmClosePage(static_cast<int>(i)))
            return false;
    return true;
}

void Vorlane_rivu2Frame::OnMenuFileNew(wxCommandEvent&)
{
    if (CurrentTab == 1)
        Notebook1->SetSelection(0);
    const wxString name = UntitledName(NewFileCount);
    ++NewFileCount;
    OpenFilename.push_back(name);
    OpenFilepath.push_back(wxString());
    OpenFileStates.push_back(SourceFileState());
    wxStyledTextCtrl* page = CreateSourcePage();
    // The template goes in before the bindings, so setting it marks no page.
    OpenFileStates.back().byteOrderMark = PutSourceBytes(page, ToCore(StdFile));
    BindSourcePage(page);
    OpenPages.push_back(page);
    FileNotebook->AddPage(page, name + "*", false);
    FileNotebook->SetSelection(FileNotebook->GetPageCount() - 1);
    UpdateTabSpacing();
    Highlight(page);
}

void Vorlane_rivu2Frame::OnMenuFileOpen(wxCommandEvent&)
{
    SyncPageLists();
    const int current = FileNotebook->GetSelection();
    if (current >= 0 && static_cast<size_t>(current) < OpenFilepath.size())
        OpenDialog->SetPath(OpenFilepath[current]);
    wxString path;
    if (ShowFileDialog(*OpenDialog, path) != wxID_OK || path.empty())
        return;
    // A file that exists but cannot be read gets no page: saving that page
    // would blank the file. A name that does not exist yet gives an empty page.
    // The stamp is taken first: a change while reading is then asked about at Save.
    SourceFileState state;
    state.stamp = StampOfFile(FileSystemName(path));
    std::string bytes;
    if (ReadFileBytes(FileSystemName(path), bytes) == ReadResult::Unreadable) {
        ShowMessageBox(wxString::Format(_("The file could not be read:\n%s"), path), _("Error"),
                       wxOK | wxICON_ERROR | wxCENTRE, this);
        return;
    }
    const wxString name = FileNameOf(path);
    const LoadProgress progress(StatusBar1, name, bytes.size());
    OpenFilepath.push_back(path);
    OpenFilename.push_back(name);
    OpenFileStates.push_back(state);
    SetTitle(AppTitle);
    wxStyledTextCtrl* page = CreateSourcePage();
    OpenPages.push_back(page);
    FileNotebook->AddPage(page, name, false);
    OpenFileStates.back().byteOrderMark = PutSourceBytes(page, bytes);
    BindSourcePage(page);
    const size_t index = FileNotebook->GetPageCount() - 1;
    FileNotebook->SetSelection(index);
    if (CurrentTab == 1)
        Notebook1->SetSelection(0);
    UpdateTabSpacing();
    Highlight(page);
    // Read but not yet assembled: the simulator must not load an older program.
    FileNotebook->SetPageText(index, name + "^");
}

void Vorlane_rivu2Frame::OnMenuSave(wxCommandEvent& event)
{
    if (!CurrentSourcePage())
        return;
    const int index = FileNotebook->GetSelection();
    if (OpenFilepath[index].empty()) {
        OnMenuFileSaveAs(event);
        return;
    }
    if (!WritePage(index, OpenFilepath[index]))
        return;
    FileNotebook->SetPageText(index, TitleAfterSave(FileNotebook->GetPageText(index)));
}

void Vorlane_rivu2Frame::OnMenuFileSaveAs(wxCommandEvent&)
{
    if (!CurrentSourcePage())
        return;
    const int index = FileNotebook->GetSelection();
    if (!OpenFilepath[index].empty())
        SaveDialog->SetPath(OpenFilepath[index]);
    wxString path;
    if (ShowFileDialog(*SaveDialog, path) != wxID_OK || path.empty())
        return;
    // The listing and S-record names replace the last four characters.
    path = WithSourceExtension(path);
    if (path != OpenFilepath[index] && wxFileName::Exists(path)) {
        const int answer =
            ShowMessageBox(wxString::Format(_("%s already exists.\nDo you want to replace it?"), path),
                           _("Confirm:"), wxYES_NO | wxICON_QUESTION | wxCENTRE, this);
        if (answer != wxYES)
            return;
    }
    if (!WritePage(index, path))
        return;
    OpenFilepath[index] = path;
    OpenFilename[index] = FileNameOf(path);
    SetTitle(AppTitle);
    FileNotebook->SetPageText(index, OpenFilename[index] + "^");
}

void Vorlane_rivu2Frame::OnMenuSaveTemplate(wxCommandEvent&)
{
    const int answer = ShowMessageBox(_("Saving the current file as a template will overwrite the "
                                        "pre-existing template file!\nProceed with this action?"),
                                      _("Confirm:"), wxYES_NO | wxCENTRE, this);
    if (answer != wxYES)
        return;
    wxStyledTextCtrl* page = CurrentSourcePage();
    if (!page)
        return;
    size_t foreign = 0;
    StdFile = FromCore(PageBytes(page, foreign));
    WriteTemplateFile();
}

void Vorlane_rivu2Frame::OnMenuFileClose(wxCommandEvent&)
{
    SyncPageLists();
    const int index = FileNotebook->GetSelection();
    if (index < 0)
        return;
    if (!ConfirmClosePage(index))
        return;
    RemovePageEntries(index);
    FileNotebook->DeletePage(index);
}
