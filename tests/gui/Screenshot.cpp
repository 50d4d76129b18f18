/*
 * Copies a window's screen rectangle from the X server into an image and writes that out.
 */
#include "Screenshot.h"

#include <wx/image.h>

#include "XServer.h"

bool SaveWindowPicture(wxWindow* w, const wxString& path)
{
    const wxRect r = w->GetScreenRect();
    const std::vector<uint32_t> pixels = GrabScreen(r.x, r.y, r.width, r.height);
    // A failed grab comes back empty and must stop here, before the loops index it.
    if (pixels.size() != static_cast<size_t>(r.width) * r.height)
        return false;
    wxImage image(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * r.width + x];
            image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
