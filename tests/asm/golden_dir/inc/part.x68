* skipped: a star in column 1
PART	NOP
	INCLUDE	inner.x68
	WRONG
