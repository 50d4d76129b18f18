// The overwrite editor on a text box.
#include "HexBoxCtrl.h"

#include <wx/clipbrd.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include "HEADER.h"
#include "HexBox.h"

namespace {

HexKey KeyOf(const wxKeyEvent& event, char* typed)
{
    const int code = event.GetKeyCode();
    switch (code) {
    case WXK_BACK:
        return HexKey::Backspace;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return HexKey::Delete;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return HexKey::Left;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return HexKey::Right;
    default:
        break;
    }
    if (event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_META))
        return HexKey::Other;
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) {
        *typed = static_cast<char>('0' + (code - WXK_NUMPAD0));
        return HexKey::Char;
    }
    // Key-down names the unshifted key in upper case: Shift makes "A" of "a"
    // and "!" of "1".
    const bool shift = event.ShiftDown();
    if (code >= '0' && code <= '9') {
        *typed = shift ? '\0' : static_cast<char>(code);
        return HexKey::Char;
    }
    if (code >= 'A' && code <= 'Z') {
        *typed = static_cast<char>(shift ? code : code - 'A' + 'a');
        return HexKey::Char;
    }
    return HexKey::Other;
}

// Puts the editor's text and selection into the box; a changed text is a
// normal change of the box (its text handlers run).
void Show(wxTextCtrl* box, const HexBox& editor, bool changed)
{
    const wxString text = FromCore(editor.Text);
    if (changed)
        box->SetValue(text);
    else if (box->GetValue() != text)
        box->ChangeValue(text);
    box->SetSelection(editor.Sel, editor.Sel < editor.Digits ? editor.Sel + 1 : editor.Sel);
}

HexBox FromBox(wxTextCtrl* box, int digits, bool binary)
{
    HexBox editor(digits, binary);
    long from = 0, to = 0;
    box->GetSelection(&from, &to);
    editor.Load(ToCore(box->GetValue()), from);
    return editor;
}

}  // namespace

void HexBoxKeyDown(wxTextCtrl* box, wxKeyEvent& event, int digits, bool binary)
{
    const int code = event.GetKeyCode();
    if (code == WXK_TAB || code == WXK_NUMPAD_TAB) {
        event.Skip();
        return;
    }
    char typed = 0;
    const HexKey key = KeyOf(event, &typed);
    // Menu accelerators (F9, Ctrl+S, Alt+Enter) come after the focused
    // window on this toolkit, so those keys are passed on; whatever the entry
    // itself does with them is normalised by GuardHexBox.
    const bool accelerator = (code >= WXK_F1 && code <= WXK_F24) ||
                             (event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_META));
    if (key == HexKey::Other && accelerator) {
        event.Skip();
        return;
    }
    HexBox editor = FromBox(box, digits, binary);
    const bool changed = editor.Key(key, typed);
    Show(box, editor, changed);
}

void HexBoxClick(wxTextCtrl* box, const wxMouseEvent& event, int digits, bool binary)
{
    box->SetFocus();
    HexBox editor = FromBox(box, digits, binary);
    long index = 0;
    const wxTextCtrlHitTestResult hit = box->HitTest(event.GetPosition(), &index);
    if (hit == wxTE_HT_UNKNOWN)
        index = 0;
    else if (hit == wxTE_HT_BEYOND)
        index = digits;  // right of the text: no digit, as a click past the end
    editor.Click(index);
    Show(box, editor, false);
}

void GuardHexBox(wxTextCtrl* box, int digits, bool binary)
{
    box->Bind(wxEVT_TEXT_PASTE, [](wxClipboardTextEvent&) {});
    box->Bind(wxEVT_TEXT_CUT, [](wxClipboardTextEvent&) {});
    box->Bind(wxEVT_MIDDLE_DOWN, [](wxMouseEvent&) {});
    box->Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
    box->Bind(wxEVT_LEFT_DCLICK,
              [box, digits, binary](wxMouseEvent& event) { HexBoxClick(box, event, digits, binary); });
    box->Bind(wxEVT_TEXT, [box, digits, binary](wxCommandEvent& event) {
        const wxString text = box->GetValue();
        const wxString fixed = FromCore(HexBox::Normalise(ToCore(text), digits, binary));
        if (text != fixed) {
            long from = 0, to = 0;
            box->GetSelection(&from, &to);
            box->ChangeValue(fixed);
            box->SetSelection(from < digits ? from : digits - 1, from < digits ? from + 1 : digits);
        }
        event.Skip();
    });
}
