// A second set of whole-assembly fixtures, written by hand from the formats
// alone: listing layout, S-record packing, macro and structured expansions,
// messages and the closing lines. Each source sets its own options with OPT,
// so the caller's flags all start cleared.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "asm_files.h"

namespace {

const std::filesystem::path auditFolder = std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/golden_audit";

using Messages = std::vector<std::pair<int, std::string>>;

struct AuditFixture {
    const char* name;
    int errors;
    int warnings;
    Messages messages;   // (source line, text) as the message sink gets them
};

void PrintTo(const AuditFixture& f, std::ostream* os) {
    *os << f.name;
}

const AuditFixture fixtures[] = {
    {"layout", 1, 1, {{16, "ERROR: Invalid opcode\n"}}},
    {"records", 0, 0, {}},
    {"macros", 1, 0, {{12, "ERROR: Immediate data exceeds 8 bits\n"}}},
    {"structured", 1, 0, {{12, "ERROR: Invalid syntax\n"}}},
    {"warnings",
     4,
     3,
     {{2, "WARNING: Origin value is odd (Location counter set to next highest address)\n"},
      {3, "ERROR: Displacement out of range\n"},
      {8, "WARNING: DO expected\n"},
      {9, "ERROR: Immediate data exceeds 8 bits\n"},
      {10, "ERROR: Branch instruction displacement is out of range or invalid\n"},
      {12, "'Stop' AT 100%\n"},
      {13, "WARNING: END directive missing, starting address not set\n"}}},
    {"longline", 1, 0, {{10, "ERROR: Invalid opcode\n"}}},
};

Assembly assembleAudit(const AuditFixture& f) {
    AsmOptions options;
    options.war = false;
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / (std::string(f.name) + ".X68");
    writeWholeFile(source, readWholeFile(auditFolder / (std::string(f.name) + ".X68")));
    Assembly a = assemblePath(source, options);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return a;
}

class GoldenAuditTest : public ::testing::TestWithParam<AuditFixture> {};

TEST_P(GoldenAuditTest, ListingMatches) {
    const AuditFixture& f = GetParam();
    Assembly a = assembleAudit(f);
    EXPECT_EQ(a.listing, readWholeFile(auditFolder / (std::string(f.name) + ".L68")));
}

TEST_P(GoldenAuditTest, SRecordsMatch) {
    const AuditFixture& f = GetParam();
    Assembly a = assembleAudit(f);
    EXPECT_EQ(a.srec, readWholeFile(auditFolder / (std::string(f.name) + ".S68")));
}

TEST_P(GoldenAuditTest, MessagesAndCounts) {
    const AuditFixture& f = GetParam();
    Assembly a = assembleAudit(f);
    EXPECT_EQ(a.messages, f.messages);
    EXPECT_EQ(a.errors, f.errors);
    EXPECT_EQ(a.warnings, f.warnings);
    EXPECT_EQ(a.result, 0);
}

INSTANTIATE_TEST_SUITE_P(Audit, GoldenAuditTest, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<AuditFixture>& info) { return std::string(info.param.name); });

}  // namespace
