// The memory pane: the address box, the dump and its scroll bar. Both text
// boxes are overwrite editors: keys are taken in key-down and the box is
// rewritten from its model after each one (GTK edits the text before a
// character event arrives), and any text change that bypasses the keys
// (paste, cut, word deletion) is undone by a rewrite.
#include "Vorlane_rivu2Main.h"

#include <algorithm>

#include "HEADER.h"
#include "MemView.h"
#include "main.h"

namespace {

// The character a key types, -1 for none. GTK's key value already carries
// Shift, so "a" and "A" differ and Shift+1 is "!".
int TypedChar(const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return '0' + (code - WXK_NUMPAD0);
    if (code == WXK_DELETE || code == WXK_NUMPAD_DELETE)
        return 0x7F;
    const wxUint32 raw = event.GetRawKeyCode();
    if (raw >= 0x20 && raw <= 0x7E)
        return static_cast<int>(raw);
    return -1;
}

memview::Key KeyOf(const wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return memview::KEY_LEFT;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return memview::KEY_RIGHT;
    case WXK_BACK:
        return memview::KEY_BACK;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return memview::KEY_DELETE;
    default:
        return TypedChar(event) >= 0 ? memview::KEY_TYPED : memview::KEY_OTHER;
    }
}

// Keys with Ctrl or Alt belong to the menus' accelerators.
bool ForTheMenus(const wxKeyEvent& event)
{
    return event.ControlDown() || event.AltDown() || event.MetaDown();
}

}  // namespace

uint32_t Vorlane_rivu2Frame::MemAddress() const
{
    return memview::BoxValue(ToCore(TextCtrlMem->GetValue()));
}

int Vorlane_rivu2Frame::MemDumpRows() const
{
    const int c = std::max(1, TextCtrl23->GetCharHeight());
    return std::max(0, TextCtrl23->GetClientSize().y) / c;
}

void Vorlane_rivu2Frame::RefreshMem(int NumListings)
{
    const int rows = std::max(NumListings, -1) + 1;
    if (MemHighSet) {
        // The same text put back would keep the listing item's highlight.
        TextCtrl23->ChangeValue(wxEmptyString);
        MemHighSet = false;
    }
    TextCtrl23->ChangeValue(FromCore(memview::DumpText(memory, MemAddress(), rows)));
    TextCtrl23->SetInsertionPoint(0);
    // The display and the LEDs follow memory; they are drawn in their paint
    // handlers. The switch pictures follow it with them.
    Panel10->Refresh();
    Panel11->Refresh();
    RefreshSwitches();
}

void Vorlane_rivu2Frame::MemScrollTo(uint32_t address)
{
    TextCtrlMem->SetValue(FromCore(memview::Hex8(address)));
}

void Vorlane_rivu2Frame::MemScrollLines(int lines)
{
    uint32_t v = MemAddress();
    for (int n = 0; n < lines; ++n)
        v = memview::LineDown(v);
    for (int n = 0; n > lines; --n)
        v = memview::LineUp(v);
    MemScrollTo(v);
}

void Vorlane_rivu2Frame::OnTextCtrlMemText(wxCommandEvent&)
{
    // A programmatic or pasted text becomes eight digits again.
    long from = 0, to = 0;
    TextCtrlMem->GetSelection(&from, &to);
    const memview::AddressBox box = memview::MakeBox(ToCore(TextCtrlMem->GetValue()), from);
    if (ToCore(TextCtrlMem->GetValue()) != box.text)
        TextCtrlMem->ChangeValue(FromCore(box.text));
    TextCtrlMem->SetSelection(box.digit, box.digit + 1);
    RefreshMem(MemDumpRows());
}

void Vorlane_rivu2Frame::OnMemFocus(wxMouseEvent& event)
{
    long col = 0, row = 0;
    TextCtrlMem->HitTest(event.GetPosition(), &col, &row);
    const int digit = memview::BoxClickDigit(col);
    TextCtrlMem->SetFocus();
    TextCtrlMem->SetSelection(digit, digit + 1);
}

void Vorlane_rivu2Frame::OnMemChar(wxKeyEvent& event)
{
    if (ForTheMenus(event)) {
        event.Skip();
        return;
    }
    long from = 0, to = 0;
    TextCtrlMem->GetSelection(&from, &to);
    memview::AddressBox box = memview::MakeBox(ToCore(TextCtrlMem->GetValue()), from);
    const bool changed = memview::BoxKey(box, KeyOf(event), TypedChar(event));
    TextCtrlMem->ChangeValue(FromCore(box.text));
    TextCtrlMem->SetSelection(box.digit, box.digit + 1);
    if (changed)
        RefreshMem(MemDumpRows());
}

void Vorlane_rivu2Frame::OnMemWinFocus(wxMouseEvent& event)
{
    long col = 0, row = 0;
    TextCtrl23->HitTest(event.GetPosition(), &col, &row);
    // The hit test gives the caret position nearest the point: left of that
    // boundary the point lies in the character before it.
    if (col > 0 && event.GetX() < TextCtrl23->PositionToCoords(TextCtrl23->XYToPosition(col, row)).x)
        --col;
    const int rows = static_cast<int>(TextCtrl23->GetLastPosition() / memview::ROW_CHARS);
    const long p = memview::DumpClick(row, col, std::max(rows, 1));
    TextCtrl23->SetFocus();
    TextCtrl23->SetSelection(p, p + 1);
}

void Vorlane_rivu2Frame::OnMemWinChar(wxKeyEvent& event)
{
    if (ForTheMenus(event)) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_NUMPAD_UP:
        MemScrollLines(-1);
        return;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        MemScrollLines(1);
        return;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        MemScrollLines(-std::max(1, MemDumpRows()));
        return;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        MemScrollLines(std::max(1, MemDumpRows()));
        return;
    default:
        break;
    }
    long from = 0, to = 0;
    TextCtrl23->GetSelection(&from, &to);
    const memview::DumpEdit edit = memview::DumpKey(memory, MemAddress(), from, TypedChar(event));
    if (edit.wrote)
        RefreshMem(MemDumpRows());
    if (edit.wrote || edit.next != from) {
        const long p = std::min(edit.next, std::max(0L, TextCtrl23->GetLastPosition() - 1));
        TextCtrl23->SetSelection(p, p + 1);
    }
    if (edit.wrote)
        RefreshWatches();
}

void Vorlane_rivu2Frame::OnMemWinWheel(wxMouseEvent& event)
{
    const int delta = std::max(1, event.GetWheelDelta());
    int steps = event.GetWheelRotation() / delta;
    if (steps == 0)
        steps = event.GetWheelRotation() > 0 ? 1 : (event.GetWheelRotation() < 0 ? -1 : 0);
    MemScrollLines(-steps * std::max(1, event.GetLinesPerAction()));
}

void Vorlane_rivu2Frame::OnMemWinEdited(wxCommandEvent&)
{
    // Only a change that bypassed the key handler arrives here: undo it.
    CallAfter([this] { RefreshMem(MemDumpRows()); });
}

void Vorlane_rivu2Frame::OnScrollBar1ScrollLineUp(wxScrollEvent&) { MemScrollLines(-1); }

void Vorlane_rivu2Frame::OnScrollBar1ScrollLineDown(wxScrollEvent&) { MemScrollLines(1); }

void Vorlane_rivu2Frame::OnScrollBar1ScrollThumbRelease(wxScrollEvent& event)
{
    MemScrollTo(memview::ThumbAddress(event.GetPosition()));
    RefreshMem(MemDumpRows() + 1);
}

void Vorlane_rivu2Frame::OnP6Size(wxSizeEvent&)
{
    if (CurrentTab != 1)
        return;
    const int h = Panel6->GetClientSize().y;
    // The address box is taller on GTK than designed: the dump starts below it
    // so that its first row shows, and loses that height at its bottom.
    const int top = std::max(16, TextCtrlMem->GetRect().GetBottom() + 1);
    TextCtrl23->Move(TextCtrl23->GetPosition().x, top);
    ScrollBar1->Move(ScrollBar1->GetPosition().x, top);
    // A small pane gives no negative sizes.
    TextCtrl23->SetClientSize(TextCtrl23->GetClientSize().x, std::max(0, h - 30 - (top - 16)));
    ScrollBar1->SetClientSize(ScrollBar1->GetClientSize().x, std::max(0, h - 26 - (top - 16)));
    RefreshMem(h / std::max(1, TextCtrl23->GetCharHeight()));
}
