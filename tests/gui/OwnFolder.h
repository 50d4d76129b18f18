// A frame whose program folder is a private temporary folder, so that the
// settings and template files it reads and writes are the test's own.
#ifndef TESTS_GUI_OWNFOLDER_H
#define TESTS_GUI_OWNFOLDER_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GuiTest.h"
#include "HEADER.h"

class OwnFolderTest : public FrameTest {
protected:
    void SetUp() override
    {
        std::string tmpl = ::testing::TempDir() + "vorlane_gui_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        folder = root + "/program/";
        std::filesystem::create_directory(folder);
        // The pictures lie beside the program, as they do beside the built one.
        std::filesystem::create_directory_symlink(VORLANE_SOURCE_DIR "/bmp", folder + "bmp");
        programPath() = wxString(folder + "vorlane");
        kept = ProgramPath;
        ProgramPath = [] { return programPath(); };
        BeforeStart();
        FrameTest::SetUp();
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        ProgramPath = kept;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Runs before the frame is built: files for the start-up to find.
    virtual void BeforeStart() {}

    // A new frame in place of the test's one, started as the program starts again.
    void Restart()
    {
        frame->Close(true);
        wxTheApp->ProcessIdle();
        frame = new Frame(nullptr, -1);
        alive = frame;
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(folder + name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(folder + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder + name); }

    std::string root;    // removed with everything in it after the test
    std::string folder;  // the program's folder, ending with "/"

private:
    static wxString& programPath()
    {
        static wxString path;
        return path;
    }
    ProgramPathSource kept = nullptr;
};

#endif
