// The settings file and the new-file template, both in the program's directory.
#include <fstream>

#include "HEADER.h"
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::LoadSettings() {}
void Vorlane_rivu2Frame::SaveSettings() {}

void Vorlane_rivu2Frame::LoadTemplateFile()
{
    std::ifstream in(AppPath + "template.NEW", std::ios::binary);
    if (!in) {
        StdFile = _("* A default template file could not be loaded\n"
                    "* Go to Options->AssemblerOptions to save a valid template file");
        return;
    }
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += line + "\n";
    }
    StdFile = FromCore(text);
}
