// The toolkit started for a benchmark of the IDE's windows.
#ifndef BENCH_TOOLKIT_H
#define BENCH_TOOLKIT_H

#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>

// Starts the toolkit with the program's arguments; false, said on the error
// stream, when there is no display.
inline bool StartToolkit(int& argc, char** argv)
{
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The toolkit could not start (is there a display?)\n");
        return false;
    }
    wxTheApp->CallOnInit();
    return true;
}

#endif
