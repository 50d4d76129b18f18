// The program's entry: the toolkit runs the application object.
#include <wx/app.h>

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
