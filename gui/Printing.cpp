// Printing a source page and the test page.
#include "Printing.h"

#include <wx/colordlg.h>
#include <wx/stc/stc.h>

#include "EditRules.h"
#include "HEADER.h"
#include "PageLayout.h"
#include "Vorlane_rivu2Main.h"

namespace {

PrintRunner printRunner = nullptr;                // replaces the real printing while set (tests)
ColourDialogRunner colourDialogRunner = nullptr;  // replaces the real colour dialog while set (tests)

}  // namespace

// ---- Source pages ----

SourcePrintout::SourcePrintout(const wxString& title, wxStyledTextCtrl* buffer_)
    : wxPrintout(title), buffer(buffer_)
{
}

SourcePrintout::~SourcePrintout()
{
    if (buffer)
        buffer->Destroy();
}

void SourcePrintout::ScaleToScreen()
{
    int screenX = 0, screenY = 0, printerX = 0, printerY = 0;
    GetPPIScreen(&screenX, &screenY);
    GetPPIPrinter(&printerX, &printerY);
    if (screenX <= 0 || screenY <= 0 || printerX <= 0 || printerY <= 0)
        return;
    GetDC()->SetUserScale(static_cast<double>(printerX) / screenX, static_cast<double>(printerY) / screenY);
}

void SourcePrintout::OnPreparePrinting()
{
    pageStarts.clear();
    wxDC* dc = GetDC();
    if (!dc || !buffer)
        return;
    ScaleToScreen();
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    double scaleX = 1, scaleY = 1;
    dc->GetUserScale(&scaleX, &scaleY);
    pageRect = wxRect(0, 0, static_cast<int>(width / scaleX), static_cast<int>(height / scaleY));
    // Half an inch of margin all round.
    int screenX = 0, screenY = 0;
    GetPPIScreen(&screenX, &screenY);
    printRect = pageRect;
    printRect.Deflate(screenX / 2, screenY / 2);
    const int length = buffer->GetLength();
    int pos = 0;
    do {
        pageStarts.push_back(pos);
        const int next = buffer->FormatRange(false, pos, length, dc, dc, printRect, pageRect);
        if (next <= pos)
            break;  // a page that takes nothing would never end
        pos = next;
    } while (pos < length);
}

bool SourcePrintout::HasPage(int page)
{
    return page >= 1 && page <= static_cast<int>(pageStarts.size());
}

void SourcePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    const int pages = static_cast<int>(pageStarts.size());
    *minPage = pages > 0 ? 1 : 0;
    *maxPage = pages;
    *pageFrom = *minPage;
    *pageTo = pages;
}

bool SourcePrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page))
        return false;
    ScaleToScreen();
    buffer->FormatRange(true, pageStarts[static_cast<size_t>(page - 1)], buffer->GetLength(), dc, dc, printRect,
                        pageRect);
    return true;
}

void Vorlane_rivu2Frame::OnMenuFilePrint(wxCommandEvent&)
{
    wxStyledTextCtrl* page = CurrentSourcePage();
    if (!page) {
        return;
    }
    // A hidden copy of the page, with the page's font and the tab stops of the options.
    wxStyledTextCtrl* buffer = new wxStyledTextCtrl();
    buffer->Hide();
    buffer->Create(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    buffer->SetMarginWidth(1, 0);
    buffer->SetWrapMode(wxSTC_WRAP_WORD);  // long lines continue on the sheet
    buffer->StyleSetFaceName(wxSTC_STYLE_DEFAULT, page->StyleGetFaceName(wxSTC_STYLE_DEFAULT));
    buffer->StyleSetSize(wxSTC_STYLE_DEFAULT, page->StyleGetSize(wxSTC_STYLE_DEFAULT));
    buffer->StyleClearAll();
    // The colouring below draws in the options' font: the stops are measured in it.
    ApplyChosenFont(buffer);
    // Copied as bytes with their length: a NUL in the page must not end the printout.
    const wxCharBuffer text = page->GetTextRaw();
    buffer->AddTextRaw(text.data(), page->GetTextLength());
    const int size = SpinCtrl1->GetValue();
    SetPageTabStops(buffer, TabStopTenths(RadioFixTab->GetValue(), size), size);

    // Coloured in the print style; the display keeps its own styles.
    if (SynPrintDisplay->GetValue()) {
        Highlight(buffer);
    } else if (SynPrintNoColor->GetValue() || SynPrintBlackWhite->GetValue()) {
        SynSaveStyles();
        if (SynPrintNoColor->GetValue())
            SetNoColor();
        else
            SetDisabledColor();
        Highlight(buffer);
        SynRestroreStyles();
    }
    SourcePrintout printout(_("Printout"), buffer);
    RunPrint(this, &printout);
}

// ---- The test page ----

MyPrintout::MyPrintout(wxString text) : wxPrintout(_("Printout")), TextToPrint(text) {}

bool MyPrintout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    dc->SetFont(wxFont(120, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Monospace"));
    dc->DrawText(TextToPrint, 1300, 1300);
    return true;
}

void Vorlane_rivu2Frame::OnMenuOptionsPrint(wxCommandEvent&)
{
    const wxString sample = _("Vorlane Studio test page. If you can read this line, your printer is ready.");
    DM(static_cast<unsigned int>(sample.length()));
    MyPrintout printout(sample);
    RunPrint(this, &printout);
}

// ---- Hooks ----

bool RunPrint(wxWindow* parent, wxPrintout* printout)
{
    if (printRunner)
        return printRunner(parent, printout);
    wxPrintDialogData data;
    wxPrinter printer(&data);
    return printer.Print(parent, printout, true);
}

PrintRunner SetPrintRunner(PrintRunner runner)
{
    PrintRunner previous = printRunner;
    printRunner = runner;
    return previous;
}

int RunColourDialog(wxColourDialog* dialog)
{
    if (colourDialogRunner)
        return colourDialogRunner(dialog);
    return dialog->ShowModal();
}

ColourDialogRunner SetColourDialogRunner(ColourDialogRunner runner)
{
    ColourDialogRunner previous = colourDialogRunner;
    colourDialogRunner = runner;
    return previous;
}
