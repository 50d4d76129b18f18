| Hand-written expansion of repeat.X68 in plain instructions, for GNU as.
| CMP with an immediate source is written as words: GNU as would pick CMPI.
L_30000000:
	subq.w #1,%d0
	.word 0xB07C,0
	bne.s L_30000000
L_30000001:
	addq.w #1,%d1
	bcs.s L_30000002
	cmp.w %d2,%d1
	ble.s L_30000001
L_30000002:
L_30000003:
	nop
	cmp.l %d2,%d1
	blt.s L_30000003
	bmi.s L_30000003
