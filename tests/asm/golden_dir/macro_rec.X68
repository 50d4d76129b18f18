* A macro that calls itself without end
	ORG	$1000
DEEP	MACRO
	DC.B	1
	DEEP
	ENDM
	DEEP
	NOP
	END	$1000
