// The instruction table.
#include "PROTO.h"

const instruction instTable[] = {
    {"END", nullptr, 0, false, funct_end},
};
const int tableSize = sizeof instTable / sizeof instTable[0];
const instruction asmMac = {"ASMMACRO", nullptr, 0, false, asmMacro};
