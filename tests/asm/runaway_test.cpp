// Tiny sources that once made the assembler run for ever or write files of
// gigabytes: macro bodies that read what they append, expansions that grow
// without bound, code that fills the S-record file again and again. Each runs
// in a child process with a deadline, so that a returning fault fails the test
// instead of holding the run; each must end with an error message, no
// temporary file left and no output that looks like a good assembly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../deadline.h"
#include "SIMOPS2.h"
#include "asm_files.h"
#include "main.h"
#include "stdcrap.h"

namespace {

constexpr unsigned kDeadline = 120;   // seconds; each case ends in a few, even in a sanitizer build

struct Outcome {
    bool ended = false;
    int result = 0;
    int errors = -1;
    int warnings = -1;
    std::vector<std::string> messages;   // the texts, without their line ends
    std::string listing;                 // at most its last 64 KiB
    uintmax_t listingSize = 0;
    bool hasSrec = false;
    std::vector<std::string> leftovers;  // files in the folder other than source, listing and S-records
    double seconds = 0;

    bool said(const std::string& text) const {
        for (const std::string& m : messages)
            if (m.find(text) != std::string::npos)
                return true;
        return false;
    }
};

class Runaway : public ::testing::Test {
public:
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / "prog.X68";

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void writeFile(const std::string& name, const std::string& text) { writeWholeFile(folder / name, text); }

    // Assembles the text as prog.X68 in a child process.
    Outcome run(const std::string& text, const AsmOptions& options = {}) {
        writeWholeFile(source, text);
        const std::filesystem::path src = source;
        ChildOutcome child = runWithDeadline(
            [&src, &options](int fd) {
                Assembly a = assemblePath(src, options);
                std::ostringstream out;
                out << a.result << ' ' << a.errors << ' ' << a.warnings << '\n';
                for (const auto& m : a.messages) {
                    std::string t = m.second;
                    while (!t.empty() && t.back() == '\n')
                        t.pop_back();
                    for (char& c : t)
                        if (c == '\n')
                            c = ' ';
                    out << t << '\n';
                }
                writeAll(fd, out.str());
            },
            kDeadline);
        Outcome o;
        o.ended = child.ended && child.exitedCleanly;
        o.seconds = child.seconds;
        std::istringstream in(child.report);
        in >> o.result >> o.errors >> o.warnings;
        std::string l;
        std::getline(in, l);
        while (std::getline(in, l))
            o.messages.push_back(l);
        const std::filesystem::path list = folder / "prog.L68", srec = folder / "prog.S68";
        std::error_code ec;
        if (std::filesystem::exists(list)) {
            o.listingSize = std::filesystem::file_size(list, ec);
            std::string whole = readWholeFile(list);
            o.listing = whole.size() > 65536 ? whole.substr(whole.size() - 65536) : whole;
        }
        o.hasSrec = std::filesystem::exists(srec);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prog.", 0) != 0 && name.find(".X68") == std::string::npos &&
                name.find(".x68") == std::string::npos)
                o.leftovers.push_back(name);
        }
        return o;
    }
};

// What every one of these must end with: in time, counted as failed, the
// message in the list and in the listing, the temporary file gone.
void expectCleanFailure(const Outcome& o, const std::string& what) {
    ASSERT_TRUE(o.ended) << what << ": no end within " << kDeadline << " s";
    EXPECT_GE(o.errors, 1) << what;
    EXPECT_FALSE(o.messages.empty()) << what;
    EXPECT_TRUE(o.leftovers.empty()) << what << ": left " << o.leftovers.front();
    EXPECT_NE(o.listing.find("error"), std::string::npos) << what;
}

// The whole of a literal, NUL bytes included.
template <size_t N>
std::string bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; i++)
        s += piece;
    return s;
}

// Macro bodies with a NUL byte: the stored body lost its line end there, and
// an expansion defining a macro read back the lines it had just appended.
TEST_F(Runaway, NulInsideAMacroBodyEnds) {
    const std::vector<std::string> files = {
        bytes("M\tMACRO\nX\tMACRO\nN\tMACRO\n\tNOP\0\n\tENDM\n\tM\n\tEND\n"),
        bytes("M\tMACRO\nX\tMACRO\nN\tMACRO\n\0\tNOP\n\tENDM\n\tM\n\tEND\n"),
        bytes("M\tMACRO\nX\tMACRO\nN\tMACRO\n\tNOP\n\tENDM\0\n\tM\n\tEND\n"),
        bytes("M\tMACRO\n\tNOP\0\n\tENDM\n\tM\n\tM\n\tEND\n"),
        bytes("M\tMACRO\n\tDC.B\t\\1\0\n\tENDM\nN\tMACRO\n\tM\t1\n\tENDM\n\tN\n\tEND\n"),
        bytes("M\tMACRO\nX\tMACRO\n\tM\0\n\tENDM\n\tM\n\tEND\n"),
    };
    for (const std::string& text : files) {
        const Outcome o = run(text);
        ASSERT_TRUE(o.ended) << "no end within " << kDeadline << " s";
        EXPECT_TRUE(o.leftovers.empty());
        EXPECT_LT(o.listingSize, 1u << 20);
    }
    const Outcome o = run(files[0]);
    expectCleanFailure(o, "NUL after NOP");
    EXPECT_TRUE(o.said("ENDM expected"));
}

// A NUL inside a body that is otherwise fine costs nothing but what follows
// the NUL on its line: the ENDM after it still closes the body, so a call
// does not run on into the body stored next.
TEST_F(Runaway, NulInABodyLineKeepsTheBodyClosed) {
    const Outcome o = run(bytes("\tORG\t$1000\nM\tMACRO\n\tDC.B\t1\0junk\n\tENDM\nN\tMACRO\n\tDC.B\t2\n\tENDM\n"
                                "\tM\n\tM\n\tEND\t$1000\n"));
    ASSERT_TRUE(o.ended);
    EXPECT_EQ(o.errors, 0);
    ASSERT_TRUE(o.hasSrec);
    const SRecordImage image = loadSRecords(readWholeFile(folder / "prog.S68"));
    EXPECT_EQ(image.memory[0x1000], 1);
    EXPECT_EQ(image.memory[0x1001], 1);
    EXPECT_FALSE(image.written[0x1002]);
}

// An included file that ends inside a macro definition, a REPEAT or an IF.
TEST_F(Runaway, IncludeEndingInsideABlockEnds) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"N\tMACRO\n\tNOP\n", "M\tMACRO\nX\tMACRO\n\tINCLUDE\topen_macro.x68\n\tM\n\tEND\n"},
        {"N\tMACRO\n\tNOP", "M\tMACRO\nX\tMACRO\n\tINCLUDE\topen_macro.x68\n\tM\n\tM\n\tEND\n"},
        {"N\tMACRO\n\tNOP\n", "\tINCLUDE\topen_macro.x68\n\tN\n\tEND\n"},
        {"\tREPEAT\n\tNOP\n", "M\tMACRO\n\tINCLUDE\topen_macro.x68\n\tENDM\n\tM\n\tM\n\tEND\n"},
        {"\tREPEAT\n\tNOP\n", "\tINCLUDE\topen_macro.x68\n\tUNTIL\t<EQ>\n\tEND\n"},
        {"\tIF\tD0 <EQ> #0 THEN\n\tNOP\n", "\tINCLUDE\topen_macro.x68\n\tINCLUDE\topen_macro.x68\n\tEND\n"},
        {"\tIFEQ\t0\n\tNOP\n", "M\tMACRO\n\tINCLUDE\topen_macro.x68\n\tENDM\n\tM\n\tEND\n"},
        {"\tIFNE\t0\n\tNOP\n", "M\tMACRO\nX\tMACRO\n\tINCLUDE\topen_macro.x68\n\tM\n\tEND\n"},
    };
    for (const auto& c : cases) {
        writeFile("open_macro.x68", c.first);
        const Outcome o = run(c.second);
        ASSERT_TRUE(o.ended) << c.first << "---\n" << c.second;
        EXPECT_TRUE(o.leftovers.empty()) << c.second;
        EXPECT_LT(o.listingSize, 1u << 20) << c.second;
    }
    writeFile("open_macro.x68", cases[0].first);
    const Outcome o = run(cases[0].second);
    expectCleanFailure(o, "INCLUDE ending inside a macro");
    EXPECT_TRUE(o.said("ENDM expected"));
}

// A macro that calls itself twice: the nesting limit bounds the depth, not
// the 2^depth expansions. Pass 1, which writes no listing, always meets the
// bound on expansions; with the expansions listed, pass 2 may meet the
// listing's bound first.
TEST_F(Runaway, DoublingRecursionEnds) {
    const std::string doubling = "M\tMACRO\n\tIFNE\t\\1\n\tDC.B\t1\n\tM\t\\1-1\n\tM\t\\1-1\n\tENDC\n\tENDM\n";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Q\tMACRO\n\tQ\t\\1\\@\n\tQ\t\\1\\@\n\tENDM\n\tQ\tx\n\tEND\n", false},
        {"Q\tMACRO\n\tQ\t\\1\\@\n\tQ\t\\1\\@\n\tENDM\n\tQ\tx\n\tEND\n", true},
        {doubling + "\tM\t20\n\tEND\n", false},
        {doubling + "\tM\t20\n\tEND\n", true},
        {doubling + "\tM\t60\n\tEND\n", false},
    };
    for (const auto& c : cases) {
        AsmOptions options;
        options.mex = c.second;
        const Outcome o = run(c.first, options);
        expectCleanFailure(o, c.first);
        EXPECT_TRUE(o.said("Too many macro expansions")) << c.first;
        EXPECT_LT(o.listingSize, uintmax_t{40} << 20) << c.first;
        EXPECT_FALSE(o.hasSrec) << c.first;
    }
}

// Bodies that miss their ENDM: each is closed where its definition ended, so
// a call never runs on into the body stored after it.
TEST_F(Runaway, BodiesWithoutEndmStayApart) {
    const Outcome o = run("Q\tMACRO\nA\tMACRO\n\tB\t\\1\\@\n\tENDM\nB\tMACRO\n\tQ\t\\1\\@\nC\tMACRO\n\tQ\tx\n\tEND\n");
    expectCleanFailure(o, "bodies without ENDM");
    EXPECT_TRUE(o.said("ENDM expected"));

    const Outcome apart = run(
        "\tORG\t$1000\nA\tMACRO\n\tDC.B\t1\nX\tMACRO\n\tDC.B\t9\n\tENDM\n"
        "B\tMACRO\n\tDC.B\t2\n\tENDM\n\tA\n\tB\n\tEND\t$1000\n");
    ASSERT_TRUE(apart.ended);
    EXPECT_EQ(apart.errors, 1);   // ENDM expected
    const SRecordImage image = loadSRecords(readWholeFile(folder / "prog.S68"));
    // A's body is DC.B 1 alone: its call runs neither X's line nor B's body.
    EXPECT_EQ(image.memory[0x1000], 9);
    EXPECT_EQ(image.memory[0x1001], 1);
    EXPECT_EQ(image.memory[0x1002], 2);
    EXPECT_FALSE(image.written[0x1003]);
}

// A MACRO line made by an expansion defines a macro from the rest of the
// running body; the body's ENDM that it takes ends the expansion as well.
TEST_F(Runaway, DefinitionInsideAnExpansionEndsWithItsBody) {
    const Outcome o = run(
        "\tORG\t$1000\nM\tMACRO\n\\@\t\\1\n\tDC.B\t1\n\tENDM\nN\tMACRO\n\tDC.B\t2\n\tENDM\n"
        "\tM\tMACRO\n\tN\n\t_0\n\tEND\t$1000\n");
    ASSERT_TRUE(o.ended);
    EXPECT_EQ(o.errors, 0) << (o.messages.empty() ? "" : o.messages[0]);
    const SRecordImage image = loadSRecords(readWholeFile(folder / "prog.S68"));
    EXPECT_EQ(image.memory[0x1000], 2);
    EXPECT_EQ(image.memory[0x1001], 1);   // _0, the macro the expansion defined
    EXPECT_FALSE(image.written[0x1002]);
}

// Macros defined anew by every call, each copying a few kilobytes of body
// into the temporary file.
TEST_F(Runaway, StoredBodiesStopAtTheirBound) {
    const std::string filler = "\tDC.B\t1\t; " + std::string(230, 'f') + "\n";
    const Outcome o = run("M\tMACRO\n\\@\t\\1\n" + repeated(filler, 12) + "\tENDM\n" +
                          "D\tMACRO\n\tIFNE\t\\1\n\tD\t\\1-1\n\tD\t\\1-1\n\tENDC\n\tM\tMACRO\n\tENDM\n"
                          "\tD\t17\n\tEND\n");
    expectCleanFailure(o, "stored bodies");
    EXPECT_TRUE(o.said("Macro definitions too large"));
    EXPECT_FALSE(o.hasSrec);
}

// The listing of a source of a few kilobytes that recurses to the nesting
// limit, each level listing a few thousand lines.
TEST_F(Runaway, ListingStopsAtItsBound) {
    AsmOptions options;
    options.mex = true;
    const Outcome o = run("M\tMACRO\n" + repeated("\tNOP\n", 2500) + "\tM\n\tENDM\n\tM\n\tEND\n", options);
    expectCleanFailure(o, "deep listing");
    EXPECT_TRUE(o.said("Listing file too large"));
    EXPECT_NE(o.listing.find("Listing file too large"), std::string::npos);
    EXPECT_LT(o.listingSize, uintmax_t{40} << 20);
    EXPECT_FALSE(o.hasSrec);
}

// Thirty-two copies of a 16 MiB block: the S-record file stops at its bound
// and is not left behind, nor is an older one.
TEST_F(Runaway, SRecordFileStopsAtItsBound) {
    const std::string text =
        "B\tMACRO\n\tORG\t0\n\tDCB.L\t$3FFFFF,-1\n\tENDM\n"
        "C\tMACRO\n\tB\n\tB\n\tB\n\tB\n\tENDM\n" +
        repeated("\tC\n", 8) + "\tEND\n";
    writeFile("prog.S68", "S1051000AABB8F\nS9030000FC\n");   // what an earlier assembly left
    const Outcome o = run(text);
    expectCleanFailure(o, "S-record bound");
    EXPECT_TRUE(o.said("S-Record file too large"));
    EXPECT_FALSE(o.hasSrec);
}

// A program that fills the whole memory assembles and loads, with DCB and
// with INCBIN.
TEST_F(Runaway, FullMemoryImageStillAssembles) {
    std::string bin(0x1000000 - 0x1000 - 1, '\0');
    for (size_t i = 0; i < bin.size(); i++)
        bin[i] = static_cast<char>(i * 7 + (i >> 12));
    writeFile("image.bin", bin);
    const std::vector<std::string> files = {
        "\tORG\t0\n\tDCB.L\t$3FFFFF,$5A5AA5A5\n\tDC.L\t$5A5AA5A5\n\tEND\t$1000\n",
        "\tORG\t0\n\tDCB.L\t$400,$5A5AA5A5\n\tINCBIN\timage.bin\n\tDC.B\t$A5\n\tEND\t$1000\n",
    };
    for (const std::string& text : files) {
        const Outcome o = run(text);
        ASSERT_TRUE(o.ended) << text;
        EXPECT_EQ(o.errors, 0) << text << (o.messages.empty() ? "" : o.messages[0]);
        ASSERT_TRUE(o.hasSrec) << text;
        const SRecordImage image = loadSRecords(readWholeFile(folder / "prog.S68"));
        EXPECT_TRUE(image.valid) << text;
        EXPECT_TRUE(image.ended) << text;
        EXPECT_EQ(image.start, 0x1000u) << text;
        EXPECT_TRUE(std::all_of(image.written.begin(), image.written.end(), [](bool w) { return w; })) << text;
        EXPECT_EQ(image.memory[0], 0x5A);
        EXPECT_EQ(image.memory[0xFFF], 0xA5);
        EXPECT_EQ(image.memory[0x1000], text.find("INCBIN") == std::string::npos ? 0x5A : bin[0]);
        EXPECT_EQ(image.memory[0xFFFFFF], 0xA5);
    }
}

// A macro of a hundred lines that calls itself twice: the expansion bound
// alone lets ten million lines through, each with its message when they are
// bad. The lines of a pass are bounded, and the message list gets at most a
// thousand messages and one that says the rest are left out, with the
// listing on and off, for bad lines, good ones and warnings.
TEST_F(Runaway, SelfCallingMacroOfManyLinesEndsPromptly) {
    const std::vector<std::pair<const char*, std::string>> bodies = {
        {"bad lines", "\tXYZZY\tD0\n"},
        {"good lines", "\tNOP\n"},
        {"warnings", "\tMOVE.L\t#'ABCDE',D0\n"},
    };
    for (const auto& body : bodies) {
        const std::string text = "M\tMACRO\n" + repeated(body.second, 100) + "\tM\t\\1-1\n\tM\t\\1-1\n\tENDM\n\tM\t20\n";
        for (bool list : {false, true}) {
            AsmOptions options;
            options.list = list;
            const Outcome o = run(text, options);
            const std::string what = std::string(body.first) + (list ? ", listing on" : ", listing off");
            ASSERT_TRUE(o.ended) << what;
            EXPECT_GE(o.errors, 1) << what;
            EXPECT_FALSE(o.hasSrec) << what;
            EXPECT_TRUE(o.leftovers.empty()) << what;
            EXPECT_TRUE(o.said("Too many lines assembled") || o.said("too large")) << what;
            EXPECT_LE(o.messages.size(), 1010u) << what;
            if (o.errors + o.warnings > 1000) {
                EXPECT_TRUE(o.said("Too many errors and warnings, the rest are not shown")) << what;
            }
        }
    }
}

// Past a thousand messages the list gets one more that says so; the counts
// and the listing still hold every one, and a bound that stops the assembly
// still reaches the list.
TEST_F(Runaway, MessagesStopAfterAThousand) {
    const Outcome o = run(repeated("\tXYZZY\n", 1500) + repeated("\tMOVE.L\t#'ABCDE',D0\n", 20) + "\tEND\t0\n");
    ASSERT_TRUE(o.ended);
    EXPECT_EQ(o.errors, 1500);
    EXPECT_EQ(o.warnings, 20);
    ASSERT_EQ(o.messages.size(), 1001u);
    EXPECT_EQ(o.messages[999], "ERROR: Invalid opcode");
    EXPECT_EQ(o.messages[1000], "ERROR: Too many errors and warnings, the rest are not shown");
    const std::string listing = readWholeFile(folder / "prog.L68");
    size_t listed = 0;
    for (size_t at = listing.find("ERROR: Invalid opcode"); at != std::string::npos;
         at = listing.find("ERROR: Invalid opcode", at + 1))
        listed++;
    EXPECT_EQ(listed, 1500u);

    const Outcome stopped = run(repeated("\tXYZZY\n", 1500) +
                                "M\tMACRO\n\tIFNE\t\\1\n\tM\t\\1-1\n\tM\t\\1-1\n\tENDC\n\tENDM\n\tM\t20\n\tEND\t0\n");
    ASSERT_TRUE(stopped.ended);
    EXPECT_EQ(stopped.messages.size(), 1002u);
    EXPECT_TRUE(stopped.said("Too many macro expansions"));
}

// Sources of more than a million lines, whole or through INCLUDE, are no
// runaway: they assemble.
TEST_F(Runaway, MillionLineSourcesStillAssemble) {
    const std::string lines = repeated("\tNOP\n", 1100000);
    writeFile("big.x68", lines);
    for (const std::string& text : {"\tORG\t$1000\n" + lines + "\tEND\t$1000\n",
                                    std::string("\tORG\t$1000\n\tINCLUDE\tbig.x68\n\tEND\t$1000\n")}) {
        AsmOptions options;
        options.list = false;
        const Outcome o = run(text, options);
        ASSERT_TRUE(o.ended);
        EXPECT_EQ(o.errors, 0) << (o.messages.empty() ? "" : o.messages[0]);
        ASSERT_TRUE(o.hasSrec);
        const SRecordImage image = loadSRecords(readWholeFile(folder / "prog.S68"));
        EXPECT_EQ(image.memory[0x1000 + 2 * 1100000 - 1], 0x71);
        EXPECT_FALSE(image.written[0x1000 + 2 * 1100000]);
    }
}

}  // namespace
