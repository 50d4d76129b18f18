// The shared formatting helpers, the debug box, the byte strings of the core,
// and the layout's adaptations (fonts, sizes, pictures).
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stattext.h>

#include "GuiTest.h"
#include "HEADER.h"
#include "LayoutHelp.h"
#include "stdcrap.h"

TEST(Convert, PadsHexDecimalAndOctalWithoutCutting)
{
    // The rows show how a base is chosen: 16 gives hex, 10, 12 and 15 give decimal, and 9 or less,
    // even 0 or a negative number, gives octal. So 8 with base 2 becomes "10", padded to "0010".
    // The size is a minimum: 89ABCDEF keeps its eight digits at size 2, and a size of 0 or -1 pads
    // nothing.
    const struct {
        uint32_t value;
        int base, size;
        char pad;
        const char* text;
    } cases[] = {
        {255, 16, 8, '0', "000000FF"},   {255, 10, 0, '0', "255"},
        {8, 2, 4, '0', "0010"},          {0x89ABCDEF, 16, 2, '0', "89ABCDEF"},
        {10, 12, 5, '*', "***10"},       {0xDEADBEEF, 16, 8, '0', "DEADBEEF"},
        {0xFFFFFFFF, 10, 0, ' ', "4294967295"}, {7, 15, 3, ' ', "  7"},
        {8, 9, 0, '0', "10"},            {8, 0, 0, '0', "10"},
        {8, -3, 2, '0', "10"},           {0, 16, 4, '0', "0000"},
        {0xAB, 16, -1, '0', "AB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert(c.value, c.base, c.size, c.pad), c.text)
            << c.value << " base " << c.base << " size " << c.size;
}

TEST(ToString, DefaultTextOfEachType)
{
    EXPECT_EQ(ToString('A'), "A");
    EXPECT_EQ(ToString(-7), "-7");
    // This value does not fit a signed 32-bit number, and the next one, 2 to the power of 40,
    // needs 64 bits; a conversion through a narrower type would show here.
    EXPECT_EQ(ToString(4000000000u), "4000000000");
    EXPECT_EQ(ToString(uint64_t(1) << 40), "1099511627776");
}

namespace {
wxString lastText, lastCaption;
long lastStyle = 0;
// The start value is a pointer no window can have, and it is never followed. Finding nullptr later
// therefore proves that Record ran and was given no parent.
wxWindow* lastParent = reinterpret_cast<wxWindow*>(1);
// Takes the place of the real message box: it keeps the four arguments for the test to compare and
// answers OK at once, so nothing waits for a click.
int Record(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    lastText = text;
    lastCaption = caption;
    lastStyle = style;
    lastParent = parent;
    return wxOK;
}
}  // namespace

TEST(DM, ShowsTextOrNumberUnderDebugCaption)
{
    MessageBoxHook previous = SetMessageBoxHook(Record);
    DM("Not Currently Implemented");
    EXPECT_EQ(lastText, "Not Currently Implemented");
    EXPECT_EQ(lastCaption, "Debug Msg...");
    EXPECT_EQ(lastStyle, wxOK | wxCENTRE);
    EXPECT_EQ(lastParent, nullptr);
    DM(4294967295u);
    EXPECT_EQ(lastText, "4294967295");
    // The hook stays set after the test ends, so the earlier one is put back for the tests that
    // follow.
    SetMessageBoxHook(previous);
}

TEST(CoreBytes, EveryByteIsOneCharacterAndBack)
{
    std::string all;
    // Byte 0 is left out because it has its own check at the end of the test, with an explicit
    // length.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const wxString text = FromCore(all);
    // The lengths must agree before the loop, which indexes the text by the positions of the byte
    // string.
    ASSERT_EQ(text.length(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(text[i].GetValue(), static_cast<unsigned char>(all[i]));
    EXPECT_EQ(ToCore(text), all);
    // The euro sign is U+20AC, above FF, so no single byte can hold it and it becomes a question
    // mark; U+00E9 fits and becomes the byte E9.
    EXPECT_EQ(ToCore(wxString::FromUTF8("\xE2\x82\xAC=\xC3\xA9")), "?=\xE9");
    EXPECT_EQ(FromCore(static_cast<const char*>(nullptr)), "");
    // With the length given, the zero byte in the middle is a character like the others: the
    // result has three, not one.
    EXPECT_EQ(FromCore(std::string("a\0b", 3)).length(), 3u);
}

TEST(SharedConstants, VersionTitleAndPalette)
{
    EXPECT_EQ(BUILD_VERSION, "v0.1.0");
    EXPECT_EQ(AppTitle, "Vorlane Studio BETA");
    EXPECT_EQ(cMedGray, wxColour(160, 160, 164));
    EXPECT_EQ(cLtGray, wxColour(192, 192, 192));
    EXPECT_EQ(cLtGray.Alpha(), 255);
    const wxColour defaults[] = {DEFAULT_COMMENT_COLOR, DEFAULT_DIRECTIVE_COLOR, DEFAULT_LABEL_COLOR,
                                 DEFAULT_UNKNOWN_COLOR, DEFAULT_OPCODE_COLOR,    DEFAULT_OPERAND_COLOR,
                                 DEFAULT_STRUCTURE_COLOR, DEFAULT_ERROR_COLOR,   DEFAULT_STRING_COLOR};
    // Paired by index with the array above, so the number in a failure message names the role: 0
    // is the comment colour, 8 the string colour.
    const wxColour expected[] = {cBlue, cGreen, cPurple, cOlive, cBlack, cBlack, cMaroon, cRed, cTeal};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(defaults[i], expected[i]) << i;
}

TEST(LayoutFont, MissingFaceFallsBackToItsFamily)
{
    // The family asked for is a proportional one, yet the font must come out fixed in width,
    // whether or not the face is installed.
    const wxFont fixed = LayoutFont(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, "Lucida Console");
    EXPECT_TRUE(fixed.IsOk());
    EXPECT_TRUE(fixed.IsFixedWidth()) << fixed.GetFaceName();
    EXPECT_EQ(fixed.GetPointSize(), 10);
    const wxFont bold = LayoutFont(9, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD, "No Such Face At All");
    EXPECT_TRUE(bold.IsOk());
    EXPECT_EQ(bold.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(bold.GetPointSize(), 9);
}

TEST(LayoutSize, TooSmallControlsGrowButKeepTheirPlace)
{
    wxFrame* host = new wxFrame(nullptr, wxID_ANY, "host");
    wxStaticText* text = new wxStaticText(host, wxID_ANY, "A caption wider than ten pixels",
                                          wxPoint(7, 9), wxSize(10, 5));
    KeepGivenOrBest(text, wxSize(10, 5));
    EXPECT_EQ(text->GetPosition(), wxPoint(7, 9));
    EXPECT_GE(text->GetSize().x, text->GetBestSize().x);
    EXPECT_GE(text->GetSize().y, text->GetBestSize().y);
    wxStaticText* wide = new wxStaticText(host, wxID_ANY, "x", wxPoint(0, 40), wxSize(300, 60));
    KeepGivenOrBest(wide, wxSize(300, 60));
    EXPECT_EQ(wide->GetSize(), wxSize(300, 60)) << "a large enough size is kept";
    host->Destroy();
    // Destroy only marks a top-level window for deletion; the idle step carries it out, and the
    // two texts go with their parent.
    wxTheApp->ProcessIdle();
}

TEST(LoadPicture, MissingFileGivesAnEmptyPictureSilently)
{
    // The counter runs through the whole program, so the test compares with its value on entry and
    // not with zero.
    const int errors = probe::loggedErrors;
    const wxBitmap missing = LoadPicture("./bmp/no-such-picture.bmp", wxSize(12, 14));
    EXPECT_TRUE(missing.IsOk());
    EXPECT_EQ(missing.GetSize(), wxSize(12, 14));
    const wxString junk = wxFileName::CreateTempFileName("vorlane");
    {
        // The file object lives in its own block so that its destructor closes the file before
        // LoadPicture reads it.
        wxFile f(junk, wxFile::write);
        f.Write("not a bitmap", 12);
    }
    const wxBitmap unreadable = LoadPicture(junk);
    EXPECT_TRUE(unreadable.IsOk());
    wxRemoveFile(junk);
    EXPECT_EQ(probe::loggedErrors, errors);
    // The path is relative to the working directory. Started from a folder without the pictures,
    // the test skips this comparison.
    if (wxFileExists("bmp/toolbar/new.bmp")) {
        wxImage real("bmp/toolbar/new.bmp");
        EXPECT_EQ(LoadPicture("./bmp/toolbar/new.bmp").GetSize(), real.GetSize());
    }
}

namespace {

bool SamePicture(const wxBitmap& shown, const wxString& file)
{
    const wxImage a = shown.ConvertToImage(), b(file);
    // Compares three bytes a pixel, red, green and blue. The sizes come first because std::equal
    // reads as many bytes from the second picture as the first one has.
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

}  // namespace

TEST(MissingPictures, TheFrameStillStartsWithoutAnyMessage)
{
    const wxString empty = wxFileName::CreateTempFileName("vorlane-nobmp");
    // CreateTempFileName leaves a real file behind to reserve its name. It has to go before a
    // folder of the same name can be made.
    wxRemoveFile(empty);
    ASSERT_TRUE(wxMkdir(empty));
    const int errors = probe::loggedErrors;
    const int asserts = probe::asserts;
    {
        // A program whose folder holds no pictures.
        ProgramPathAs program(empty + "/vorlane");
        Frame* frame = new Frame(nullptr, -1);
        // The weak reference turns null when the frame is deleted, which lets the test prove below
        // that Close and the idle step really ended it.
        wxWeakRef<Frame> alive(frame);
        EXPECT_TRUE(frame->ToolBarItem1->GetNormalBitmap().IsOk());
        // The button has a valid picture, but not the real one, so the program did not find its
        // pictures by some other way.
        EXPECT_FALSE(SamePicture(frame->ToolBarItem1->GetNormalBitmap(), VORLANE_SOURCE_DIR "/bmp/toolbar/new.bmp"));
        EXPECT_TRUE(frame->BitmapButton1->GetBitmapLabel().IsOk());
        frame->Close(true);
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(probe::loggedErrors, errors);
    EXPECT_EQ(probe::asserts, asserts);
    PumpEvents(50);
    wxRmdir(empty);
}

// Started from any folder (a student's own), the program shows its pictures.
TEST(ProgramPictures, AreFoundBesideTheProgramWhateverFolderItStartsIn)
{
    const wxString here = wxGetCwd();
    const wxString elsewhere = wxFileName::CreateTempFileName("vorlane-cwd");
    wxRemoveFile(elsewhere);
    ASSERT_TRUE(wxMkdir(elsewhere));
    // The order counts: the folder changes before the frame is built, since the constructor loads
    // the pictures, and changes back right after it, so that later tests find their relative
    // paths.
    ASSERT_TRUE(wxSetWorkingDirectory(elsewhere));
    Frame* frame = new Frame(nullptr, -1);
    wxWeakRef<Frame> alive(frame);
    wxSetWorkingDirectory(here);
    EXPECT_TRUE(SamePicture(frame->ToolBarItem1->GetNormalBitmap(), VORLANE_SOURCE_DIR "/bmp/toolbar/new.bmp"));
    EXPECT_TRUE(SamePicture(frame->ToolBarItem13->GetNormalBitmap(), VORLANE_SOURCE_DIR "/bmp/toolbar/assemble.bmp"));
    EXPECT_TRUE(SamePicture(frame->BitmapButton1->GetBitmapLabel(), VORLANE_SOURCE_DIR "/bmp/hardware/toggleswitchOn.bmp"));
    frame->Close(true);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(alive);
    // wxRmdir removes empty folders, and by now the process has left this one.
    wxRmdir(elsewhere);
}
