| Hand-written expansion of if.X68 in plain instructions, for GNU as.
| CMP with an immediate source is written as words: GNU as would pick CMPI.
	start: moveq #3,%d0
	.word 0xB07C,5
	ble.w L_0
	moveq #1,%d1
	bra.w L_1
L_0:
	moveq #2,%d1
L_1:
	cmp.l %d2,%d1
	beq.s L_2
	bpl.s L_3
L_2:
	nop
L_3:
	cmp.w (%a0),%d3
	bhs.w L_4
	.word 0xB83C,9
	bgt.w L_4
	nop
L_4:
	bhs.w L_5
	nop
L_5:
	.word 0xB07C,1
	ble.w L_6
	bra.s L_7
L_6:
	nop
L_7:
