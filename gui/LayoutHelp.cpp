/*
 * Fits a fixed layout to the fonts, text sizes and pictures the running toolkit really has. The
 * functions share no state; each works on the window, path or font values it is handed. The sizing
 * and caption helpers measure controls as they stand, so fonts and texts must be set before them,
 * and sizes settled before captions move or an extent is taken.
 */
#include "LayoutHelp.h"

#include <algorithm>
#include <cstring>

#include <wx/filefn.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/window.h>

wxFont LayoutFont(int pointSize, wxFontFamily family, wxFontWeight weight, const wxString& face)
{
    // The layout was drawn with fonts of another desktop; these are fixed-pitch.
    static const wxString fixedPitch[] = {"Courier New", "Monospace", "Monospace-Bold",
                                          "Lucida Console"};
    wxString useFace = face;
    // An empty face skips the lookup, and the caller's family then decides alone, as it does for a
    // missing face outside the list.
    if (!face.empty() && !wxFontEnumerator::IsValidFacename(face)) {
        useFace.clear();
        if (std::find(std::begin(fixedPitch), std::end(fixedPitch), face) != std::end(fixedPitch))
            family = wxFONTFAMILY_TELETYPE;
    }
    return wxFont(pointSize, family, wxFONTSTYLE_NORMAL, weight, false, useFace,
                  wxFONTENCODING_DEFAULT);
}

void KeepGivenOrBest(wxWindow* win, const wxSize& given)
{
    wxSize need = win->GetBestSize();
    if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(win)) {
        // A single-line box needs room for its text, not the toolkit's default width.
        if (!text->IsMultiLine())
            need = text->GetSizeFromText(text->GetValue().empty() ? wxString("0") : text->GetValue());
    }
    // Each side is widened on its own: 80x20 given and 60x27 needed make 80x27.
    const wxSize size(std::max(given.x, need.x), std::max(given.y, need.y));
    if (size != win->GetSize())
        win->SetInitialSize(size);
}

wxSize ChildrenExtent(const wxWindow* win)
{
    wxSize extent(0, 0);
    for (const wxWindow* child : win->GetChildren()) {
        const wxRect r = child->GetRect();
        // GetRight is the last column inside the rectangle, hence the 1: a child at x 10, 20 wide,
        // needs 30. Without children the extent stays 0x0.
        extent.x = std::max(extent.x, r.GetRight() + 1);
        extent.y = std::max(extent.y, r.GetBottom() + 1);
    }
    return extent;
}

void KeepCaptionBeforeBox(wxWindow* caption, wxWindow* box)
{
    const int gap = 2;  // between a caption's text and its box
    const wxRect c = caption->GetRect();
    const wxRect b = box->GetRect();
    if (c.GetRight() + gap < b.x)
        return;
    const int x = std::max(0, b.x - gap - c.width);
    caption->Move(x, c.y);
    // True only when the caption was stopped at 0: 40 wide before a box at x 30, it pushes the box
    // to 42.
    if (x + c.width + gap > b.x)
        box->Move(x + c.width + gap, b.y);
}

wxBitmap LoadPicture(const wxString& path, const wxSize& fallback)
{
    wxBitmap picture;
    if (wxFileExists(path)) {
        wxLogNull quiet;  // an unreadable picture is not worth a message box at start
        picture.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    if (!picture.IsOk()) {
        wxImage empty(fallback.x, fallback.y, true);
        empty.InitAlpha();
        // InitAlpha leaves every pixel opaque; zeroing the one alpha byte per pixel makes the
        // black image invisible.
        std::memset(empty.GetAlpha(), 0, static_cast<size_t>(fallback.x) * fallback.y);
        picture = wxBitmap(empty);
    }
    return picture;
}
