// Assembles the fixtures of tests/asm/golden_dir in a scratch copy of that
// folder, so that their INCLUDE and INCBIN files are found beside them.
#ifndef TESTS_ASM_GOLDEN_DIR_H
#define TESTS_ASM_GOLDEN_DIR_H

#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "asm_files.h"

inline std::filesystem::path goldenDirFolder() {
    return std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/golden_dir";
}

struct GoldenDirRun {
    Assembly assembly;
    bool tempLeft = false;   // a temporary file was still in the folder afterwards
};

// True when any file of the folder has a name that begins like the
// assembler's temporary file.
inline bool hasTempFile(const std::filesystem::path& folder) {
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind("Vorlanetemp.tmp", 0) == 0)
            return true;
    return false;
}

inline GoldenDirRun assembleGoldenDir(const std::string& name, const AsmOptions& options) {
    std::filesystem::path folder = scratchFolder() / "src";
    std::filesystem::copy(goldenDirFolder(), folder, std::filesystem::copy_options::recursive);
    GoldenDirRun run;
    run.assembly = assemblePath(folder / (name + ".X68"), options);
    run.tempLeft = hasTempFile(folder);
    std::error_code ignored;
    std::filesystem::remove_all(folder.parent_path(), ignored);
    return run;
}

// A scratch folder for sources and the files they name, removed with it.
struct ScratchSources {
    std::filesystem::path folder = scratchFolder();
    ScratchSources() = default;
    ScratchSources(const ScratchSources&) = delete;
    ScratchSources& operator=(const ScratchSources&) = delete;
    ~ScratchSources() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchSources& write(const std::string& name, const std::string& text) {
        writeWholeFile(folder / name, text);
        return *this;
    }
    Assembly assemble(const std::string& name, const AsmOptions& options = {}) const {
        return assemblePath(folder / name, options);
    }
};

// The bytes the S-record file loads from `from` on, up to the first address
// it leaves unwritten.
inline std::vector<uint8_t> loadedFrom(const Assembly& a, uint32_t from) {
    SRecordImage image = loadSRecords(a.srec);
    std::vector<uint8_t> bytes;
    for (uint32_t at = from; at < image.memory.size() && image.written[at]; at++)
        bytes.push_back(image.memory[at]);
    return bytes;
}

#endif
