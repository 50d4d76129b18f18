// The register pane: the boxes to and from the core, their overwrite editing
// and Clear Cycles.
#include "Vorlane_rivu2Main.h"

#include <cstdint>

#include "HEADER.h"
#include "HexBox.h"
#include "HexBoxCtrl.h"
#include "OutWindow.h"
#include "SimRun.h"
#include "main.h"

namespace {

constexpr int RegDigits = 8;  // every register and address box
constexpr int SRDigits = 16;  // the status register, in binary

// Sets a box's text when it differs; the change is a normal one.
void Put(wxTextCtrl* box, const std::string& text)
{
    const wxString value = FromCore(text);
    if (box->GetValue() != value)
        box->SetValue(value);
}

uint32_t Get(const wxTextCtrl* box, int digits = RegDigits, bool binary = false)
{
    return ReadBoxNumber(ToCore(box->GetValue()), digits, binary);
}

wxTextCtrl* SourceBox(wxEvent& event)
{
    wxTextCtrl* box = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!box)
        ShowMessageBox(_("Dynamic Cast Failure: Unexpected Object"), _("Error"));
    return box;
}

// Whether a pending console read writes into the register cell `reg` (a line
// read's running count, a number read's value, a key read's byte): the box
// still shows the value from before the read, and must not replace it.
bool OwnedByRead(const OUT_WINDOW* w, const uint32_t* reg)
{
    if (!w)
        return false;
    const uintptr_t first = reinterpret_cast<uintptr_t>(reg), end = first + sizeof *reg;
    const auto inside = [first, end](const void* p) {
        const uintptr_t at = reinterpret_cast<uintptr_t>(p);
        return p && at >= first && at < end;
    };
    return (w->WaitingText && (inside(w->size) || inside(w->inNum))) || (w->WaitingChar && inside(w->ch));
}

// Reads a box into a register unless a pending read owns the register.
void Load(const OUT_WINDOW* w, uint32_t& reg, const wxTextCtrl* box)
{
    if (!OwnedByRead(w, &reg))
        reg = Get(box);
}

}  // namespace

void Vorlane_rivu2Frame::REFRESH_REGS()
{
    wxTextCtrl* const data[] = {TextCtrlD0, TextCtrlD1, TextCtrlD2, TextCtrlD3,
                                TextCtrlD4, TextCtrlD5, TextCtrlD6, TextCtrlD7};
    wxTextCtrl* const address[] = {TextCtrlA0, TextCtrlA1, TextCtrlA2, TextCtrlA3,
                                   TextCtrlA4, TextCtrlA5, TextCtrlA6};
    for (int i = 0; i < 8; ++i)
        Put(data[i], Convert(D[i], 16, 8, '0'));
    for (int i = 0; i < 7; ++i)
        Put(address[i], Convert(A[i], 16, 8, '0'));
    Put(TextCtrlA7, Convert(A[a_reg(7)], 16, 8, '0'));
    Put(TextCtrlUS, Convert(A[7], 16, 8, '0'));
    Put(TextCtrlSS, Convert(A[8], 16, 8, '0'));
    std::string sr(SRDigits, '0');
    for (int bit = 0; bit < SRDigits; ++bit)
        if (SR & (1u << bit))
            sr[SRDigits - 1 - bit] = '1';
    Put(TextCtrlSR, sr);
    StaticText21->SetLabelText(wxString::Format("%20llu", static_cast<unsigned long long>(cycles)));
    Put(TextCtrlPC, Convert(PC, 16, 8, '0'));
}

void Vorlane_rivu2Frame::LOAD_REGS()
{
    wxTextCtrl* const data[] = {TextCtrlD0, TextCtrlD1, TextCtrlD2, TextCtrlD3,
                                TextCtrlD4, TextCtrlD5, TextCtrlD6, TextCtrlD7};
    wxTextCtrl* const address[] = {TextCtrlA0, TextCtrlA1, TextCtrlA2, TextCtrlA3,
                                   TextCtrlA4, TextCtrlA5, TextCtrlA6};
    for (int i = 0; i < 8; ++i)
        Load(OutWindowData, D[i], data[i]);
    for (int i = 0; i < 7; ++i)
        Load(OutWindowData, A[i], address[i]);
    // A7 shows the active stack pointer: one typed in the same pause as a
    // change of the S bit is meant for the mode set, so SR goes first. An
    // A7 left as the last refresh wrote it is the old mode's and stays there.
    const bool a7Typed = Get(TextCtrlA7) != A[a_reg(7)];
    SR = static_cast<uint16_t>(Get(TextCtrlSR, SRDigits, true));
    if (a7Typed)
        Load(OutWindowData, A[a_reg(7)], TextCtrlA7);
    // Branches take their target from OLD_PC: it must follow a PC set here.
    PC = Get(TextCtrlPC);
    OLD_PC = PC;
}

void Vorlane_rivu2Frame::OnRegFocus(wxMouseEvent& event)
{
    if (wxTextCtrl* box = SourceBox(event))
        HexBoxClick(box, event, RegDigits, false);
}

void Vorlane_rivu2Frame::OnRegChar(wxKeyEvent& event)
{
    if (wxTextCtrl* box = SourceBox(event))
        HexBoxKeyDown(box, event, RegDigits, false);
}

void Vorlane_rivu2Frame::OnSRFocus(wxMouseEvent& event)
{
    if (wxTextCtrl* box = SourceBox(event))
        HexBoxClick(box, event, SRDigits, true);
}

void Vorlane_rivu2Frame::OnSRChar(wxKeyEvent& event)
{
    if (wxTextCtrl* box = SourceBox(event))
        HexBoxKeyDown(box, event, SRDigits, true);
}

void Vorlane_rivu2Frame::OnTextCtrlD0Text1(wxCommandEvent&) {}

void Vorlane_rivu2Frame::TakeRegEdits()
{
    // A refresh must not throw away what the user typed: the edits go into
    // the core first, as a step would take them. A free run owns the
    // registers, and the boxes still hold the values from before it.
    if (!running && SimInit)
        LOAD_REGS();
}

void Vorlane_rivu2Frame::OnButton1Click(wxCommandEvent&)
{
    TakeRegEdits();
    cycles = 0;
    REFRESH_REGS();
}
