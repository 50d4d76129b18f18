// The output pane: painting the simulated program's window and its keyboard input.
#include "Vorlane_rivu2Main.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <wx/aui/aui.h>
#include <wx/bookctrl.h>
#include <wx/dcclient.h>
#include <wx/image.h>

#include "HEADER.h"
#include "OutWindow.h"
#include "SimRun.h"
#include "UTILS.h"
#include "main.h"
#include "stdcrap.h"

namespace {

constexpr uint32_t LineMax = 80;  // characters a line or number read stores

// Bytes from p to the end of the buffer it lies in (the simulated memory or
// the core's number buffer); 0 outside them.
size_t Room(const char* p)
{
    const char* mem = reinterpret_cast<const char*>(memory);
    if (mem && p >= mem && p < mem + MEMSIZE)
        return static_cast<size_t>(mem + MEMSIZE - p);
    if (p >= inputBuf && p < inputBuf + sizeof inputBuf)
        return static_cast<size_t>(inputBuf + sizeof inputBuf - p);
    return 0;
}

// How many characters a line or number read at `str` can keep: 80, fewer
// where its buffer ends first (one byte stays for the NUL), none without one.
uint32_t LineLimit(const char* str)
{
    const size_t room = str ? Room(str) : 0;
    return room ? static_cast<uint32_t>(std::min<size_t>(LineMax, room - 1)) : 0;
}

// The decimal value of a number read's text: white space, a sign, digits up
// to the first other character; 0 without digits, saturated to 32 bits.
uint32_t NumberOf(const char* text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = std::min<int64_t>(value * 10 + (*p - '0'), int64_t(INT32_MAX) + 1);
        ++p;
    }
    if (negative)
        value = -value;
    value = std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value));
    return static_cast<uint32_t>(static_cast<int32_t>(value));
}

// The keys with which the toolkit moves the focus or turns a notebook's page.
bool MovesFocus(int code)
{
    switch (code) {
    case WXK_TAB: case WXK_LEFT: case WXK_RIGHT: case WXK_UP: case WXK_DOWN:
    case WXK_PAGEUP: case WXK_PAGEDOWN: case WXK_HOME: case WXK_END:
    case WXK_NUMPAD_TAB: case WXK_NUMPAD_LEFT: case WXK_NUMPAD_RIGHT: case WXK_NUMPAD_UP:
    case WXK_NUMPAD_DOWN: case WXK_NUMPAD_PAGEUP: case WXK_NUMPAD_PAGEDOWN: case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_END:
        return true;
    default:
        return false;
    }
}

// A key whose character arrives in the char event that follows its key-down:
// what it types depends on Shift, Caps Lock and the layout, which only that
// event applies.
bool MakesCharacter(const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if ((code >= 32 && code <= 126) || (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9))
        return true;
    switch (code) {
    case WXK_NUMPAD_SPACE: case WXK_NUMPAD_EQUAL: case WXK_NUMPAD_MULTIPLY: case WXK_NUMPAD_ADD:
    case WXK_NUMPAD_SEPARATOR: case WXK_NUMPAD_SUBTRACT: case WXK_NUMPAD_DECIMAL: case WXK_NUMPAD_DIVIDE:
        return true;
    default:
        return event.GetUnicodeKey() != WXK_NONE;
    }
}

}  // namespace

void Vorlane_rivu2Frame::OnPanel4Paint(wxPaintEvent& event)
{
    // The handler may be bound to another panel than Panel4 (full screen).
    wxWindow* panel = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxPaintDC dc(panel ? panel : Panel4);
    if (!OutWindowData)
        return;
    if (!OutWindowData->FullScreen) {
        OutWindowData->Paint(dc);
        return;
    }
    // Full screen: the image grown by the largest whole factor that fits,
    // centred on black.
    const wxSize area = dc.GetSize();
    const int w = OUT_WINDOW::Width, h = OUT_WINDOW::Height;
    const int factor = std::max(1, std::min(area.x / w, area.y / h));
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    wxImage image(w, h, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, rgb += 3) {
            const uint32_t c = OutWindowData->ShownPixel(x, y);
            rgb[0] = c & 0xFF;
            rgb[1] = (c >> 8) & 0xFF;
            rgb[2] = (c >> 16) & 0xFF;
        }
    if (factor > 1)
        image.Rescale(w * factor, h * factor, wxIMAGE_QUALITY_NEAREST);
    dc.DrawBitmap(wxBitmap(image), (area.x - w * factor) / 2, (area.y - h * factor) / 2, false);
}

void Vorlane_rivu2Frame::OnPanel4KeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    // Alt+Enter is the full-screen command; no Alt or Ctrl key is the
    // program's. Passed on, they reach the menu accelerators, which on this
    // toolkit come after the focused window; with Tab, an arrow or a paging
    // key they are no shortcut but the toolkit's focus moves.
    if (event.AltDown() || event.ControlDown() || event.MetaDown()) {
        if (!MovesFocus(code))
            event.Skip();
        return;
    }
    OUT_WINDOW* const w = OutWindowData;
    if (!w)
        return;
    w->KillCursorBlink(this);
    if (code == WXK_BACK && w->WaitingText) {
        if (w->size && *w->size > 0) {
            --*w->size;
            if (w->str && Room(w->str + *w->size))
                w->str[*w->size] = '\0';
            // The character goes from the screen too, drawn or not.
            if (w->Echo) {
                DrawPendingText();
                w->EraseEchoCell();
            }
        }
        w->StartCursorBlink();
    } else if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        if (w->Echo)
            OutStream << "\n\r";
        if (w->WaitingText) {
            TakeRegEdits();  // while the read still owns its registers
            w->WaitingText = false;
            if (w->inNum && w->str)
                *w->inNum = NumberOf(w->str);
            w->Echo = false;
            REFRESH_REGS();
        } else if (w->WaitingChar) {
            CompleteKeyRead('\r');
        }
    } else if (code == WXK_BACK || code == WXK_ESCAPE || code == WXK_TAB || code == WXK_DELETE) {
        TakeConsoleKey(static_cast<char>(code));
        return;
    } else {
        if (MakesCharacter(event)) {
            event.Skip();  // on to OnPanel4Char
            return;
        }
        // Function keys (F9, F1) are the menus'. Any other key passed on
        // would be the toolkit's keyboard navigation and take the focus from
        // a pending read.
        if (code >= WXK_F1 && code <= WXK_F24)
            event.Skip();
        return;
    }
    RefreshOutput();
}

void Vorlane_rivu2Frame::OnPanel4Char(wxKeyEvent& event)
{
    // Only printable characters are the program's; the rest (a function key,
    // a key with Alt or Ctrl) go on to the menu accelerators, which on this
    // toolkit come after the char event.
    const int c = event.GetUnicodeKey();
    if (event.AltDown() || event.ControlDown() || event.MetaDown() || c < 32 || c > 126) {
        event.Skip();
        return;
    }
    TakeConsoleKey(static_cast<char>(c));
}

void Vorlane_rivu2Frame::TakeConsoleKey(char c)
{
    OUT_WINDOW* const w = OutWindowData;
    if (!w || !w->Echo)
        return;  // no read: nothing is echoed, stored or redrawn
    if (w->WaitingText) {
        // A key the line cannot keep is not shown either: the window shows
        // the line the program gets.
        if (w->size && *w->size < LineLimit(w->str)) {
            DrawPendingText();  // the prompt first: the echo's cell follows it
            w->KeepEchoCell(static_cast<unsigned char>(c));
            OutStream << c;
            const uint32_t n = *w->size;
            w->str[n] = c;
            w->str[n + 1] = '\0';
            ++*w->size;
            w->StartCursorBlink();
        }
    } else if (w->WaitingChar) {
        OutStream << c;
        CompleteKeyRead(c);
    }
    RefreshOutput();
}

void Vorlane_rivu2Frame::CompleteKeyRead(char c)
{
    OUT_WINDOW* const w = OutWindowData;
    TakeRegEdits();  // while the read still owns its register
    if (w->ch)
        *w->ch = c;
    w->WaitingChar = false;
    w->Echo = false;
    REFRESH_REGS();
}

void Vorlane_rivu2Frame::OnBlink(wxTimerEvent&)
{
    if (!OutWindowData)
        return;
    // Text still pending (a prompt printed just before the read) is drawn
    // first, so the cursor block lands after it and is erased from there.
    if (OutStream.NewData && OutWindowData->BlinkCursor)
        RefreshOutput();
    if (OutWindowData->OnBlink())
        RefreshOutput();
}

void Vorlane_rivu2Frame::ShowOutputForRead()
{
    // Keys belong to the editor while its page is in front; changing the
    // pane notebook's page would take them to the panel.
    const bool takeKeys = CurrentTab == 1 || OutWindowData->FullScreen;
    wxWindow* const focused = wxWindow::FindFocus();
    // The page the program chose counts only while it is still in front.
    if (ProgramPage) {
        wxBookCtrlBase* chosen = dynamic_cast<wxBookCtrlBase*>(ProgramPage->GetParent());
        if (!chosen || chosen->GetCurrentPage() != ProgramPage)
            ProgramPage = nullptr;
    }
    // The page may have been moved to any of the pane notebooks.
    if (wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(Panel4->GetParent())) {
        // A closed pane opens again: the prompt and the echo must be seen.
        wxAuiPaneInfo& pane = WinMgr.GetPane(book);
        const bool closed = pane.IsOk() && !pane.IsShown();
        if (closed) {
            pane.Show();
            WinMgr.Update();
        }
        // Over the page the program itself brought forward (the switches
        // it asks the user to set) the keys go to the hidden panel.
        const bool keepPage = !closed && ProgramPage && book->GetCurrentPage() == ProgramPage;
        const int page = book->FindPage(Panel4);
        if (page != wxNOT_FOUND && book->GetSelection() != page && !keepPage)
            book->ChangeSelection(page);
    }
    if (takeKeys)
        Panel4->SetFocus();
    else if (focused && wxWindow::FindFocus() != focused)
        focused->SetFocus();
}

void Vorlane_rivu2Frame::KeysBackToRead()
{
    OUT_WINDOW* const w = OutWindowData;
    if (w && (w->WaitingText || w->WaitingChar) && (CurrentTab == 1 || w->FullScreen))
        Panel4->SetFocus();
}

// ---- The output window as the core sees it: forwarded to OutWindowData,
// which exists from start-up until the frame closes. ----

void Vorlane_rivu2Frame::ReadText(char* str, uint32_t* size, uint32_t* inNum)
{
    OUT_WINDOW* const w = OutWindowData;
    if (!w)
        return;
    RefreshOutput();  // the prompt before the cursor
    w->StartCursorBlink();
    w->Echo = true;
    w->ForgetEchoCells();
    if (str && Room(str))
        str[0] = '\0';
    if (size)
        *size = 0;
    w->str = str;
    w->size = size;
    w->inNum = inNum;
    w->WaitingText = true;
    ShowOutputForRead();
}

void Vorlane_rivu2Frame::ReadChar(char* ch)
{
    OUT_WINDOW* const w = OutWindowData;
    if (!w)
        return;
    RefreshOutput();
    w->StartCursorBlink();
    w->Echo = true;
    w->ForgetEchoCells();
    w->ch = ch;
    w->WaitingChar = true;
    ShowOutputForRead();
}
void Vorlane_rivu2Frame::RefreshOutput()
{
    if (OutWindowData)
        OutWindowData->RefreshOutput(OutStream.text(), OutStream.NewData);
    OutStream.Clear();
    // Only new text, a drawing with double buffering off or the repaint task
    // may show the image again: that is what holds double-buffered drawings back.
    OutStream.NewData = false;
}

void Vorlane_rivu2Frame::TakeConsoleText()
{
    if (!OutWindowData)
        return;
    // The run at the end may go on in the next piece: it is drawn later.
    OutWindowData->FeedConsoleText(OutStream.text().data(), OutStream.text().size());
    OutStream.Clear();
}

void Vorlane_rivu2Frame::DrawPendingText()
{
    if (!OutWindowData)
        return;
    OutWindowData->DrawConsoleText(OutStream.text());
    // The stream's flag stays raised: the text is still to be shown.
    if (!OutStream.empty())
        OutStream.Clear();
}

// Every operation below first draws the console text printed before it, as
// a Trace would have shown it, then acts.

void Vorlane_rivu2Frame::CLR_OUTPUT()
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->CLR_OUTPUT();
}

void Vorlane_rivu2Frame::getrc(int16_t* rc)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->getrc(rc);
}

void Vorlane_rivu2Frame::gotorc(int8_t col, int8_t row)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->gotorc(col, row);
}

bool Vorlane_rivu2Frame::isDoubleBuffer()
{
    return OutWindowData && OutWindowData->DoubleBuffer;
}

void Vorlane_rivu2Frame::setLineColor(uint32_t colour)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->setLineColor(colour);
}

void Vorlane_rivu2Frame::setFillColor(uint32_t colour)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->setFillColor(colour);
}

void Vorlane_rivu2Frame::drawPixel(int x, int y)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->drawPixel(x, y);
}

uint32_t Vorlane_rivu2Frame::getPixel(int x, int y)
{
    DrawPendingText();
    return OutWindowData ? OutWindowData->getPixel(x, y) : 0;
}

void Vorlane_rivu2Frame::line(int x1, int y1, int x2, int y2)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->line(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::lineTo(int x, int y)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->lineTo(x, y);
}

void Vorlane_rivu2Frame::moveTo(int x, int y)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->moveTo(x, y);
}

void Vorlane_rivu2Frame::rectangle(int x1, int y1, int x2, int y2)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->rectangle(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::ellipse(int x1, int y1, int x2, int y2)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->ellipse(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::floodFill(int x, int y)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->floodFill(x, y);
}

void Vorlane_rivu2Frame::unfilledRectangle(int x1, int y1, int x2, int y2)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->unfilledRectangle(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::unfilledEllipse(int x1, int y1, int x2, int y2)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->unfilledEllipse(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::setDrawingMode(unsigned mode)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->setDrawingMode(mode);
}

void Vorlane_rivu2Frame::setPenWidth(unsigned char width)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->setPenWidth(width);
}

void Vorlane_rivu2Frame::drawText(const char* text, size_t length, int x, int y)
{
    DrawPendingText();
    if (OutWindowData)
        OutWindowData->drawText(text, x, y, length);
}

// ---- Full-screen output: the frame's own full-screen mode with the output
// panel filling it (no video mode to change, no task bar to hide here). ----

void Vorlane_rivu2Frame::CreateOutputPanel(wxWindow* parent)
{
    Panel4 = new wxPanel(parent, ID_PANEL4, wxPoint(624, 344), wxSize(256, 272), wxTAB_TRAVERSAL | wxWANTS_CHARS,
                         "ID_PANEL4");
    Panel4->SetMinSize(wxSize(30, 50));
    Panel4->Bind(wxEVT_PAINT, &Vorlane_rivu2Frame::OnPanel4Paint, this, ID_PANEL4);
    Panel4->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnPanel4KeyDown, this, ID_PANEL4);
    Panel4->Bind(wxEVT_CHAR, &Vorlane_rivu2Frame::OnPanel4Char, this, ID_PANEL4);
    OutWindowData->SetPanel(Panel4);
}

void Vorlane_rivu2Frame::ToggleFullscreen()
{
    OUT_WINDOW* const w = OutWindowData;
    if (!w)
        return;
    if (!w->FullScreen) {
        if (wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(Panel4->GetParent())) {
            const int page = book->FindPage(Panel4);
            if (page != wxNOT_FOUND)
                book->RemovePage(page);
        }
        Panel4->Destroy();
        CreateOutputPanel(this);
        Panel4->SetBackgroundColour(*wxBLACK);
        BoxSizer1->Add(Panel4, 2, wxEXPAND, 0);
        Notebook1->Hide();
        BoxSizer1->Layout();
        const wxSize screen = wxGetDisplaySize();
        w->OrigRes = wxPoint(screen.x, screen.y);
        w->OrigMaxim = IsMaximized();
        if (w->OrigMaxim)
            Maximize(false);
        w->FullScreen = true;
        ShowFullScreen(true, wxFULLSCREEN_ALL);
        // Alt+Enter must leave again although the menu bar, whose
        // accelerator it is, is hidden now.
        Bind(wxEVT_CHAR_HOOK, &Vorlane_rivu2Frame::OnFullScreenKey, this);
        BoxSizer1->Layout();
        Panel4->SetFocus();
        Panel4->Refresh();
        return;
    }
    Unbind(wxEVT_CHAR_HOOK, &Vorlane_rivu2Frame::OnFullScreenKey, this);
    w->FullScreen = false;
    ShowFullScreen(false);
    WinMgr.DetachPane(Notebook3);
    BoxSizer1->Detach(Panel4);
    Panel4->Destroy();
    CreateOutputPanel(Notebook3);
    Notebook3->InsertPage(0, Panel4, _("Output"), true);
    WinMgr.AddPane(Notebook3, OutputWindow);
    WinMgr.Update();
    Notebook3->Refresh();
    Notebook1->Show();
    BoxSizer1->Layout();
    if (w->OrigMaxim)
        Maximize(true);
    // The editor keeps the keys while its page is in front.
    if (CurrentTab == 1)
        Panel4->SetFocus();
}

void Vorlane_rivu2Frame::OnFullScreenKey(wxKeyEvent& event)
{
    if (event.AltDown() && (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)) {
        ToggleFullscreen();
        return;
    }
    event.Skip();
}
