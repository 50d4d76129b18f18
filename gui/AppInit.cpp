// The frame's start-up after the window is built, and the shell's small
// helpers: message boxes, the debug box and the core's byte strings.
#include <wx/msgdlg.h>

#include "HEADER.h"
#include "OutWindow.h"
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::InitHelp()
{
    MainApp = this;
    EStyles[0] = &CommentStyle;
    EStyles[1] = &DirectiveStyle;
    EStyles[2] = &LabelStyle;
    EStyles[3] = &UnknownStyle;
    EStyles[4] = &OpcodeStyle;
    EStyles[5] = &OperandStyle;
    EStyles[6] = &StructuredStyle;
    EStyles[7] = &ErrorStyle;
    EStyles[8] = &StringStyle;
    OutWindowData = new OUT_WINDOW(Panel4);
    OutWindowData->CursorBlink.SetOwner(this, ID_PANEL4);
    // An identifier of its own, never one of the frame's.
    RunTimer.SetOwner(this, wxWindow::NewControlId());
    Bind(wxEVT_TIMER, &Vorlane_rivu2Frame::OnRunningTimer, this);
    Bind(wxEVT_TIMER, &Vorlane_rivu2Frame::OnBlink, this, ID_PANEL4);
    CanPaintEditor = true;
    SimInit = false;
}

// ---- Message boxes ----

namespace {
MessageBoxHook messageBoxHook = nullptr;  // replaces the real box while set (tests)
}

int ShowMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (messageBoxHook)
        return messageBoxHook(text, caption, style, parent);
    return wxMessageBox(text, caption, style, parent);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook previous = messageBoxHook;
    messageBoxHook = hook;
    return previous;
}

void DM(const char* text)
{
    ShowMessageBox(FromCore(text), _("Debug Msg..."), wxOK | wxCENTRE, nullptr);
}

void DM(unsigned int value)
{
    ShowMessageBox(wxString::Format("%u", value), _("Debug Msg..."), wxOK | wxCENTRE, nullptr);
}

// ---- The core's bytes ----

wxString FromCore(const std::string& bytes)
{
    return wxString::From8BitData(bytes.data(), bytes.size());
}

wxString FromCore(const char* bytes)
{
    return bytes ? FromCore(std::string(bytes)) : wxString();
}

std::string ToCore(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxUniChar c : text)
        bytes += c.GetValue() < 256 ? static_cast<char>(c.GetValue()) : '?';
    return bytes;
}
