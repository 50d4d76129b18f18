// The application object.
#ifndef GUI_VORLANE_RIVU2APP_H
#define GUI_VORLANE_RIVU2APP_H

#include <memory>

#include <wx/app.h>
#include <wx/display.h>

class Vorlane_rivu2App : public wxApp {
public:
    bool OnInit() override;

    // The primary display, whose video mode full-screen output changes. It is
    // opened in OnInit: the toolkit has no display before it starts.
    std::unique_ptr<wxDisplay> Screen;
};

wxDECLARE_APP(Vorlane_rivu2App);

#endif
