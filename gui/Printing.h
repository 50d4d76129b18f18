// Printing a source page and the test page, and the modal dialogs of the
// Options menu, each behind a hook so that tests can stand in for the user.
#ifndef GUI_PRINTING_H
#define GUI_PRINTING_H

#include <vector>

#include <wx/gdicmn.h>
#include <wx/print.h>
#include <wx/string.h>

class wxColourDialog;
class wxStyledTextCtrl;
class wxWindow;

// A styled copy of a source page, laid out on as many pages as it needs.
class SourcePrintout : public wxPrintout {
public:
    // Takes the copy `buffer` (a hidden page) and destroys it with the printout.
    SourcePrintout(const wxString& title, wxStyledTextCtrl* buffer);
    ~SourcePrintout() override;
    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;
    wxStyledTextCtrl* Buffer() const { return buffer; }

private:
    // One logical unit of the printer's context becomes one screen pixel.
    void ScaleToScreen();

    wxStyledTextCtrl* buffer;
    std::vector<int> pageStarts;  // text position of the first character of each page
    wxRect pageRect;              // the whole sheet, in screen pixels
    wxRect printRect;             // the sheet less its margins
};

// The fixed test page: one line of text in a large fixed-pitch font.
class MyPrintout : public wxPrintout {
public:
    explicit MyPrintout(wxString text);
    bool OnPrintPage(int page) override;

    wxString TextToPrint;  // the text that the page shows
};

// Prints `printout` with the print dialog shown first; false when nothing was printed.
typedef bool (*PrintRunner)(wxWindow* parent, wxPrintout* printout);
bool RunPrint(wxWindow* parent, wxPrintout* printout);
// Installs a replacement for the real printing (nullptr restores it); returns the previous one.
PrintRunner SetPrintRunner(PrintRunner runner);

// Shows a colour dialog modally; its result as ShowModal's.
typedef int (*ColourDialogRunner)(wxColourDialog* dialog);
int RunColourDialog(wxColourDialog* dialog);
ColourDialogRunner SetColourDialogRunner(ColourDialogRunner runner);

#endif
