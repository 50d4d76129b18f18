// The listing and S-record file of a source page, named by the assembler's
// own routine, so that the simulator loads and shows exactly what it wrote.
#ifndef GUI_OUTPUTFILES_H
#define GUI_OUTPUTFILES_H

#include <string>

#include <wx/string.h>

#include "ASSEMBLE.h"

// The output with `ext` (".L68", ".S68") of the source at `source`; empty when
// the page was never saved to a file.
inline wxString OutputFileOf(const wxString& source, const char* ext)
{
    if (source.empty())
        return wxString();
    return wxString(outputName(std::string(source.fn_str()), ext).c_str(), *wxConvFileName);
}

#endif
