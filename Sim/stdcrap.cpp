#include "stdcrap.h"

EXT_SSTREAM OutStream;
EXT_SSTREAM ErrorStream;
