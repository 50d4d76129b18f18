// Assembler throughput: a generated source of about 100,000 lines mixing
// instructions of every family, macro calls and structured statements,
// assembled to a listing and an S-record file. Prints source lines per
// second, also for a quarter and a half of the source, so that a cost that
// grows faster than the number of lines or symbols shows in the figures.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PROTO.h"

namespace {

// One block of 50 source lines with four labels of its own.
void writeBlock(std::ofstream& out, int i) {
    out << "L" << i << "\tMOVE.L\tD0,D1\n"
        << "\tADD.W\t#1,D2\n"
        << "\tSUB.L\t(A0)+,D3\n"
        << "\tMULU\tD1,D2\n"
        << "\tDIVS\t#3,D4\n"
        << "\tAND.B\t#$0F,D5\n"
        << "\tOR.W\tD1,(A1)\n"
        << "\tEOR.L\tD2,D3\n"
        << "\tLSL.W\t#2,D0\n"
        << "\tROR.L\tD1,D2\n"
        << "\tBTST\t#3,D0\n"
        << "\tCMP.W\tV" << i << ",D1\n"
        << "\tLEA\tL" << i << "(PC),A2\n"
        << "\tMOVEM.L\tD0-D3/A0,-(SP)\n"
        << "\tMOVEM.L\t(SP)+,D0-D3/A0\n"
        << "\tJSR\tS" << i << "\n"
        << "\tIF D0 <EQ> #1 THEN\n"
        << "\tNOP\n"
        << "\tELSE\n"
        << "\tMOVEQ\t#2,D0\n"
        << "\tENDI\n"
        << "\tWHILE D1 <LT> #10 AND <PL> DO\n"
        << "\tADDQ.W\t#1,D1\n"
        << "\tENDW\n"
        << "\tFOR D2 = #1 TO #5 DO\n"
        << "\tADD.W\tD2,D3\n"
        << "\tENDF\n"
        << "\tDBLOOP D4 = #3\n"
        << "\tLSR.W\t#1,D5\n"
        << "\tUNLESS\n"
        << "\tREPEAT\n"
        << "\tSUBQ.W\t#1,D6\n"
        << "\tUNTIL D6 <LE> #0 DO\n"
        << "\tSWAP\tD0\n"
        << "\tEXT.L\tD1\n"
        << "\tTST.B\t(A0)\n"
        << "\tCLR.W\tD2\n"
        << "\tNEG.L\tD3\n"
        << "\tADDM\tD0,D1\n"
        << "\tMOVE.W\t(4,A0,D1.W),D7\n"
        << "\tEXG\tD0,A0\n"
        << "\tABCD\tD0,D1\n"
        << "\tSCC\tD0\n"
        << "\tDBRA\tD3,L" << i << "\n"
        << "\tBNE\tL" << i << "\n"
        << "* a comment line\n"
        << "\tMOVEQ\t#" << (i % 100) << ",D1\t; a trailing comment\n"
        << "W" << i << "\tEQU\t" << i << "\n"
        << "S" << i << "\tRTS\n"
        << "V" << i << "\tDC.W\tW" << i << "\n";
}

constexpr int BLOCK_LINES = 50;

// Writes a source of about `lines` lines and returns the number written.
int writeSource(const std::filesystem::path& path, int lines) {
    std::ofstream out(path);
    out << "ADDM\tMACRO\n\tADD.L\t\\1,\\2\n\tENDM\n";
    int written = 3;
    out << "START\tMOVEQ\t#0,D0\n";
    written++;
    for (int i = 0; written + BLOCK_LINES + 1 <= lines; i++) {
        writeBlock(out, i);
        written += BLOCK_LINES;
    }
    out << "\tEND\tSTART\n";
    return written + 1;
}

double assembleOnce(const std::filesystem::path& source, int* errors) {
    listFlag = true;
    objFlag = true;
    CEXflag = false;
    BITflag = false;
    CREflag = true;
    MEXflag = false;
    SEXflag = false;
    WARflag = true;
    setAsmMessageSink([](int, const std::string&) {});
    std::string src = source.string();
    std::string tmp = (source.parent_path() / "Vorlanetemp.tmp").string();
    std::vector<char> srcText(src.begin(), src.end());
    srcText.push_back('\0');
    std::vector<char> tmpText(tmp.begin(), tmp.end());
    tmpText.push_back('\0');
    auto start = std::chrono::steady_clock::now();
    assembleFile(srcText.data(), tmpText.data(), src);
    auto stop = std::chrono::steady_clock::now();
    *errors = errorCount;
    return std::chrono::duration<double>(stop - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (lines < 100)
        lines = 100;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane_asm_bench";
    std::filesystem::create_directories(folder);
    const int sizes[] = {lines / 4, lines / 2, lines};
    for (int size : sizes) {
        std::filesystem::path source = folder / "bench.X68";
        int written = writeSource(source, size);
        int errors = 0;
        double best = 1e30;
        for (int round = 0; round < 3; round++) {
            double t = assembleOnce(source, &errors);
            if (t < best)
                best = t;
        }
        std::printf("%7d source lines: %.3f s, %.0f source lines per second, %d errors\n", written, best,
                    written / best, errors);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
