// The symbol table: definitions in both passes, flags, the 33-character
// names, bucket order and the printed table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>

#include "asm_fixture.h"

// Tests the symbol table through define, lookup and the printed listing. Names are spread over 27
// buckets by their first character, and each bucket is a linked list kept in byte order. Table and
// pass state are global, so the fixture resets them before each test and empties the table
// afterwards. Result codes are passed by pointer and stay set until the caller clears them, which
// is why the tests zero the code between checks.
class SymbolTest : public ::testing::Test {
protected:
    void SetUp() override { resetAssembler(); }
    void TearDown() override { clearSymbols(); }
};

// A to Z map to 0 to 25 by the first character; everything else, lower case included, shares
// bucket 26.
TEST_F(SymbolTest, HashBuckets) {
    EXPECT_EQ(hash("ALPHA"), 0);
    EXPECT_EQ(hash("ZED"), 25);
    EXPECT_EQ(hash("_TMP"), 26);
    EXPECT_EQ(hash(".1A"), 26);
    EXPECT_EQ(hash("alpha"), 26);
}

TEST_F(SymbolTest, DefineThenRedefineInPassOne) {
    int code = 0;
    symbolEntry* e = define("START", 0x1000, false, true, &code);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(e->value, 0x1000);
    EXPECT_EQ(e->flags, 0);

    // The redefinition is reported through the code, yet the existing entry is still returned, so
    // callers cannot tell it from the pointer.
    code = 0;
    symbolEntry* again = define("START", 0x2000, false, true, &code);
    EXPECT_EQ(code, E_MULTIPLE_DEFS);
    EXPECT_EQ(again, e);
    EXPECT_EQ(e->value, 0x1000);  // the first definition stays
}

// The rows depend on their order: the first TWICE row marks the symbol as met in pass 2, and only
// then does a different value count as a multiple definition. MOVED has no such mark yet, so its
// other value is a phase error.
TEST_F(SymbolTest, PassTwoChecks) {
    definePass1("SAME", 0x10);
    definePass1("MOVED", 0x20);
    definePass1("TWICE", 0x30);
    pass2 = true;
    struct Case {
        const char* name;
        int32_t value;
        int code;
    } cases[] = {
        {"SAME", 0x10, 0},              // same value: nothing
        {"MOVED", 0x22, E_PHASE_ERROR}, // address moved between the passes
        {"TWICE", 0x30, 0},             // first definition met in pass 2
        {"TWICE", 0x30, 0},             // second definition, same value: nothing
        {"TWICE", 0x40, E_MULTIPLE_DEFS},  // second definition, other value
        {"NEWONE", 0x50, E_UNDEFINED},  // met only in pass 2
    };
    for (const Case& c : cases) {
        int code = 0;
        define(c.name, c.value, true, true, &code);
        EXPECT_EQ(code, c.code) << c.name << " " << c.value;
    }
    int code = 0;
    symbolEntry* e = lookup("SAME", 0, &code);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->flags & SYM_PASS2);
    EXPECT_EQ(lookup("MOVED", 0, &code)->value, 0x20);  // only SET symbols take the new value
}

// With the fourth argument false a changed value, here 1 to 2, raises no phase error.
TEST_F(SymbolTest, PassTwoWithoutCheckNeverComplains) {
    definePass1("X", 1);
    pass2 = true;
    int code = 0;
    define("X", 2, true, false, &code);
    EXPECT_EQ(code, 0);
}

// Uses the unchecked form, since a SET symbol may change its value many times; each definition
// overwrites the last, and the pass 2 flag is added to SYM_SET.
TEST_F(SymbolTest, SetSymbolTakesEachNewValueInPassTwo) {
    definePass1("COUNT", 1, SYM_SET);
    pass2 = true;
    int code = 0;
    symbolEntry* e = define("COUNT", 5, true, false, &code);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, 5);
    e = define("COUNT", 7, true, false, &code);
    EXPECT_EQ(e->value, 7);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(e->flags, SYM_SET | SYM_PASS2);
}

TEST_F(SymbolTest, FlagsOfRegAndMacroSurviveLookup) {
    definePass1("SAVED", 0x00FF, SYM_REG);
    definePass1("MYMAC", 42, SYM_MACRO);
    int code = 0;
    EXPECT_EQ(lookup("SAVED", 0, &code)->flags, SYM_REG);
    EXPECT_EQ(lookup("MYMAC", 0, &code)->flags, SYM_MACRO);
    EXPECT_EQ(code, 0);
}

TEST_F(SymbolTest, EarlierHighCodeStopsDefinition) {
    // The code is also an input: an error already present makes define enter the name but leave
    // its value at 0.
    int code = E_UNDEFINED;
    symbolEntry* e = define("LATE", 9, false, true, &code);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, 0);  // created, but no value stored
}

TEST_F(SymbolTest, LookupWithoutCreateRaisesUndefined) {
    int code = 0;
    EXPECT_EQ(lookup("NOWHERE", 0, &code), nullptr);
    EXPECT_EQ(code, E_UNDEFINED);
}

// Both long names share their first 33 characters and so lead to one entry. Looking up finds it
// without complaint, while asking to create it again reports a multiple definition.
TEST_F(SymbolTest, NamesAreSignificantToThirtyThreeCharacters) {
    std::string base(33, 'N');
    std::string longA = base + "AAAAAAA";
    std::string longB = base + "BBBBBBB";
    int code = 0;
    symbolEntry* e = lookup(longA.c_str(), 1, &code);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::strlen(e->name), 33u);
    EXPECT_EQ(lookup(longB.c_str(), 0, &code), e);
    EXPECT_EQ(lookup(base.c_str(), 0, &code), e);
    EXPECT_EQ(code, 0);
    lookup(longB.c_str(), 1, &code);
    EXPECT_EQ(code, E_MULTIPLE_DEFS);
    // One character fewer is another name.
    EXPECT_EQ(lookup(std::string(32, 'N').c_str(), 0, &code), nullptr);
}

TEST_F(SymbolTest, ClearEmptiesTheTable) {
    definePass1("GONE", 1);
    clearSymbols();
    int code = 0;
    EXPECT_EQ(lookup("GONE", 0, &code), nullptr);
    EXPECT_EQ(code, E_UNDEFINED);
    // The list heads themselves must be null, or a later walk would follow pointers to released
    // entries.
    for (symbolEntry* head : htable)
        EXPECT_EQ(head, nullptr);
}

// Many names in random order: every bucket list stays in byte order, holds
// each name once, and every name is found again.
TEST_F(SymbolTest, BucketListsStayOrderedUnderManyInsertions) {
    // The fixed seed makes the generator deliver the same numbers on each run, so a failure can be
    // repeated.
    std::mt19937 rng(1234);
    const char first[] = "ABMZ_.9";
    std::set<std::string> names;
    // The set drops duplicates, so the loop runs until there are 20000 different names. At 2 to 13
    // characters they stay below the 33 significant ones and cannot merge.
    while (names.size() < 20000) {
        std::string n(1, first[rng() % 7]);
        int len = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < len; i++)
            n += "ABCXYZ019_$"[rng() % 11];
        names.insert(n);
    }
    std::vector<std::string> shuffled(names.begin(), names.end());
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    int32_t v = 0;
    // Each value is the name's position in the shuffled order, which the last loop uses to check
    // that a lookup found the right entry.
    for (const std::string& n : shuffled)
        definePass1(n.c_str(), v++);

    size_t seen = 0;
    for (int b = 0; b < 27; b++) {
        const symbolEntry* prev = nullptr;
        for (const symbolEntry* e = htable[b]; e != nullptr; e = e->next) {
            EXPECT_EQ(hash(e->name), b);
            if (prev != nullptr) {
                // Strictly less, so a name entered twice fails as well as one out of order.
                ASSERT_LT(std::strcmp(prev->name, e->name), 0);
            }
            prev = e;
            seen++;
        }
    }
    // Order alone would not reveal a name lost during insertion; the count does.
    EXPECT_EQ(seen, names.size());
    for (size_t i = 0; i < shuffled.size(); i++) {
        int code = 0;
        symbolEntry* e = lookup(shuffled[i].c_str(), 0, &code);
        ASSERT_NE(e, nullptr) << shuffled[i];
        EXPECT_EQ(e->value, static_cast<int32_t>(i));
    }
}

// Adds a way to capture the listing as text. The printer writes to the global listFile, so a
// temporary file stands in for it while optCRE runs, is read back from the start, and is then
// closed and the pointer set to null so that nothing writes to a closed file.
class SymbolListingTest : public SymbolTest {
protected:
    std::string printed() {
        listFile = std::tmpfile();
        EXPECT_NE(listFile, nullptr);
        optCRE();
        std::rewind(listFile);
        std::string text;
        for (int c; (c = std::fgetc(listFile)) != EOF;)
            text += static_cast<char>(c);
        std::fclose(listFile);
        listFile = nullptr;
        return text;
    }
};

// START is defined first, but L is bucket 11, S is 18 and the underscore is 26, so LOOP is printed
// ahead of it.
TEST_F(SymbolListingTest, TableInBucketThenByteOrder) {
    definePass1("START", 0x1000);
    definePass1("LOOP", 0x1004);
    definePass1("_TMP", 0x1008);
    EXPECT_EQ(printed(),
              "\n\nSYMBOL TABLE INFORMATION\n"
              "Symbol-name         Value\n"
              "-------------------------\n"
              "LOOP                1004\n"
              "START               1000\n"
              "_TMP                1008\n");
}

// Values start at column 20: a name is padded to 18 characters and two blanks follow, so 17
// characters get three blanks in all. Values are printed as unsigned hex without leading zeros, so
// -1 becomes FFFFFFFF.
TEST_F(SymbolListingTest, LongNamesAndNegativeValues) {
    definePass1("EIGHTEENCHARACTERS", 5);  // 18 characters: no padding
    definePass1("SEVENTEENCHARACTE", 6);   // 17: one blank
    definePass1("MINUS", -1);
    std::string text = printed();
    EXPECT_NE(text.find("EIGHTEENCHARACTERS  5\n"), std::string::npos);
    EXPECT_NE(text.find("SEVENTEENCHARACTE   6\n"), std::string::npos);
    EXPECT_NE(text.find("MINUS               FFFFFFFF\n"), std::string::npos);
}
