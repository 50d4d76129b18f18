// Directives.
#include "PROTO.h"

int org(int, char*, char*, int*) { return 0; }
int section(int, char*, char*, int*) { return 0; }
int offset(int, char*, char*, int*) { return 0; }
int funct_end(int, char*, char*, int*) { return 0; }
int equ(int, char*, char*, int*) { return 0; }
int set(int, char*, char*, int*) { return 0; }
int dc(int, char*, char*, int*) { return 0; }
int dcb(int, char*, char*, int*) { return 0; }
int ds(int, char*, char*, int*) { return 0; }
int opt(int, char*, char*, int*) { return 0; }
int include(int, char*, char*, int*) { return 0; }
int incbin(int, char*, char*, int*) { return 0; }
int failError(int, char*, char*, int*) { return 0; }
