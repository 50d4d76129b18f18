// The program's entry: the toolkit runs the application object.
#include <wx/app.h>

// Made by the application unit of the GUI library; naming it here also links
// that unit into the program.
wxAppConsole* wxCreateApp();

int main(int argc, char** argv)
{
    wxApp::SetInstance(wxCreateApp());
    return wxEntry(argc, argv);
}
