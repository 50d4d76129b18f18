START	MOVEQ	#3,D0
* IF with ELSE, a joined OR and AND, a flag test and a swapped compare
	IF D0 <GT> #5 THEN
	MOVEQ	#1,D1
	ELSE
	MOVEQ	#2,D1
	ENDI
	IF.L D1 <EQ> D2 OR <MI> THEN.S
	NOP
	ENDI
	IF (A0) <HI> D3 AND.B D4 <LE> #9 THEN
	NOP
	ENDI
	IF <CS> THEN.L
	NOP
	ENDI
	IF #1 <LT> D0 THEN
	ELSE.S
	NOP
	ENDI
