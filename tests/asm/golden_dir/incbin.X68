* INCBIN
	ORG	$1000
	DC.B	$AA
DATA	INCBIN	'bin/data.bin'
	INCBIN	bin/none.bin
	INCBIN.W	bin/data.bin
	DC.B	$BB
	END	$1000
